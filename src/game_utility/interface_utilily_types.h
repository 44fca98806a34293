#pragma once
// The callback types, enumerations and small interfaces that the interface helpers declare for the game.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/base/vector3.h"

namespace engine {
class Rigidbody2D;
}

namespace velmora {

/// A step, finish or delayed callback of the routine starters.
using CoroutineAction = std::function<void()>;
/// A continuation test (no argument) or a filter of one object.
template <typename... T>
using CoroutineCondition = std::function<bool(T... obj)>;
template <typename... T>
using Sender = std::function<void(T... parameter)>;
/// Makes a T1, from nothing or from a T2.
template <typename T1, typename... T2>
using SendObject = std::function<T1(T2... parameter)>;
template <typename T>
using FilterHandler = std::function<bool(T item)>;
using MouseScroll = std::function<void(float axis)>;
using BaseButtonEvent = std::function<void()>;
using BaseCondition = std::function<bool()>;

enum class Side : std::int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };
enum class BaseButtonEventType : std::int32_t {
    Drag = 0,
    Click = 1,
    MouseExit = 2,
    MouseEnter = 3,
    MouseUp = 4,
    BeginDrag = 5,
    EndDrag = 6,
};
enum class InputModule : std::int32_t { Mouse = 0, Touch = 1 };
enum class Axis : std::int32_t { X = 0, Y = 1, XY = 2, Z = 3 };

/// The declared names of an enumeration with their values, in declaration order; RandomEnum draws from them.
/// Specialised for each enumeration that wants it.
template <typename T>
struct EnumNames;

template <>
struct EnumNames<Side> {
    static constexpr std::array<std::pair<std::string_view, Side>, 4> values{
        {{"Top", Side::Top}, {"Bottom", Side::Bottom}, {"Left", Side::Left}, {"Right", Side::Right}}};
};
template <>
struct EnumNames<BaseButtonEventType> {
    using E = BaseButtonEventType;
    static constexpr std::array<std::pair<std::string_view, E>, 7> values{{{"Drag", E::Drag},
                                                                           {"Click", E::Click},
                                                                           {"MouseExit", E::MouseExit},
                                                                           {"MouseEnter", E::MouseEnter},
                                                                           {"MouseUp", E::MouseUp},
                                                                           {"BeginDrag", E::BeginDrag},
                                                                           {"EndDrag", E::EndDrag}}};
};
template <>
struct EnumNames<InputModule> {
    static constexpr std::array<std::pair<std::string_view, InputModule>, 2> values{
        {{"Mouse", InputModule::Mouse}, {"Touch", InputModule::Touch}}};
};
template <>
struct EnumNames<Axis> {
    static constexpr std::array<std::pair<std::string_view, Axis>, 4> values{
        {{"X", Axis::X}, {"Y", Axis::Y}, {"XY", Axis::XY}, {"Z", Axis::Z}}};
};

class ITest {
public:
    virtual ~ITest() = default;
    virtual void Test() = 0;
};

class IDragable {
public:
    virtual ~IDragable() = default;
    virtual engine::Rigidbody2D* body() const = 0;
    virtual void Drag(float gain) = 0;
};

class ILocalPositionSaver {
public:
    virtual ~ILocalPositionSaver() = default;
    virtual engine::Vector3 savedLocalEuler() const = 0;
    virtual void savedLocalEuler(engine::Vector3 value) = 0;
    virtual engine::Vector3 savedLocalPosition() const = 0;
    virtual void savedLocalPosition(engine::Vector3 value) = 0;
    virtual void SaveLocalPosition() = 0;
    virtual void RestoreLocalPosition() = 0;
};

}  // namespace velmora
