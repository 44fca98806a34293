/*
 * Forwards a component's requests to the scene of its object and implements the list of delayed
 * calls. Without an object there is no scene to ask, so requests are dropped and enabled only
 * stores its flag. A delayed call keeps a method pointer as raw bytes beside a function that can
 * call it; Run fires those that are due, and cancelling marks entries dead until Run erases them.
 */
#include "engine/scene/component.h"

#include <atomic>

#include "engine/base/log.h"
#include "engine/scene/detail/delayed_calls.h"
#include "engine/scene/detail/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

// Atomic, so threads recording types at once get different numbers; As<T>() indexes its table with
// them.
int detail::NextComponentIndex() {
    static std::atomic<int> next{0};
    return next++;
}

Component::~Component() = default;

Transform& Component::transform() const {
    return _object->transform();
}

void Component::enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    if (_object != nullptr) _object->scene().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Being disabled does not matter here: a disabled component on an active object may still
    // start a routine.
    if (_object == nullptr || !_object->activeInHierarchy() || _destroyed) {
        Log::Warning("routine not started: {} is not active in the scene",
                     _object ? _object->name : "a component");
        return {};
    }
    return _object->scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (_object != nullptr && handle) _object->scene().routines().Stop(*this, handle);
}

void Component::StopAllRoutines() {
    if (_object != nullptr) _object->scene().routines().StopAll(*this);
}

void Component::InvokeByBits(const void* bits, std::size_t size, MethodCall call, float delay, float rate) {
    if (_object == nullptr) return;
    _object->scene().delayedCalls().Add(*this, bits, size, call, Time::time() + delay, rate);
}

void Component::CancelInvokeByBits(const void* bits, std::size_t size, MethodCall call) {
    if (_object != nullptr) _object->scene().delayedCalls().Cancel(*this, bits, size, call);
}

bool Component::IsInvokingByBits(const void* bits, std::size_t size, MethodCall call) const {
    return _object != nullptr && _object->scene().delayedCalls().Contains(*this, bits, size, call);
}

void Component::CancelInvoke() {
    if (_object != nullptr) _object->scene().delayedCalls().CancelAll(*this);
}

bool Component::IsInvoking() const {
    // Reads a count instead of searching the list, so whatever marks an entry dead must lower it
    // while the owner exists.
    return _delayedCalls > 0;
}

namespace detail {

// A dead entry never matches, so cancelling twice lowers the owner's count only once.
bool DelayedCalls::Entry::Matches(const Component& c, const void* bits, std::size_t size, Call fn) const {
    return !dead && owner == c.handle() && call == fn && std::memcmp(method.data(), bits, size) == 0;
}

void DelayedCalls::Add(Component& owner, const void* bits, std::size_t size, Call call, double at,
                       float rate) {
    Entry entry;
    entry.owner = owner.handle();
    std::memcpy(entry.method.data(), bits, size);
    entry.call = call;
    entry.at = at;
    entry.rate = rate;
    _calls.push_back(entry);
    ++owner._delayedCalls;
}

void DelayedCalls::Cancel(Component& owner, const void* bits, std::size_t size, Call call) {
    // No early exit: a method invoked twice has two entries, and both are cancelled.
    for (Entry& entry : _calls) {
        if (!entry.Matches(owner, bits, size, call)) continue;
        entry.dead = true;
        --owner._delayedCalls;
    }
}

void DelayedCalls::CancelAll(Component& owner) {
    for (Entry& entry : _calls) {
        if (entry.dead || entry.owner != owner.handle()) continue;
        entry.dead = true;
        --owner._delayedCalls;
    }
}

bool DelayedCalls::Contains(const Component& owner, const void* bits, std::size_t size, Call call) const {
    for (const Entry& entry : _calls) {
        if (entry.Matches(owner, bits, size, call)) return true;
    }
    return false;
}

void DelayedCalls::Run() {
    if (_calls.empty()) return;
    double now = Time::time();
    // Methods called below may add entries; the fixed count leaves those for the next Run, and
    // indexing survives the vector growing.
    std::size_t count = _calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_calls[i].dead || now < _calls[i].at) continue;
        auto* owner = static_cast<Component*>(Resolve(_calls[i].owner));
        if (owner == nullptr) {
            _calls[i].dead = true;
            continue;
        }
        // A copy, since the vector may reallocate during the call.
        Entry call = _calls[i];
        // A negative rate marks a single call, retired before it runs so that the method can
        // invoke itself anew. A repeat due at 2.0 with rate 0.5 moves to 2.5, or just past now if
        // now is already 5, so missed firings are not made up.
        if (call.rate < 0) {
            _calls[i].dead = true;
            --owner->_delayedCalls;
        } else {
            // A repeating call fires at most once a frame, so a rate of 0 cannot hang the loop.
            _calls[i].at = std::max(call.at + call.rate, now + 1e-9);
        }
        try {
            call.call(*owner, call.method.data());
        } catch (...) {
            LogException(
                fmt::format("a delayed call of {} on '{}'", owner->info().name, owner->object().name));
        }
    }
    std::erase_if(_calls, [](const Entry& e) { return e.dead; });
}

}  // namespace detail

}  // namespace engine
