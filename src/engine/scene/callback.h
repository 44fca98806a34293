#pragma once
// A callback that can be compared and stored: a method on a target (two are equal when target and method
// are), a free function, or a closure (equal only to its own copies). A target that is a scene entity is
// held by handle, so calling after it was destroyed does nothing. Event keeps its listeners as these, and
// schedulers that cancel "this callback" compare them.

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/ref.h"

namespace engine {

template <typename... Args>
class Event;

template <typename... Args>
class Callback {
public:
    Callback() = default;
    template <typename T, typename M>
    requires std::is_member_function_pointer_v<M> Callback(T* target, M method) : _call(&CallMethod<T, M>) {
        static_assert(sizeof(M) <= sizeof(MethodBits));
        if constexpr (std::is_base_of_v<Entity, T>)
            _target = target->handle();
        else
            _raw = target;
        std::memcpy(_method.data(), &method, sizeof(M));
    }
    Callback(void (*function)(Args...)) : _call(&CallFunction) {  // NOLINT: a function reads as a callback
        std::memcpy(_method.data(), &function, sizeof(function));
    }
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
        Callback(F closure)  // NOLINT: a lambda reads as a callback
        : _closure(std::make_shared<std::function<void(Args...)>>(std::move(closure))), _call(&CallClosure) {}

    /// Calls it; does nothing when empty or when its target was a scene entity that has been destroyed.
    void operator()(Args... args) const {
        if (alive()) _call(*this, std::forward<Args>(args)...);
    }
    /// Set, and its target (if a scene entity) still there.
    bool alive() const {
        return _call != nullptr && (_target.index == 0 || detail::Resolve(_target) != nullptr);
    }
    explicit operator bool() const { return _call != nullptr; }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a._call == b._call && a._target == b._target && a._raw == b._raw && a._method == b._method &&
               a._closure == b._closure;
    }

private:
    template <typename... A>
    friend class Event;
    using MethodBits = std::array<std::byte, 16>;

    template <typename T, typename M>
    static void CallMethod(const Callback& self, Args... args) {
        M method;
        std::memcpy(&method, self._method.data(), sizeof(M));
        T* target;
        if constexpr (std::is_base_of_v<Entity, T>)
            target = static_cast<T*>(detail::Resolve(self._target));
        else
            target = static_cast<T*>(self._raw);
        (target->*method)(std::forward<Args>(args)...);
    }
    static void CallFunction(const Callback& self, Args... args) {
        void (*function)(Args...);
        std::memcpy(&function, self._method.data(), sizeof(function));
        function(std::forward<Args>(args)...);
    }
    static void CallClosure(const Callback& self, Args... args) {
        (*self._closure)(std::forward<Args>(args)...);
    }

    Handle _target;                                          ///< set when the target is a scene entity
    void* _raw = nullptr;                                    ///< the target when it is not
    MethodBits _method{};                                    ///< the member or function pointer
    std::shared_ptr<std::function<void(Args...)>> _closure;  ///< shared, so copying one allocates nothing
    void (*_call)(const Callback&, Args...) = nullptr;
};

}  // namespace engine
