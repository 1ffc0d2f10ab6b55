#pragma once
// The names of the game's sounds: each is a file content/sounds/NAME.ogg made by
// tools/make_sounds.sh, played through Audio::Play (platform/audio/Audio.h).
#include <array>
#include <string_view>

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
inline constexpr const char* TeslaZap = "tesla_zap";    // the arc jumping onto an enemy
inline constexpr const char* RifleShot = "rifle_shot";  // a gun carried by hand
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

inline constexpr std::array All{UiClick,     UiDenied,   Purchase,   Hire,       Upgrade,     GatlingShot,  MortarShot,
                                TeslaShot,   TeslaZap,   RifleShot,  MeleeSwing, ImpactHit,   Explosion,    ZombieGroan,
                                ZombieDeath, TankLand,   PlayerHurt, LowHealth,  WinStinger,  FailStinger,  TrainHorn,
                                TrainLoop,   MusicIntro, MusicUpgrade, MusicDefence};

// Seconds between two starts of a sound that many emitters share (a horde, a row of turrets);
// 0 leaves the audio's own short gap.
constexpr float MinRepeat(std::string_view name) {
    struct Gap {
        std::string_view name;
        float seconds;
    };
    constexpr Gap gaps[] = {{ZombieGroan, 0.7f}, {ZombieDeath, 0.12f}, {ImpactHit, 0.07f}, {Explosion, 0.15f},
                            {TeslaZap, 0.08f},   {RifleShot, 0.08f},   {MeleeSwing, 0.1f},  {PlayerHurt, 0.25f},
                            {LowHealth, 1.2f}};
    for (const Gap& gap : gaps)
        if (gap.name == name) return gap.seconds;
    return 0.f;
}
}  // namespace Sounds
