/*
 * Chooses the usable boarding markers once per defence phase and answers every lookup from that
 * choice. Either the phase notification or the first getter call makes it, whichever comes first,
 * and _selected keeps the other from choosing again. Outside the defence phase the getters leave
 * the previous choice in place.
 */
#include "train/TrainJumpPoints.h"

#include <algorithm>

#include <cmath>

#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "platform/Random.h"
#include "train/TrainCenterPoint.h"
#include "train/TrainJumpPoint.h"
#include "train/TrainLastPoint.h"

namespace {
// The upper bound is exclusive: three entries draw index 0, 1 or 2.
template <class T>
T* PickRandom(const std::vector<T*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void TrainJumpPoints::Register() { ServiceLocator::Current()->Register<ITrainJumpPositions>(this); }

void TrainJumpPoints::Start() { GameStatesManager::Current()->Sub(this); }

void TrainJumpPoints::Fix() {
    _jumpPoints = gameObject()->GetComponentsInChildren<TrainJumpPoint>(true);
    _centerPoints = gameObject()->GetComponentsInChildren<TrainCenterPoint>(true);
    _lastPoints = gameObject()->GetComponentsInChildren<TrainLastPoint>(true);
}

void TrainJumpPoints::OnStartState(GameProgressionState state) {
    if (state != GameProgressionState::Defence || _selected) return;
    SelectAvailable();
    _selected = true;
}

void TrainJumpPoints::OnStopState(GameProgressionState state) {
    if (state == GameProgressionState::Defence) _selected = false;  // the next defence phase chooses again
}

void TrainJumpPoints::EnsureSelected() {
    auto* states = GameStatesManager::Current();
    if (_selected || !states || states->CurrentProgressionState() != GameProgressionState::Defence) return;
    SelectAvailable();
    _selected = true;
}

// The train drives towards +z, so the smallest z is the rearmost. With active take-off spots at z
// 4, -5 and -6, the one at -6 wins, and the one at -5 is kept only if its point has the same
// parent.
void TrainJumpPoints::SelectAvailable() {
    TrainJumpPoint* rearmost = nullptr;
    for (TrainJumpPoint* j : _jumpPoints)
        if (j && j->IsActive() && (!rearmost || j->StartJumpPosition().z < rearmost->StartJumpPosition().z)) rearmost = j;
    const Transform* rearHolder = rearmost ? rearmost->transform().parent() : nullptr;
    _availableJumpPoints.clear();
    if (rearmost)
        for (TrainJumpPoint* j : _jumpPoints)
            if (j && j->IsActive() && j->transform().parent() == rearHolder) _availableJumpPoints.push_back(j);

    _availableCenterPoints.clear();
    for (TrainCenterPoint* c : _centerPoints)
        if (c && c->IsActive()) _availableCenterPoints.push_back(c);

    // Cleared first, so a point from an earlier phase does not linger when no last point is active
    // now.
    _lastPoint = nullptr;
    for (TrainLastPoint* l : _lastPoints)
        if (l && l->IsActive() && (!_lastPoint || l->Position().z < _lastPoint->Position().z)) _lastPoint = l;
}

TrainJumpPoint* TrainJumpPoints::GetJumpPoint() {
    EnsureSelected();
    return PickRandom(_availableJumpPoints);
}

TrainCenterPoint* TrainJumpPoints::GetCenterPoint() {
    EnsureSelected();
    return PickRandom(_availableCenterPoints);
}

TrainLastPoint* TrainJumpPoints::GetLastPoint() {
    EnsureSelected();
    return _lastPoint;
}

TrainJumpPoint* TrainJumpPoints::GetJumpPoint(Vec3 position) {
    EnsureSelected();
    const float cx = transform().position().x;
    // Nearer to the take-off spot than the centre line is, or farther out on its side (a caller
    // beyond twice the spot's offset would otherwise be sent to either side).
    auto fits = [&](TrainJumpPoint* j) {
        const float sx = j->StartJumpPosition().x;
        // With the centre at x 0 and a spot at x 2, this holds for callers between 0 and 4. A
        // caller at 5 is 3 away and fails here, but passes the next test.
        const bool nearer = std::fabs(position.x - sx) < std::fabs(cx - sx);
        const bool beyond = (position.x - cx) * (sx - cx) > 0 && std::fabs(position.x - cx) >= std::fabs(sx - cx);
        return nearer || beyond;
    };
    // Counted and then walked to the drawn one, so a boarding zombie's request allocates nothing.
    const int candidates = static_cast<int>(std::count_if(_availableJumpPoints.begin(), _availableJumpPoints.end(), fits));
    // A caller exactly on the centre line fits neither side and gets a point from either; an empty
    // list gives null.
    if (candidates == 0) return PickRandom(_availableJumpPoints);
    int drawn = Random::Range(0, candidates);
    // The counter drops only on fitting points, because && skips the decrement otherwise. A draw
    // of 1 passes over the first fit and returns the second.
    for (TrainJumpPoint* j : _availableJumpPoints)
        if (fits(j) && drawn-- == 0) return j;
    return nullptr;
}
