#pragma once
// The 3D character carousel of the start menu.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_types.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "utility/misc/game_event.h"

namespace velmora {

class VoxelObject;

/// One cell a character in a row along x, slid by dragging or the horizontal arrow keys, wrapping past
/// either end. The centre cell spins, rises and grows; a new centre raises onSwitch with its product
/// identifier. It sees the characters only as VoxelObjects. While its root is hidden it does not run, so
/// that drags during a run cannot switch the character.
class VoxelSelector : public engine::Component {
public:
    /// One carousel cell: a character's preview instance.
    struct Cell {
        engine::Ref<engine::Transform> transform;
        bool unlocked = false;
        engine::Material* lockedMat = nullptr;
        std::vector<engine::Ref<engine::MeshRenderer>> renderers;  ///< under the cell, inactive ones too
        /// Each renderer's shared material when the cell was made.
        std::vector<std::shared_ptr<engine::Material>> normalMat;
        int order = 0;
        int index = 0;  ///< the character's position in the list given to Init
        std::string productId;
        std::vector<engine::Ref<engine::Animation>> animations;

        /// Records the renderers and materials, stops the animations, takes the character's lock state.
        Cell(engine::Transform& transform, const VoxelObject& character, int index);
        void SetLocked();
        void EnsureAnimationsEnabled(bool enabled);
        void CastShadows(bool cast);
        void SetLayer(std::string_view layer);
    };

    Gadrin::Events::GameEvent<std::string> onSwitch;
    engine::Ref<engine::Transform> cellTemplate;  ///< every cell copies its local rotation
    engine::Ref<engine::Transform> root;          ///< parent of the cells
    float distanceBetweenCells = 2;
    float selectedCellScale = 2.5f;
    float selectedCellYPos = -1;
    float selectedCellZPos = -2;
    float unSelectedCellsYPos = -2;
    float switchSpeed = 20;    ///< rate of the position, scale and height blends
    float rotationSpeed = 25;  ///< spin of the centre cell, degrees a second
    float inertia = 2.5f;      ///< fling gain, and speed of the glide to the current cell
    float damping = 2.5f;
    float maxScaleVelocity = 15;                  ///< flung this fast, the centre cell does not grow
    engine::Ref<engine::TextMesh> curVoxelLabel;  ///< "current/count"

    std::vector<Cell> cells;  ///< sorted by order
    bool dragging = false;
    engine::Vector3 pressedMouse;  ///< where the press began, in the root's space
    float pressedX = 0;
    float dragDelta = 0;
    float velocityX = 0;
    float dragVelocity = 0;
    float posX = 0;  ///< the row's offset: -distanceBetweenCells × i centres sorted cell i
    float dragLenght = 0;
    int selected = 0;  ///< sorted position of the current cell
    engine::Ref<engine::Camera> cam;
    bool axisDown = false;

    void Init(const std::vector<VoxelObject*>& objects);
    /// Centres the cell of `selectedID` (or keeps the current one) and raises onSwitch for it.
    void Show(std::string_view selectedID = {});
    void Hide();
    void SetCurrent(int index);
    void UnlockCell(int index);  ///< nothing calls it
    void SetLock(int index);     ///< nothing calls it

    void Update() override;

private:
    int SortedPosition(int index) const;
    void ShowLabel();
    void PlaceAtColumns();  ///< every cell at once at its wrapped column, in world x
    float Column(int position) const;
};

}  // namespace velmora
