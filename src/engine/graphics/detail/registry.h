#pragma once
// The graphics components that take part now, each list in the order they were enabled. Components add
// themselves in OnEnable and leave in OnDisable, so the lists hold live components only; they work with or
// without a drawing context, so that cameras convert points and particles age in tests without a window.

#include <algorithm>
#include <vector>

namespace engine {
class Animation;
class Camera;
class CameraShake;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;
class TextMesh;
class TrailRenderer;
}  // namespace engine

namespace engine::detail {

template <typename T>
class LiveList {
public:
    void Add(T* item) {
        if (std::find(_items.begin(), _items.end(), item) != _items.end()) return;
        if (_items.capacity() == 0) _items.reserve(kFirstRoom);
        _items.push_back(item);
        // The copy walked each frame has the list's room from the start, not from its first busy frame.
        if (_snapshot.capacity() < _items.capacity()) _snapshot.reserve(_items.capacity());
    }
    void Remove(T* item) { std::erase(_items, item); }
    const std::vector<T*>& items() const { return _items; }
    /// A copy of the list to walk while the items may enable or disable components; its storage is kept
    /// from one frame to the next.
    const std::vector<T*>& Snapshot() {
        _snapshot.assign(_items.begin(), _items.end());
        return _snapshot;
    }
    void Clear() {
        _items.clear();
        _snapshot.clear();
    }

private:
    /// Room taken at the first component: a busy sky's worth of any one kind, which pooled copies switched
    /// on at set-up take then rather than in play.
    static constexpr std::size_t kFirstRoom = 256;

    std::vector<T*> _items;
    std::vector<T*> _snapshot;
};

struct GraphicsRegistry {
    LiveList<Camera> cameras;
    LiveList<MeshRenderer> renderers;
    LiveList<SkinnedMeshRenderer> skins;
    LiveList<Light> lights;
    LiveList<ParticleSystem> particles;
    LiveList<TrailRenderer> trails;
    LiveList<LineRenderer> lines;
    LiveList<Animation> animations;
    LiveList<CameraShake> shakes;
    LiveList<TextMesh> texts;
};

/// The registry; its first use also arranges that every shutdown empties it.
GraphicsRegistry& graphics();

}  // namespace engine::detail
