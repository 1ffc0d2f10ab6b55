#pragma once
// The names of the game's sounds: each is a file content/sounds/NAME.ogg made by
// tools/make_sounds.sh, played through Audio::Play (platform/audio/Audio.h).
#include <array>

namespace Sounds {
// Interface
inline constexpr const char* UiClick = "ui_click";
inline constexpr const char* UiDenied = "ui_denied";  // an unaffordable buy
inline constexpr const char* Purchase = "purchase";
inline constexpr const char* Hire = "hire";
inline constexpr const char* Upgrade = "upgrade";
// Weapons and impacts
inline constexpr const char* GatlingShot = "gatling_shot";
inline constexpr const char* MortarShot = "mortar_shot";
inline constexpr const char* TeslaShot = "tesla_shot";
inline constexpr const char* MeleeSwing = "melee_swing";
inline constexpr const char* ImpactHit = "impact_hit";
inline constexpr const char* Explosion = "explosion";
// Enemies and the player
inline constexpr const char* ZombieGroan = "zombie_groan";
inline constexpr const char* ZombieDeath = "zombie_death";
inline constexpr const char* TankLand = "tank_land";
inline constexpr const char* PlayerHurt = "player_hurt";
inline constexpr const char* LowHealth = "low_health";
// Level
inline constexpr const char* WinStinger = "win_stinger";
inline constexpr const char* FailStinger = "fail_stinger";
inline constexpr const char* TrainHorn = "train_horn";
inline constexpr const char* TrainLoop = "train_loop";  // looped while the train moves
// Music, one loop per phase
inline constexpr const char* MusicIntro = "music_intro";
inline constexpr const char* MusicUpgrade = "music_upgrade";
inline constexpr const char* MusicDefence = "music_defence";

inline constexpr std::array All{UiClick,    UiDenied,    Purchase,    Hire,        Upgrade,    GatlingShot,
                                MortarShot, TeslaShot,   MeleeSwing,  ImpactHit,   Explosion,  ZombieGroan,
                                ZombieDeath, TankLand,   PlayerHurt,  LowHealth,   WinStinger, FailStinger,
                                TrainHorn,  TrainLoop,   MusicIntro,  MusicUpgrade, MusicDefence};
}  // namespace Sounds
