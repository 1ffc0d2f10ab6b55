#pragma once
// Owns and steps the scene's tweens (a scene module; Tween's builders find it through the target).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"
#include "platform/Scene.h"
#include "platform/SlotMap.h"
#include "platform/tween/Tween.h"

class TweenRunner : public SceneModule {
public:
    explicit TweenRunner(Scene&) {}
    ~TweenRunner() override;

    int activeCount() const;
    void OnFrameBegin(float dt) override;
    void OnAfterRoutines(float dt) override;

    struct Data {
        enum class Kind { WorldJump, LocalJump, LocalMove, LocalRotate };
        Kind kind = Kind::LocalMove;
        Handle<GameObject> target;
        Vec3 from{0.f}, to{0.f};
        Quat fromRotation = Math::Identity(), toRotation = Math::Identity();
        float power = 0.f;
        int jumps = 1;
        float duration = 0.f;
        float elapsed = 0.f;
        Ease ease = Ease::Linear;
        std::function<void()> onUpdate, onComplete;
        bool dead = false;
        int64_t bornIn = 0;  // the frame that started it, which does not step it
        SlotId slot;
        TweenRunner* runner = nullptr;
    };

    Tween Start(Data data);
    static Data* Resolve(const Tween& tween);
    // Ends a tween: optionally at its end value with its completion callback.
    void Finish(Data& data, bool complete);

private:
    static void Apply(Data& d, float progress);
    void Sweep();

    std::vector<std::unique_ptr<Data>> _tweens;
    int _busy = 0;  // inside a step or a callback: dead tweens are swept afterwards
    int64_t _frame = 0;
};
