/*
 * Ties each entity to a registry slot for its whole life: constructors take one, the destructor
 * gives it back.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/detail/registry.h"

namespace engine {

Entity::Entity() : _handle(detail::Registry::Acquire(this)) {}

// The source is ignored on purpose: a copy is a new entity and needs a handle of its own.
Entity::Entity(const Entity&) : _handle(detail::Registry::Acquire(this)) {}

Entity::~Entity() {
    detail::Registry::Release(_handle);
}

namespace detail {

namespace {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, so it must go to std::free; on failure the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : type.name();
}

}  // namespace

Handle CopyHandle(Handle handle) {
    return Registry::Copy(handle);
}

void FollowedEmptyRef(const std::type_info& type) {
    Fatal("followed an empty Ref<" + Demangle(type) + ">: its target was never set or has been destroyed");
}

}  // namespace detail

}  // namespace engine
