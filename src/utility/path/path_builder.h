#pragma once
// An endless path: a fixed set of chunks laid end to end, each attached at the connector of the one before;
// once the player has passed half of them, the oldest chunk moves to the far end, so the path never ends.
// T is a component type that is also an IPathChunk.

#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "utility/extensions/collection.h"

namespace Gadrin {

class IPathChunk {
public:
    virtual ~IPathChunk() = default;
    virtual void OnConnect(IPathChunk& next) = 0;
    virtual void OnPlayerEnter() = 0;
    /// Where the next chunk attaches.
    virtual engine::Transform& connector() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Init() = 0;
    virtual engine::Transform* cachedTransform() const = 0;
    virtual void Prepare() = 0;
};

template <typename T>
class PathBuilder : public engine::Component {
public:
    int m_poolSize = 10;
    std::vector<engine::Ref<T>> m_templates;  ///< set when the scene is built; at least one

    int currentChunkIndex() const { return m_currentChunkIndex; }

    /// m_poolSize copies of the templates in turn, initialised, inactive, under this object.
    virtual void Init() {
        if (m_templates.empty() || m_poolSize < 1)
            engine::Fatal("a path needs at least one chunk template and one chunk");
        for (int i = 0; i < m_poolSize; ++i) {
            T& chunk = engine::Instantiate(*m_templates[static_cast<std::size_t>(i) % m_templates.size()]);
            chunk.Init();
            chunk.SetActive(false);
            chunk.transform().SetParent(&transform());
            m_chunkPool.emplace_back(&chunk);
        }
    }
    /// Shuffles the chunks and lays them from this object's origin.
    virtual void Build() {
        m_chunkIndex = 0;
        Shuffle(m_chunkPool);
        m_currentChunkIndex = 0;
        T& first = *m_chunkPool.front();
        first.transform().localEulerAngles(engine::Vector3::zero());
        first.transform().localPosition(engine::Vector3::zero());
        first.Prepare();
        first.SetActive(true);
        first.OnPlayerEnter();
        int count = static_cast<int>(m_chunkPool.size());
        for (int index = 0; index < m_poolSize && index < count; ++index) {
            T& chunk = *m_chunkPool[static_cast<std::size_t>(index)];
            chunk.SetActive(true);
            if (index != m_poolSize - 1 && index != count - 1)
                Connect(chunk, *m_chunkPool[static_cast<std::size_t>(index) + 1]);
            ++m_chunkIndex;
        }
    }
    /// Past half of the chunks the oldest moves to the end and the index stays; before, the index moves on.
    virtual void OnChunkPassed() {
        if (m_currentChunkIndex >= m_poolSize / 2) {
            ConnectLast();
        } else {
            ++m_currentChunkIndex;
        }
    }

    T& GetClosestChunk() const { return *m_chunkPool.at(static_cast<std::size_t>(m_currentChunkIndex)); }
    void Connect(T& connector, T& connected) {
        connected.Prepare();
        connector.OnConnect(connected);
        connected.transform().position(connector.connector().position());
        connected.transform().rotation(connector.connector().rotation());
    }
    /// The oldest chunk attaches to the last one and goes to the end of the list.
    void ConnectLast() {
        engine::Ref<T> connected = m_chunkPool.front();
        T& connector = *m_chunkPool.back();
        connector.OnPlayerEnter();
        Connect(connector, *connected);
        m_chunkPool.erase(m_chunkPool.begin());
        m_chunkPool.push_back(connected);
    }

protected:
    std::vector<engine::Ref<T>> m_chunkPool;  ///< in path order, the oldest first
    int m_currentChunkIndex = 0;
    int m_chunkIndex = 0;
};

/// An empty singleton base; nothing derives it.
template <typename T>
class ParticleManagerBase : public engine::Component {
protected:
    engine::Ref<T> m_instance;
};

}  // namespace Gadrin
