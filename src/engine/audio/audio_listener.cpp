/*
 * Keeps the global volume, the pause and the enabled listeners in one shared record, which the
 * audio module reads as it updates its voices.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "engine/scene/loop.h"

namespace engine {

namespace {

struct ListenerState {
    float volume = 1;
    bool pause = false;
    std::vector<AudioListener*> enabled;  ///< in the order they were enabled
};

ListenerState& state() {
    static ListenerState s;
    // The static registers the reset once, at first use.
    static bool resets = (Loop::AtShutdown([] { s = ListenerState{}; }), true);
    (void)resets;
    return s;
}

}  // namespace

float AudioListener::volume() {
    return state().volume;
}

void AudioListener::volume(float value) {
    state().volume = std::clamp(value, 0.0f, 1.0f);
}

bool AudioListener::pause() {
    return state().pause;
}

void AudioListener::pause(bool value) {
    state().pause = value;
}

AudioListener* AudioListener::current() {
    auto& enabled = state().enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

void AudioListener::OnEnable() {
    state().enabled.push_back(this);
}

void AudioListener::OnDisable() {
    // Removed wherever it stands: with A then B enabled, disabling B makes A current again, while
    // disabling A leaves B.
    std::erase(state().enabled, this);
}

}  // namespace engine
