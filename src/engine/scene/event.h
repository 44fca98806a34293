#pragma once
// Multicast callbacks. A listener is a method on a target (equal when target and method are), a free
// function, or a closure known by the number AddListener returned. Listeners may be added or removed while
// the event is raised: those added are first called by the next raise, those removed are not called again.
// Targets that are scene entities and have been destroyed are skipped. Listeners that the scene wires with
// Wire() are copied with their object (their target redirected into the copy); the others are not.

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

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
        _listeners.push_back(MakeMethod(target, method, false));
    }
    template <typename T, typename M>
    void RemoveListener(T* target, M method) {
        RemoveLast(MakeMethod(target, method, false));
    }
    /// A listener set up by the scene: it belongs to the object and is copied with it.
    template <typename T, typename M>
    void Wire(T* target, M method) {
        _listeners.push_back(MakeMethod(target, method, true));
    }
    void AddListener(void (*function)(Args...)) { _listeners.push_back(MakeFunction(function)); }
    void RemoveListener(void (*function)(Args...)) { RemoveLast(MakeFunction(function)); }
    /// A closure cannot be compared; remove it by the returned number.
    int AddListener(std::function<void(Args...)> closure) {
        Listener listener;
        listener.closure = std::make_shared<std::function<void(Args...)>>(std::move(closure));
        listener.id = ++_nextClosureId;
        listener.call = &CallClosure;
        _listeners.push_back(std::move(listener));
        return _nextClosureId;
    }
    void RemoveListener(int closureId) {
        for (std::size_t i = _listeners.size(); i-- > 0;) {
            if (!_listeners[i].removed && _listeners[i].id == closureId) return Remove(i);
        }
    }
    void RemoveAllListeners() {
        for (std::size_t i = 0; i < _listeners.size(); ++i) Remove(i);
    }

    /// Calls every listener that was attached when the raise began, in the order they were added.
    void Invoke(Args... args) {
        std::size_t count = _listeners.size();
        ++_raising;
        for (std::size_t i = 0; i < count; ++i) {
            if (_listeners[i].removed) continue;
            Listener& listener = _listeners[i];
            if (listener.target.index != 0 && detail::Resolve(listener.target) == nullptr) continue;
            // Call a copy: a listener may add others, which can move the vector.
            Listener copy = listener;
            copy.call(copy, args...);
        }
        if (--_raising == 0 && _dirty) Compact();
    }

    int listenerCount() const {
        int count = 0;
        for (const Listener& l : _listeners) count += l.removed ? 0 : 1;
        return count;
    }
    bool empty() const { return listenerCount() == 0; }

private:
    using MethodBits = std::array<std::byte, 16>;
    struct Listener {
        Handle target;        ///< set when the target is a scene entity
        void* raw = nullptr;  ///< the target when it is not
        MethodBits method{};  ///< the member or function pointer
        void (*call)(const Listener&, Args...) = nullptr;
        std::shared_ptr<std::function<void(Args...)>> closure;  ///< shared, so copying one allocates nothing
        int id = 0;
        bool wired = false;
        bool removed = false;

        bool SameAs(const Listener& other) const {
            return id == 0 && other.id == 0 && target == other.target && raw == other.raw &&
                   call == other.call && method == other.method;
        }
    };

    template <typename T, typename M>
    static Listener MakeMethod(T* target, M method, bool wired) {
        static_assert(std::is_member_function_pointer_v<M> && sizeof(M) <= sizeof(MethodBits));
        Listener listener;
        if constexpr (std::is_base_of_v<Entity, T>)
            listener.target = target->handle();
        else
            listener.raw = target;
        std::memcpy(listener.method.data(), &method, sizeof(M));
        listener.call = &CallMethod<T, M>;
        listener.wired = wired;
        return listener;
    }
    static Listener MakeFunction(void (*function)(Args...)) {
        Listener listener;
        std::memcpy(listener.method.data(), &function, sizeof(function));
        listener.call = &CallFunction;
        return listener;
    }

    template <typename T, typename M>
    static void CallMethod(const Listener& listener, Args... args) {
        M method;
        std::memcpy(&method, listener.method.data(), sizeof(M));
        T* target;
        if constexpr (std::is_base_of_v<Entity, T>)
            target = static_cast<T*>(detail::Resolve(listener.target));
        else
            target = static_cast<T*>(listener.raw);
        (target->*method)(std::forward<Args>(args)...);
    }
    static void CallFunction(const Listener& listener, Args... args) {
        void (*function)(Args...);
        std::memcpy(&function, listener.method.data(), sizeof(function));
        function(std::forward<Args>(args)...);
    }
    static void CallClosure(const Listener& listener, Args... args) {
        (*listener.closure)(std::forward<Args>(args)...);
    }

    void RemoveLast(const Listener& probe) {
        for (std::size_t i = _listeners.size(); i-- > 0;) {
            if (!_listeners[i].removed && _listeners[i].SameAs(probe)) return Remove(i);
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
            copy.target = detail::CopyHandle(l.target);
            _listeners.push_back(std::move(copy));
        }
    }

    std::vector<Listener> _listeners;
    int _raising = 0;
    bool _dirty = false;
    int _nextClosureId = 0;
};

}  // namespace engine
