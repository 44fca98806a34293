#pragma once
// Handles to what the scene owns. The scene owns every object and component; everyone else holds a Ref<T>:
// a slot and a generation. A Ref reads as empty once its target is destroyed, and following an empty one
// stops the program with a clear message instead of touching freed memory.

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// A slot in the process-wide table of live entities, and the generation that was current when it was taken.
struct Handle {
    std::uint32_t index = 0;  ///< 0 is no slot
    std::uint32_t generation = 0;
    friend constexpr bool operator==(Handle, Handle) = default;
};

/// The base of SceneObject and Component: owns its slot for as long as it lives.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;
    Handle handle() const { return _handle; }

protected:
    Entity();
    /// A copy takes a fresh slot, or the one that Instantiate reserved for it.
    Entity(const Entity&);

private:
    Handle _handle;
};

namespace detail {
/// The table of entity slots behind every Ref. The registry fills it; Refs read it here, in line, since the
/// game follows thousands of them a frame.
class SlotTable {
public:
    /// The live entity in a slot, or nullptr.
    static Entity* Resolve(Handle handle) {
        if (handle.index == 0 || handle.index >= s_slots.size()) return nullptr;
        const Slot& slot = s_slots[handle.index];
        return slot.generation == handle.generation ? slot.entity : nullptr;
    }

protected:
    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot> s_slots;  ///< [0] stays empty: index 0 is no slot
};

/// The live entity in a slot, or nullptr.
inline Entity* Resolve(Handle handle) {
    return SlotTable::Resolve(handle);
}
/// Copying a handle while Instantiate runs redirects handles into the copied subtree to their copies.
Handle CopyHandle(Handle handle);
[[noreturn]] void FollowedEmptyRef(const std::type_info& type);
}  // namespace detail

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null reference reads naturally as nullptr
    Ref(T* target) : _handle(target ? AsEntity(target)->handle() : Handle{}) {}  // NOLINT
    Ref(T& target) : _handle(AsEntity(&target)->handle()) {}                     // NOLINT
    Ref(const Ref& other) : _handle(detail::CopyHandle(other._handle)) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _handle(detail::CopyHandle(other.handle())) {}  // NOLINT
    Ref& operator=(const Ref& other) = default;

    /// The target, or nullptr once it is destroyed.
    T* get() const {
        Entity* entity = detail::Resolve(_handle);
        if constexpr (std::is_base_of_v<Entity, T>)
            return static_cast<T*>(entity);
        else
            return dynamic_cast<T*>(entity);
    }
    T* operator->() const { return Follow(); }
    T& operator*() const { return *Follow(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: lets a Ref stand where a pointer is asked for

    Handle handle() const { return _handle; }
    void Reset() { _handle = {}; }

    template <typename U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.get() == b.get();
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    static const Entity* AsEntity(const T* target) {
        if constexpr (std::is_base_of_v<Entity, T>)
            return target;
        else
            return dynamic_cast<const Entity*>(target);
    }
    T* Follow() const {
        T* target = get();
        if (target == nullptr) detail::FollowedEmptyRef(typeid(T));
        return target;
    }

    Handle _handle;
};

}  // namespace engine
