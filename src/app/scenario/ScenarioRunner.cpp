/*
 * Drives a parsed script against the running game through a cursor, _next, that Complete moves on
 * one step at a time. BeforeFrame works through steps that end at once in a single call and
 * returns as soon as one needs the engine to tick; AfterFrame then counts that frame and closes
 * taps and keys. Each step starts with Begin, which resets the frame counter and start time that
 * the verbs measure against. Fail records a message and sets _failed, which makes Finished true
 * and so ends the loop. BeforeFrame and AfterFrame must therefore be called in pairs around each
 * tick.
 */
#include "app/scenario/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/scenario/StickSteering.h"
#include "app/scenario/ObjectStats.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "save/PlayerMoney.h"
#include "tutorial/TutorialGUI.h"
#include "ui/DirectionIndicator.h"

namespace {
// Two decimals for messages, so a radius of 0.6 reads "0.60".
std::string Format(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

// The last return stands for ">=": the parser lets through six operators and the other five are
// tested above it. Equality is exact, with no tolerance for fractions.
bool Compare(double actual, const std::string& op, double expected) {
    if (op == "==") return actual == expected;
    if (op == "!=") return actual != expected;
    if (op == "<") return actual < expected;
    if (op == "<=") return actual <= expected;
    if (op == ">") return actual > expected;
    return actual >= expected;
}

// Null when no engine is current, so callers check the result before they search it.
Scene* ActiveScene() {
    Engine* e = Engine::Current();
    return e ? e->scene() : nullptr;
}
}  // namespace

// `input` is kept as a reference and also handed to _turret, so it must outlive the runner.
ScenarioRunner::ScenarioRunner(ScenarioScript script, ScenarioInput& input) : _script(std::move(script)), _input(input) {}

// Once the last step is done _next equals the number of steps, so that case is answered before
// indexing.
std::string ScenarioRunner::Position() const {
    if (_next >= _script.steps.size()) return "the end of " + _script.file;
    const ScenarioStep& s = _script.steps[_next];
    return _script.file + ":" + std::to_string(s.line) + " (" + s.text + ")";
}

// Names the step at _next, so it has to be called while that step is still current, before
// Complete. It only records the failure: the caller still has to return, and a second call would
// replace the first message.
void ScenarioRunner::Fail(const std::string& what) {
    const ScenarioStep& s = _script.steps[_next];
    _failure = _script.file + ":" + std::to_string(s.line) + ": " + s.text + ": " + what;
    _failed = true;
}

// Clearing _begun makes BeforeFrame call Begin for the following step. SteerTowards also relies on
// it to tell BeforeFrame that the walk is over.
void ScenarioRunner::Complete() {
    ++_next;
    _begun = false;
}

GameObject* ScenarioRunner::FindPlayer() {
    Scene* scene = ActiveScene();
    if (!scene) return nullptr;
    GameObject* tagged = scene->FindObject([](const GameObject& go) { return go.CompareTag("Player"); });
    return tagged ? tagged : scene->Find("Player");
}

// Calls Fail itself before returning null, so a caller should just stop and not report again.
GameObject* ScenarioRunner::Target(const ScenarioStep& s) {
    Scene* scene = ActiveScene();
    if (s.target == "@arrow") {
        // What the tutorial's arrow and direction indicator point at.
        const DirectionIndicator* indicator = scene ? scene->FindFirst<DirectionIndicator>() : nullptr;
        // An inactive indicator may still hold an old target, so the component has to be active as
        // well as have one.
        if (indicator && indicator->IsActive && indicator->CurrentTarget) return indicator->CurrentTarget->gameObject();
        Fail("the tutorial arrow points at nothing now");
        return nullptr;
    }
    GameObject* go = scene ? scene->Find(s.target) : nullptr;
    if (!go) Fail("no object " + s.target + " in the scene (ironhaul sim --list-objects prints them)");
    return go;
}

// `screen` is written only on success and `problem` only on failure.
bool ScenarioRunner::ScreenPointOf(GameObject& object, Vec2& screen, std::string& problem) {
    // A UI element is tapped at the centre of its rectangle on screen.
    if (auto* rect = object.GetComponent<RectTransform>()) {
        if (!object.activeInHierarchy()) {
            problem = object.Path() + " is not shown";
            return false;
        }
        screen = rect->ScreenRect().center();
        return true;
    }
    Camera* camera = Camera::main();
    if (!camera) {
        problem = "no main camera to aim the tap";
        return false;
    }
    const Vec3 p = camera->WorldToScreenPoint(object.transform().position());
    // A depth of zero or less means the point is level with or behind the camera, where x and y
    // can still look valid. The edges count as on screen: with a width of 1280, x = 1280 passes
    // and 1280.5 does not.
    if (p.z <= 0.f || p.x < 0.f || p.y < 0.f || p.x > Camera::screenWidth() || p.y > Camera::screenHeight()) {
        problem = object.Path() + " is not on screen (screen point " + Format(p.x) + ", " + Format(p.y) + ", depth " +
                  Format(p.z) + ")";
        return false;
    }
    screen = {p.x, p.y};
    return true;
}

// On false the step has already been failed with the reason, either here or in Target.
bool ScenarioRunner::TapPoint(const ScenarioStep& s, Vec2& screen) {
    if (s.target == "@hand") {
        Scene* scene = ActiveScene();
        const TutorialGUI* hand = scene ? scene->FindFirst<TutorialGUI>() : nullptr;
        if (!hand || !hand->IsShown()) {
            Fail("the tutorial hand is not shown");
            return false;
        }
        screen = hand->ScreenPoint();
        return true;
    }
    GameObject* target = Target(s);
    if (!target) return false;
    std::string problem;
    if (!ScreenPointOf(*target, screen, problem)) {
        Fail(problem);
        return false;
    }
    return true;
}

// Reads the current value of the subject, compares it and fails the step with expected and actual
// when they differ. The branches that find no object or component call Fail and return early, so
// their message is not replaced by the general one at the end.
bool ScenarioRunner::Expect(const ScenarioStep& s) {
    std::string actual;
    bool ok = false;
    if (s.target == "phase" || s.target == "tutorial") {
        const std::string& current = s.target == "phase" ? _events.phase() : _events.tutorialStep();
        // An empty name becomes "none", so "expect tutorial none" passes when no tutorial step is
        // running.
        actual = current.empty() ? "none" : current;
        // Covers both operators at once: with phase Win, "!= Lose" gives false == false, which is
        // true, while "== Lose" gives false == true and fails.
        ok = (actual == s.value) == (s.op == "==");
    } else if (s.target == "text") {
        Scene* scene = ActiveScene();
        GameObject* go = scene ? scene->Find(s.key) : nullptr;
        const Text* text = go ? go->GetComponent<Text>() : nullptr;
        if (!text) {
            Fail(go ? s.key + " has no text" : "no object " + s.key + " in the scene");
            return false;
        }
        actual = "\"" + text->text + "\"";
        ok = (text->text == s.value) == (s.op == "==");
    } else {
        double value = 0.0;
        if (s.target == "money") {
            // Money seen in the event stream wins; the stored amount is the fallback when the
            // events hold none yet.
            value = _events.money() ? *_events.money() : PlayerPrefs::GetInt(std::string(PlayerMoney::Key), 0);
        } else if (s.target == "scene") {
            Scene* scene = ActiveScene();
            // Without a scene the index is -1, which no "== 0" check can mistake for the first
            // scene.
            value = scene ? scene->buildIndex() : -1;
        } else if (s.target == "active") {
            Scene* scene = ActiveScene();
            GameObject* go = scene ? scene->Find(s.key) : nullptr;
            if (!go) {
                Fail("no object " + s.key + " in the scene");
                return false;
            }
            value = go->activeInHierarchy() ? 1 : 0;
        } else if (s.target == "count") {
            value = _events.enemies().Get(s.key);
        } else if (ObjectStats::IsStat(s.target)) {
            Scene* scene = ActiveScene();
            GameObject* go = scene ? scene->Find(s.key) : nullptr;
            const std::optional<double> stat = go ? ObjectStats::Read(s.target, *go) : std::nullopt;
            if (!stat) {
                Fail(go ? s.key + " has no " + s.target : "no object " + s.key + " in the scene");
                return false;
            }
            value = *stat;
        } else {
            // Only "pref" is left here, as the parser rejects unknown subjects. A key that was not
            // stored reads as 0.
            value = PlayerPrefs::GetInt(s.key, 0);
        }
        // Whole values print without decimals, others with two. The comparison below uses the
        // unrounded value, so 0.499 fails ">= 0.5" although the message shows 0.50.
        actual = value == std::floor(value) ? std::to_string(static_cast<long long>(value)) : Format(static_cast<float>(value));
        ok = Compare(value, s.op, s.number);
    }
    // These subjects carry a key, which the message needs to say which object or preference was
    // meant.
    const bool keyed =
        s.target == "pref" || s.target == "active" || s.target == "count" || s.target == "text" || ObjectStats::IsStat(s.target);
    if (!ok) Fail("expected " + (keyed ? s.target + " " + s.key : s.target) + " " + s.op + " " + s.value +
                  ", actual " + actual);
    return ok;
}

// Runs once per frame of a walk. The step ends through Complete when the player is near enough, or
// through Fail; in all other cases the stick is set again for the coming frame.
void ScenarioRunner::SteerTowards(const ScenarioStep& s) {
    // A named object is looked up again each frame, so one that is replaced under the same path is
    // still followed. The arrow's target is taken on the first frame only.
    if (_framesInStep == 0 || s.target != "@arrow") {
        _walkTarget = Target(s);
    }
    GameObject* target = _walkTarget.Get();
    // The _failed check keeps the more exact message that Target may have just written.
    if (!target && !_failed) Fail("the object to walk to is gone");
    GameObject* player = FindPlayer();
    if (!target) return;
    if (!player) {
        Fail("no player in the scene (an object tagged or named Player)");
        return;
    }
    Vec3 delta = target->transform().position() - player->transform().position();
    // Height is ignored, so a target on a raised platform can be reached from the ground beside
    // it.
    delta.y = 0.f;
    const float distance = glm::length(delta);
    if (distance <= s.number) {
        // The stick is let go before the step ends, otherwise the player would keep walking into
        // the next one.
        _input.SetJoystick({0.f, 0.f});
        Complete();
        return;
    }
    // The limit is fixed at 60 s because s.number holds the radius for this verb, not a timeout.
    if (Time::time() - _stepStart > 60.f) {
        _input.SetJoystick({0.f, 0.f});
        const Vec3 at = player->transform().position();
        Fail("the player did not come within " + Format(static_cast<float>(s.number)) + " in 60 s; still " +
             Format(distance) + " away, at (" + Format(at.x) + ", " + Format(at.y) + ", " + Format(at.z) + ")");
        return;
    }
    _input.SetJoystick(StickSteering::Towards(delta));
}

void ScenarioRunner::Begin() {
    _begun = true;
    _framesInStep = 0;
    _stepStart = Time::time();
}

void ScenarioRunner::BeforeFrame() {
    // `continue` goes straight to the next step within the same frame, `return` hands the frame to
    // the engine. A failed step ends the loop through Finished.
    while (!Finished()) {
        const ScenarioStep& s = _script.steps[_next];
        if (!_begun) Begin();
        switch (s.verb) {
            case ScenarioVerb::Expect:
                // On failure _next stays put, and the loop condition then stops the run.
                if (Expect(s)) Complete();
                continue;
            case ScenarioVerb::Joystick:
                // Set once and left alone: the stick keeps this value through later steps until
                // another step sets it.
                _input.SetJoystick({static_cast<float>(s.x), static_cast<float>(s.y)});
                Complete();
                continue;
            case ScenarioVerb::WalkTo:
                SteerTowards(s);
                // Also taken after a failure, since Fail leaves _begun set.
                if (_begun) return;  // still walking
                continue;
            case ScenarioVerb::Tap:
                if (_framesInStep == 0) {
                    // The point is worked out on the first frame and stored, so the finger lifts
                    // where it went down even if the object moves or disappears in between.
                    if (!TapPoint(s, _tapPoint)) return;
                    _input.PointerDown(_tapPoint);
                } else {
                    _input.PointerUp(_tapPoint);
                }
                return;
            case ScenarioVerb::Seat:
            case ScenarioVerb::Aim:
            case ScenarioVerb::Fire: {
                std::string problem;
                const float elapsed = Time::time() - _stepStart;
                const auto result = s.verb == ScenarioVerb::Seat ? _turret.Seat(s, _framesInStep, elapsed, problem)
                                    : s.verb == ScenarioVerb::Aim ? _turret.Aim(s, _framesInStep, elapsed, problem)
                                                                  : _turret.Fire(s, _framesInStep, elapsed, problem);
                if (result == TurretScenarioSteps::Result::Failed) Fail(problem);
                // Covers Failed as well as Running; a failed step must not reach Complete.
                if (result != TurretScenarioSteps::Result::Done) return;
                Complete();
                continue;
            }
            case ScenarioVerb::Key:
                // Frame 0 presses the key and frame 1 releases it; AfterFrame then ends the step.
                if (!_input.SetKey(s.target, _framesInStep == 0)) Fail("unknown key '" + s.target + "'");
                return;
            case ScenarioVerb::WaitUi: {
                Scene* scene = ActiveScene();
                GameObject* go = scene ? scene->Find(s.target) : nullptr;
                // Tested before the timeout, so an element that shows up on the very last frame
                // still counts.
                if (go && go->activeInHierarchy()) {
                    Complete();
                    continue;
                }
                if (Time::time() - _stepStart > s.number)
                    Fail(go ? "still hidden after " + Format(static_cast<float>(s.number)) + " s"
                            : "no object " + s.target + " in the scene after " + Format(static_cast<float>(s.number)) + " s");
                return;
            }
            case ScenarioVerb::Wait:
            case ScenarioVerb::WaitPhase:
            case ScenarioVerb::WaitEvent:
                // Over when the phase is current, or the event came (also during an earlier step).
                if (s.verb == ScenarioVerb::WaitPhase && _events.phase() == s.target) {
                    // Marks all events so far as consumed, so a following wait_event needs one
                    // that comes after this point.
                    _eventCursor = _events.count();
                    Complete();
                    continue;
                }
                if (s.verb == ScenarioVerb::WaitEvent) {
                    const int found = _events.Find(_eventCursor, s.target, s.key);
                    if (found >= 0) {
                        // The search goes on behind the match: with the cursor at 3 and a match at
                        // 7 it becomes 8. Events 3 to 6 are passed over too, and a second
                        // identical wait needs a new event.
                        _eventCursor = static_cast<size_t>(found) + 1;
                        Complete();
                        continue;
                    }
                }
                // Summed frame times can end a hair short of the target, such as 0.99999 for "wait
                // 1". The small tolerance saves an extra frame.
                if (s.verb == ScenarioVerb::Wait && Time::time() - _stepStart >= s.number - 1e-4) {
                    Complete();
                    continue;
                }
                // Plain waits are left out because for them s.number is the goal, not a time
                // limit.
                if (s.verb != ScenarioVerb::Wait && Time::time() - _stepStart > s.number) {
                    Fail("still waiting after " + Format(static_cast<float>(s.number)) + " s (phase now " +
                         (_events.phase().empty() ? std::string("none") : _events.phase()) + ")");
                    return;
                }
                return;
        }
    }
}

void ScenarioRunner::AfterFrame() {
    if (Finished() || !_begun) return;
    // For a tap the count is 0 at the press, 1 at the release and 2 after it, which ends the step
    // below.
    ++_framesInStep;
    const ScenarioStep& s = _script.steps[_next];
    // A tap and a key take two frames: down, then up.
    if ((s.verb == ScenarioVerb::Tap || s.verb == ScenarioVerb::Key) && _framesInStep >= 2) Complete();
}
