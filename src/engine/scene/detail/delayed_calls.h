#pragma once
// Delayed and repeating calls of a component's method, in game time.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/scene/component.h"

namespace engine::detail {

class DelayedCalls {
public:
    using Call = void (*)(Component&, const void*);
    static constexpr std::size_t kRoom = 64;  ///< calls waiting at once before the list grows

    DelayedCalls() { _calls.reserve(kRoom); }

    void Add(Component& owner, const void* bits, std::size_t size, Call call, double at, float rate);
    void Cancel(Component& owner, const void* bits, std::size_t size, Call call);
    void CancelAll(Component& owner);
    bool Contains(const Component& owner, const void* bits, std::size_t size, Call call) const;
    void Run();
    void Clear() { _calls.clear(); }

private:
    struct Entry {
        Handle owner;
        std::array<std::byte, 16> method{};
        Call call = nullptr;
        double at = 0;
        float rate = -1;  ///< below 0: once
        bool dead = false;
        bool Matches(const Component& c, const void* bits, std::size_t size, Call fn) const;
    };
    std::vector<Entry> _calls;
    bool _running = false;
};

}  // namespace engine::detail
