#pragma once
// A component base with a one-time initialisation and a hook for saving and loading its state, and the
// state records such components save.

#include <memory>
#include <vector>

#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Gadrin {

class BaseBehaviour;

/// What a behaviour saves of itself.
class State {
public:
    virtual ~State() = default;
    virtual void Save(BaseBehaviour& behaviour) = 0;
};

/// A behaviour's world position and rotation angles.
class TransfromState : public State {
public:
    engine::Vector3 position;
    engine::Vector3 euler;

    void Save(BaseBehaviour& behaviour) override;
    /// The position first, then the angles.
    void Load(BaseBehaviour& behaviour) const;
};

/// A group of saved states under a number.
struct ObjectGroup {
    int id = 0;
    std::vector<std::shared_ptr<State>> objectStates;

    void Save() {}
};

class BaseBehaviour : public engine::Component {
public:
    bool initOnAwake = true;
    bool initialized = false;

    virtual State& state() = 0;
    virtual void SaveState() = 0;
    virtual void LoadState(State& state) = 0;
    /// Caches the transform and the object's own active switch.
    virtual void Init();

    engine::Transform& cachedTransform() const { return *m_transfrom; }
    int ID() const { return m_id; }

    /// Initialises once, when it wakes, if initOnAwake is set.
    void Awake() override;

    /// A copy of `original` (which wakes as usual), initialised once more and numbered `id`.
    static BaseBehaviour& InstantiateWithId(int id, const BaseBehaviour& original);
    /// Switches the object when `active` differs from the switch as last recorded.
    void SetActive(bool active);

protected:
    engine::Ref<engine::Transform> m_transfrom;
    bool m_activeSelf = false;
    int m_id = 0;
};

}  // namespace Gadrin
