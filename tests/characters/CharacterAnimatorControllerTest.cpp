/*
 * Checks that StartAnimation switches the mesh player on the same object to the clip asked for and
 * rewinds it, even if that clip is already running.
 */
#include <gtest/gtest.h>

#include "characters/player/CharacterAnimatorController.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "support/TestWorld.h"

TEST(CharacterAnimatorController, PlaysTheNamedClipFromItsFirstFrameEvenWhenAlreadyPlaying) {
    TestWorld w;
    auto* go = w.scene().CreateObject("Soldier");
    auto* player = go->AddComponent<MeshAnimationPlayer>();
    player->body = "soldier";
    auto* anim = go->AddComponent<CharacterAnimatorController>();
    w.Frame();
    anim->StartAnimation(CharacterAnimatorController::RifleShoot);
    EXPECT_EQ(player->currentAnimation(), "Rifle_Shoot");
    w.Frames(10);
    // Time must have moved on first, or the rewind checked next would prove nothing.
    EXPECT_GT(player->normalizedTime(), 0.f);
    anim->StartAnimation(CharacterAnimatorController::RifleShoot);
    EXPECT_FLOAT_EQ(player->normalizedTime(), 0.f);
    anim->StartAnimation(CharacterAnimatorController::MeleeIdle);
    EXPECT_EQ(player->currentAnimation(), "Melee_Idle");
}
