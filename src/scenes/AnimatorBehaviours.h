#pragma once
// Registers the game's animator state behaviours with the engine so animation content can name them.
// Safe to call more than once; call it before any animator controller is loaded.
void RegisterAnimatorBehaviours();
