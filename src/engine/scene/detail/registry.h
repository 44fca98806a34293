#pragma once
// Keeps the process-wide table of entity slots behind Ref, which reads it in line. Generations only grow, so
// a handle from an earlier boot never resolves to an entity of a later one.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"

namespace engine::detail {

class Registry : public SlotTable {
public:
    /// A slot for a new entity: the one reserved by an active Instantiate, else a free one.
    static Handle Acquire(Entity* entity);
    static void Release(Handle handle);
    static Handle Copy(Handle handle) {
        return s_remap != nullptr && handle.index != 0 ? Remap(handle) : handle;
    }

    /// Takes an empty slot for an entity that will be constructed later.
    static Handle Reserve();
    /// The next entity constructed takes `handle` (reserved earlier) instead of a fresh slot.
    static void SetPendingSlot(Handle handle) { s_pending = handle; }
    /// While set, copied handles of the map's keys are redirected to its values.
    static void SetRemap(const std::unordered_map<std::uint32_t, Handle>* remap) { s_remap = remap; }

private:
    static Handle Remap(Handle handle);

    static std::vector<std::uint32_t> s_free;
    static Handle s_pending;
    static const std::unordered_map<std::uint32_t, Handle>* s_remap;
};

}  // namespace engine::detail
