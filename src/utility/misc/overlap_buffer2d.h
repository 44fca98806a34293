#pragma once
// A fixed buffer of 10 2D colliders that overlap queries write into. Each owner of shared query results
// keeps one of these; a query overwrites the first entries and returns how many it wrote, and the rest keep
// what earlier queries left.

#include <array>

#include "engine/base/vector2.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/ref.h"

namespace Gadrin {

class OverlapBuffer2D {
public:
    static constexpr int kSize = 10;
    using Colliders = std::array<engine::Ref<engine::Collider2D>, kSize>;

    /// At least one collider holds `position`, on any layer or on `layer` alone (its mask bit
    /// 1 << (layer & 31)).
    bool IsOverlappingPoint(engine::Vector2 position) const;
    bool IsOverlappingPoint(engine::Vector2 position, int layer) const;
    bool IsOverlappingCircle(engine::Vector2 position, float radius) const;
    bool IsOverlappingCircle(engine::Vector2 position, float radius, int layer) const;

    /// Fills the buffer with the colliders found, `count` receiving how many; returns the buffer.
    const Colliders& OverlapPoint(engine::Vector2 position, int& count);
    const Colliders& OverlapPoint(engine::Vector2 position, int layer, int& count);
    const Colliders& OverlapCircle(engine::Vector2 position, float radius, int& count);
    const Colliders& OverlapCircle(engine::Vector2 position, float radius, int layer, int& count);

    const Colliders& colliders() const { return _colliders; }

private:
    template <typename Query>
    const Colliders& Fill(Query query, int& count);

    Colliders _colliders;
};

}  // namespace Gadrin
