#include "engine/graphics/screen.h"

#include <algorithm>

namespace engine::Screen {

namespace {

// The drawing size outlives boots: the platform sets it once for the window.
struct State {
    int width = 576;
    int height = 1024;
    float dpi = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

int width() {
    return state().width;
}

int height() {
    return state().height;
}

void SetResolution(int width, int height) {
    state().width = std::max(1, width);
    state().height = std::max(1, height);
}

float dpi() {
    return state().dpi;
}

void dpi(float value) {
    state().dpi = value;
}

}  // namespace engine::Screen
