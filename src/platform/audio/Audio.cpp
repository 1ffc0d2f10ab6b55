/*
 * Keeps the state of the game's sound requests and passes on to the installed device those that
 * get through its filters. One-shots pass a repeat gate per name, loops a set of running names,
 * and music a comparison with the current track. Volumes are clamped and stored, so a new device
 * can be given them at once.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "platform/EventStream.h"
#include "platform/Time.h"

namespace {
class NoAudio : public IAudio {
public:
    void PlaySound(const std::string&) override {}
    void StartLoop(const std::string&) override {}
    void StopLoop(const std::string&) override {}
    void PlayMusic(const std::string&) override {}
    void SetVolumes(float, float) override {}
};

struct State {
    std::unique_ptr<IAudio> device = std::make_unique<NoAudio>();
    std::unordered_map<std::string, float> lastStart;  // name -> game time of its last start
    std::set<std::string> loops;
    std::string music;
    float sound = 1.f;
    float musicVolume = 1.f;
};

State& S() {
    static State state;
    return state;
}

// False when the same sound started less than `gap` seconds ago.
bool MayStart(const std::string& name, float gap) {
    const float now = Time::time();
    auto [it, fresh] = S().lastStart.try_emplace(name, now);
    if (fresh) return true;
    // With a gap of 0.05, a start at 2.00 blocks one at 2.03 but not one at 2.06. Blocked requests
    // leave the stored time alone, so a steady stream is thinned, not silenced. A clock that has
    // gone back lets the sound through.
    if (now >= it->second && now - it->second < gap) return false;
    it->second = now;
    return true;
}
}  // namespace

namespace Audio {
IAudio& Current() { return *S().device; }

std::unique_ptr<IAudio> Install(std::unique_ptr<IAudio> audio) {
    auto previous = std::move(S().device);
    // The device is never left null, so Current and the calls here can use it unchecked.
    S().device = audio ? std::move(audio) : std::make_unique<NoAudio>();
    S().device->SetVolumes(S().sound, S().musicVolume);
    return previous;
}

void Play(const std::string& name) { Play(name, MinRepeatSeconds); }

void Play(const std::string& name, float minRepeatSeconds) {
    // Callers can lengthen the gap but not shorten it below MinRepeatSeconds.
    if (name.empty() || !MayStart(name, std::max(minRepeatSeconds, MinRepeatSeconds))) return;
    if (EventStream::Active()) EventStream::Emit("sound", {{"name", name}});
    S().device->PlaySound(name);
}

void StartLoop(const std::string& name) {
    if (name.empty() || !S().loops.insert(name).second) return;
    EventStream::Emit("sound", {{"name", name}, {"loop", true}});
    S().device->StartLoop(name);
}

void StopLoop(const std::string& name) {
    if (S().loops.erase(name) == 0) return;
    S().device->StopLoop(name);
}

void PlayMusic(const std::string& name) {
    if (name == S().music) return;
    S().music = name;
    EventStream::Emit("music", {{"name", name}});
    S().device->PlayMusic(name);
}

const std::string& CurrentMusic() { return S().music; }

void SetVolumes(float sound, float music) {
    S().sound = std::clamp(sound, 0.f, 1.f);
    S().musicVolume = std::clamp(music, 0.f, 1.f);
    S().device->SetVolumes(S().sound, S().musicVolume);
}

float SoundVolume() { return S().sound; }
float MusicVolume() { return S().musicVolume; }

void Reset() {
    // The set is the record of what runs, so the loops are stopped before it is cleared. Device
    // and volumes outlive a reset.
    for (const std::string& loop : S().loops) S().device->StopLoop(loop);
    S().loops.clear();
    S().lastStart.clear();
    if (!S().music.empty()) S().device->PlayMusic("");
    S().music.clear();
}
}  // namespace Audio
