#pragma once
// Multicast callbacks. A listener is a method on a target (equal when target and method are), a free
// function, or a closure known by the number AddListener returned. Listeners may be added or removed while
// the event is raised: those added are first called by the next raise, those removed are not called again.
// Targets that are scene entities and have been destroyed are skipped. Listeners that the scene wires with
// Wire() are copied with their object (their target redirected into the copy); the others are not.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/callback.h"

namespace engine {

template <typename... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) { CopyWired(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            _listeners.clear();
            CopyWired(other);
        }
        return *this;
    }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    template <typename T, typename M>
    void AddListener(T* target, M method) {
        _listeners.push_back({Callback<Args...>(target, method)});
    }
    template <typename T, typename M>
    void RemoveListener(T* target, M method) {
        RemoveLast(Callback<Args...>(target, method));
    }
    /// A listener set up by the scene: it belongs to the object and is copied with it.
    template <typename T, typename M>
    void Wire(T* target, M method) {
        _listeners.push_back({Callback<Args...>(target, method), 0, true});
    }
    void AddListener(void (*function)(Args...)) { _listeners.push_back({Callback<Args...>(function)}); }
    void RemoveListener(void (*function)(Args...)) { RemoveLast(Callback<Args...>(function)); }
    /// A closure cannot be compared; remove it by the returned number.
    int AddListener(std::function<void(Args...)> closure) {
        _listeners.push_back({Callback<Args...>(std::move(closure)), ++_nextClosureId});
        return _nextClosureId;
    }
    void RemoveListener(int closureId) {
        for (std::size_t i = _listeners.size(); i-- > 0;) {
            if (!_listeners[i].removed && _listeners[i].id == closureId) return Remove(i);
        }
    }
    void RemoveAllListeners() {
        if (_raising == 0) return _listeners.clear();
        for (std::size_t i = 0; i < _listeners.size(); ++i) Remove(i);
    }

    /// Calls every listener that was attached when the raise began, in the order they were added.
    void Invoke(Args... args) {
        std::size_t count = _listeners.size();
        ++_raising;
        for (std::size_t i = 0; i < count; ++i) {
            if (_listeners[i].removed) continue;
            // Call a copy: a listener may add others, which can move the vector. Dead targets are skipped.
            Callback<Args...> copy = _listeners[i].callback;
            copy(args...);
        }
        if (--_raising == 0 && _dirty) Compact();
    }

    /// Takes room for `count` listeners in all, so that adding up to them later allocates nothing.
    void Reserve(std::size_t count) { _listeners.reserve(count); }

    int listenerCount() const {
        int count = 0;
        for (const Listener& l : _listeners) count += l.removed ? 0 : 1;
        return count;
    }
    bool empty() const { return listenerCount() == 0; }

private:
    struct Listener {
        Callback<Args...> callback;
        int id = 0;  ///< a closure's number
        bool wired = false;
        bool removed = false;
    };

    void RemoveLast(const Callback<Args...>& probe) {
        for (std::size_t i = _listeners.size(); i-- > 0;) {
            if (!_listeners[i].removed && _listeners[i].id == 0 && _listeners[i].callback == probe)
                return Remove(i);
        }
    }
    void Remove(std::size_t i) {
        if (_raising > 0) {
            _listeners[i].removed = true;
            _dirty = true;
        } else {
            _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    void Compact() {
        std::erase_if(_listeners, [](const Listener& l) { return l.removed; });
        _dirty = false;
    }
    void CopyWired(const Event& other) {
        for (const Listener& l : other._listeners) {
            if (!l.wired || l.removed) continue;
            Listener copy = l;
            copy.callback._target = detail::CopyHandle(l.callback._target);
            _listeners.push_back(std::move(copy));
        }
    }

    std::vector<Listener> _listeners;
    int _raising = 0;
    bool _dirty = false;
    int _nextClosureId = 0;
};

}  // namespace engine
