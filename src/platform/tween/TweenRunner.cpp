#include "platform/tween/TweenRunner.h"

#include <cmath>
#include <exception>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {
constexpr float kEndTolerance = 1e-5f;  // seconds

// Process-wide slots so that a handle can outlive its runner (scene) and still read as empty.
SlotMap<TweenRunner::Data*>& Slots() {
    static SlotMap<TweenRunner::Data*> slots;
    return slots;
}

void Release(TweenRunner::Data& d) { Slots().Erase(d.slot); }

// Exceptions are logged and go no further, so a throwing callback neither skips the caller's
// --_busy nor stops the remaining tweens.
void Call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween.") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Tween.") + what + ": unknown exception");
    }
}
}  // namespace

// Live tweens still have slots pointing at records about to be freed; dead ones have already
// released theirs.
TweenRunner::~TweenRunner() {
    for (auto& d : _tweens)
        if (!d->dead) Release(*d);
}

Tween TweenRunner::Start(Data data) {
    auto owned = std::make_unique<Data>(std::move(data));
    owned->runner = this;
    owned->bornIn = _frame;
    owned->slot = Slots().Insert(owned.get());
    const SlotId id = owned->slot;
    _tweens.push_back(std::move(owned));
    return Tween(id.index, id.generation);
}

TweenRunner::Data* TweenRunner::Resolve(const Tween& tween) {
    TweenRunner::Data* const* found = Slots().Get({tween._index, tween._generation});
    return found ? *found : nullptr;
}

int TweenRunner::activeCount() const {
    int n = 0;
    for (auto& d : _tweens) n += !d->dead;
    return n;
}

void TweenRunner::Apply(Data& d, float progress) {
    GameObject* go = d.target.Get();
    if (!go) return;
    Transform& t = go->transform();
    const float e = EaseValue(d.ease, progress);
    switch (d.kind) {
        case Data::Kind::WorldJump:
        case Data::Kind::LocalJump: {
            Vec3 p = glm::mix(d.from, d.to, e);
            const float hops = e * static_cast<float>(d.jumps);
            const float v = hops - std::floor(hops);  // progress through the current hop
            // The factor 4v(1 - v) is 0 at both ends of a hop and 1 in its middle. With 2 jumps
            // and e = 0.25, hops is 0.5 and v is 0.5, so the full power is added.
            p.y += d.power * 4.f * v * (1.f - v);
            // Lands exactly on the end value, whatever rounding or the ease produced.
            if (progress >= 1.f) p = d.to;
            if (d.kind == Data::Kind::WorldJump)
                t.SetPosition(p);
            else
                t.SetLocalPosition(p);
            break;
        }
        case Data::Kind::LocalMove:
            t.SetLocalPosition(progress >= 1.f ? d.to : glm::mix(d.from, d.to, e));
            break;
        case Data::Kind::LocalRotate:
            t.SetLocalRotation(progress >= 1.f ? d.toRotation : glm::slerp(d.fromRotation, d.toRotation, e));
            break;
    }
}

void TweenRunner::Finish(Data& d, bool complete) {
    if (d.dead) return;
    if (complete) Apply(d, 1.f);
    // Marked dead and released before the callback runs, so a Kill() from inside it finds nothing
    // and cannot finish the tween twice.
    d.dead = true;
    Release(d);
    ++_busy;
    if (complete) Call(d.onComplete, "OnComplete");
    if (--_busy == 0) Sweep();
}

void TweenRunner::OnFrameBegin(float) { ++_frame; }

void TweenRunner::OnAfterRoutines(float dt) {
    ++_busy;
    const size_t n = _tweens.size();  // tweens started by callbacks wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Data& d = *_tweens[i];
        if (d.dead) continue;
        // The frame that made a tween has already run its time: the first step is the next frame's,
        // so the tween lasts its whole duration at any frame rate.
        if (d.bornIn == _frame) continue;
        if (!d.target) {  // the object is gone: end without callbacks
            d.dead = true;
            Release(d);
            continue;
        }
        d.elapsed += dt;
        // Summed frame times fall short of the duration by rounding; a few microseconds count as done.
        const float progress =
            d.elapsed >= d.duration - kEndTolerance ? 1.f : std::min(1.f, d.elapsed / d.duration);
        Apply(d, progress);
        Call(d.onUpdate, "OnUpdate");
        if (progress >= 1.f && !d.dead) {
            d.dead = true;
            Release(d);
            Call(d.onComplete, "OnComplete");
        }
    }
    if (--_busy == 0) Sweep();
}

void TweenRunner::Sweep() {
    std::erase_if(_tweens, [](const std::unique_ptr<Data>& d) { return d->dead; });
}

