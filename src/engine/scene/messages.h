#pragma once
// Named messages: a component type registers a method as the receiver of a message name, and
// SceneObject::SendMessage(name, args...) calls it on every component of the object that has one.
//
//     engine::Messages::Register("OnHit", &Enemy::OnHit);   // void Enemy::OnHit(float damage)
//     target.SendMessage("OnHit", 2.5f);
//
// A message nobody receives is no error. The arguments are matched exactly, after decay, to the receiver's
// parameters; a receiver that takes other arguments is not called, with an error line naming both.

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/component.h"

namespace engine::Messages {

namespace detail {

/// Calls the receiver on `component` when it is of the receiver's type; false when it is not.
using Call = std::function<bool(Component& component, const std::type_info& arguments, void* tuple)>;
void Add(std::string_view message, const std::type_info& type, Call call);
void Send(Component& component, std::string_view message, const std::type_info& arguments, void* tuple);
/// Logs that `component` receives `message` with other arguments.
void Mismatch(Component& component, std::string_view message);

}  // namespace detail

/// Makes `method` the receiver of `message` for T and the types derived from it; registering the same type
/// and message again replaces the receiver.
template <typename T, typename... P>
void Register(std::string_view message, void (T::*method)(P...)) {
    using Arguments = std::tuple<std::decay_t<P>...>;
    std::string name(message);
    detail::Add(message, typeid(T),
                [method, name](Component& component, const std::type_info& arguments, void* tuple) {
                    auto* receiver = dynamic_cast<T*>(&component);
                    if (receiver == nullptr) return false;
                    if (arguments != typeid(Arguments)) {
                        detail::Mismatch(component, name);
                        return true;
                    }
                    std::apply([&](auto&... values) { (receiver->*method)(values...); },
                               *static_cast<Arguments*>(tuple));
                    return true;
                });
}

}  // namespace engine::Messages
