#pragma once
// The start-up and shutdown hooks of a library file that keeps process-wide state (a cache, a buffer, an
// instance): one LoopHooks at namespace scope hands them to the loop before main runs, so that every boot
// finds the state set up and every shutdown leaves it fresh for the next boot.
//
//     const Gadrin::LoopHooks kHooks({.afterWake = &Init, .atShutdown = [] { m_cache = {}; }});

#include <functional>
#include <utility>

#include "engine/scene/loop.h"

namespace Gadrin {

class LoopHooks {
public:
    struct Hooks {
        std::function<void()> beforeWake;  ///< before the scene is built
        std::function<void()> afterWake;   ///< once every active component has woken
        std::function<void()> atShutdown;  ///< forgets what must not outlive a boot
    };

    explicit LoopHooks(Hooks hooks) {
        if (hooks.beforeWake)
            engine::Loop::AtBoot(engine::BootStage::BeforeWake, std::move(hooks.beforeWake));
        if (hooks.afterWake) engine::Loop::AtBoot(engine::BootStage::AfterWake, std::move(hooks.afterWake));
        if (hooks.atShutdown) engine::Loop::AtShutdown(std::move(hooks.atShutdown));
    }
};

}  // namespace Gadrin
