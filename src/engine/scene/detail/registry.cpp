/*
 * Hands out entity slots as pairs of index and generation. Reserve picks a slot, Acquire puts the
 * entity in it, and Release empties it for reuse.
 */
#include "engine/scene/detail/registry.h"

#include "engine/base/log.h"

namespace engine::detail {

// Starts with one slot so that Reserve never returns index 0, which Acquire and Copy read as "no
// handle".
std::vector<SlotTable::Slot> SlotTable::s_slots(1);
std::vector<std::uint32_t> Registry::s_free;
Handle Registry::s_pending;
const std::unordered_map<std::uint32_t, Handle>* Registry::s_remap = nullptr;

Handle Registry::Reserve() {
    std::uint32_t index;
    if (!s_free.empty()) {
        index = s_free.back();
        s_free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s_slots.size());
        s_slots.emplace_back();
    }
    return {index, s_slots[index].generation};
}

Handle Registry::Acquire(Entity* entity) {
    Handle handle = s_pending.index != 0 ? s_pending : Reserve();
    // Cleared at once, so a reservation serves one entity only.
    s_pending = {};
    Slot& slot = s_slots[handle.index];
    if (slot.entity != nullptr || slot.generation != handle.generation) Fatal("entity slot taken twice");
    slot.entity = entity;
    return handle;
}

void Registry::Release(Handle handle) {
    Slot& slot = s_slots[handle.index];
    slot.entity = nullptr;
    // Freed indices are reused, last one first; the new generation keeps old handles from matching
    // the next entity.
    ++slot.generation;
    s_free.push_back(handle.index);
}

Handle Registry::Remap(Handle handle) {
    auto found = s_remap->find(handle.index);
    // The map is keyed by index alone, so a stale handle must be ruled out by its generation.
    if (found == s_remap->end() || s_slots[handle.index].generation != handle.generation) return handle;
    return found->second;
}

}  // namespace engine::detail
