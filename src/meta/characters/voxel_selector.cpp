/*
 * Runs a wrapping row of character previews whose layout follows from one number, posX. Init
 * builds the cells, sorts them by order and leaves the row hidden; Show reveals it and announces
 * the current cell. Update turns arrow keys, drags, fling speed and the end springs into a new
 * posX, then Column gives each cell its place and the cell in the middle becomes selected. Two
 * numberings are in use: selected is a place in the sorted row, while SetCurrent, UnlockCell and
 * SetLock take the character's index, which SortedPosition translates.
 */
#include "meta/characters/voxel_selector.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game_utility/extension_methods.h"
#include "meta/characters/character.h"
#include "widgets/pointer.h"

namespace velmora {

namespace {

/// Every cell, the centre one too, is drawn with the interface: the field's greyscale leaves it in colour.
constexpr std::string_view kCellLayer = "UI";
constexpr float kWrapThreshold = 0.5f;  ///< of a cell past either end, the row wraps
constexpr float kEndSpring = 3;         ///< times damping: the spring back from an end
constexpr float kFlingRange = 5;        ///< beyond the ends by this much, a fling stops

}  // namespace

VoxelSelector::Cell::Cell(engine::Transform& cellTransform, const VoxelObject& character, int cellIndex)
    : transform(cellTransform),
      unlocked(character.Unlocked()),
      lockedMat(character.LockedMat()),
      order(character.Order()),
      index(cellIndex),
      productId(character.ProductID()) {
    // Renderers and materials are added in the same pass, so entry i of one list belongs to entry
    // i of the other; UnlockCell relies on that pairing.
    for (engine::MeshRenderer* renderer :
         cellTransform.object().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderers.emplace_back(renderer);
        normalMat.push_back(renderer->sharedMaterial);
    }
    for (engine::Animation* animation :
         cellTransform.object().GetComponentsInChildren<engine::Animation>(true)) {
        animation->Stop();
        animations.emplace_back(animation);
    }
}

void VoxelSelector::Cell::SetLocked() {
    unlocked = false;
}

// The first animation's state stands for the whole cell, so asking for the state it already has
// changes nothing.
void VoxelSelector::Cell::EnsureAnimationsEnabled(bool enabled) {
    if (animations.empty() || !animations.front()) return;
    const bool playing = animations.front()->isPlaying();
    for (const auto& animation : animations) {
        if (!animation) continue;
        if (playing && !enabled) animation->Stop();
        if (!playing && enabled) animation->Play();
    }
}

void VoxelSelector::Cell::CastShadows(bool cast) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->castShadows = cast;
    }
}

void VoxelSelector::Cell::SetLayer(std::string_view layer) {
    const int number = engine::LayerMask::NameToLayer(layer);
    // A negative number stands for an unknown layer name; the renderers then stay on their layers.
    if (number < 0) return;
    for (const auto& renderer : renderers) {
        if (renderer) renderer->object().layer(number);
    }
}

void VoxelSelector::Init(const std::vector<VoxelObject*>& objects) {
    cam = engine::Camera::main();
    cells.clear();
    const float d = distanceBetweenCells;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const VoxelObject& character = *objects[i];
        engine::SceneObject* preview = character.Preview();
        // A character without a preview gets no cell but still uses up its index, so indices can
        // have gaps and are not places in cells.
        if (preview == nullptr || !root) continue;
        engine::SceneObject& instance = engine::Scene::current().Instantiate(*preview, root.get());
        engine::Transform& cell = instance.transform();
        if (cellTemplate) cell.localRotation(cellTemplate->localRotation());
        cell.localPosition(engine::Vector3(d * static_cast<float>(i), 0, 0));
        cell.localScale(engine::Vector3::one());
        Cell& made = cells.emplace_back(cell, character, i);
        made.CastShadows(false);
        made.SetLayer(kCellLayer);
    }
    // Stable, so characters of equal order keep the order of the list given to Init. The cells are
    // laid out again afterwards, since the first pass placed them by list position.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.order < b.order; });
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (cells[i].transform)
            cells[i].transform->localPosition(engine::Vector3(d * static_cast<float>(i), 0, 0));
    }
    ShowLabel();
    if (cellTemplate) cellTemplate->object().SetActive(false);
    Hide();
}

void VoxelSelector::Show(std::string_view selectedID) {
    if (cells.empty()) return;
    if (!selectedID.empty()) {
        const auto found = std::find_if(cells.begin(), cells.end(),
                                        [&](const Cell& c) { return c.productId == selectedID; });
        // An identifier that matches no cell leaves selected as it was.
        if (found != cells.end()) selected = static_cast<int>(found - cells.begin());
    }
    selected = std::clamp(selected, 0, static_cast<int>(cells.size()) - 1);
    SetCurrent(cells[selected].index);
    if (root) root->object().SetActive(true);
    ShowLabel();
    // Raised even when the cell has not changed, so listeners hear of the current character each
    // time a row with cells is shown.
    onSwitch.RaiseEvent(cells[selected].productId);
}

void VoxelSelector::Hide() {
    if (root) root->object().SetActive(false);
}

void VoxelSelector::SetCurrent(int index) {
    const int position = SortedPosition(index);
    // Only the offset jumps; selected changes later, in Update, once the cell's column falls
    // inside the middle band. With cells 2 apart, sorted position 3 gives a posX of -6.
    if (position >= 0) posX = -distanceBetweenCells * static_cast<float>(position);
}

void VoxelSelector::UnlockCell(int index) {
    const int position = SortedPosition(index);
    if (position < 0) return;
    Cell& cell = cells[position];
    for (std::size_t i = 0; i < cell.renderers.size() && i < cell.normalMat.size(); ++i) {
        if (cell.renderers[i]) cell.renderers[i]->sharedMaterial = cell.normalMat[i];
    }
    cell.unlocked = true;
}

void VoxelSelector::SetLock(int index) {
    const int position = SortedPosition(index);
    if (position >= 0) cells[position].unlocked = false;
    engine::Log::Info("index is {}", index);
}

void VoxelSelector::Update() {
    // A hidden carousel stands still, so that drags and arrow keys during a run cannot switch the character.
    if (!root || !root->object().activeInHierarchy() || cells.empty()) return;
    const int n = static_cast<int>(cells.size());
    const float d = distanceBetweenCells;
    const float dt = engine::Time::deltaTime();
    // The offset that centres the last cell, so posX comes to rest between min and 0: four cells 2
    // apart give -6.
    const float min = -d * static_cast<float>(n - 1);

    const float axis = engine::Input::GetAxisRaw("Horizontal");
    // A held key counts once; the axis must return to 0 before it can step again.
    if (axis == 0) {
        axisDown = false;
    } else if (!axisDown) {
        axisDown = true;
        const int target = axis > 0 ? NextIndex(cells, selected) : PreviousIndex(cells, selected);
        // selected still names the old cell here, so the glide further down first pulls posX back
        // a little. Going from cell 1 to 2 with a spacing of 2, an inertia of 2.5 and a frame of
        // 0.02 s, posX becomes -4, then -3.95; cell 2's column is 0.05, so the loop below selects
        // it in this same frame.
        SetCurrent(cells[target].index);
    }

    // The pointer is the first touch, or the mouse.
    const engine::Vector2 at = Morvane::Pointer::Position();
    // Measures the pointer in the root's space, the one the cells are laid out in. Without a
    // camera the raw screen point is used.
    const auto localPointer = [&] {
        const engine::Vector3 screen(at.x, at.y, 0);
        return root->InverseTransformPoint(cam ? cam->ScreenToWorldPoint(screen) : screen);
    };
    if (Morvane::Pointer::PressedThisFrame()) {
        dragging = true;
        pressedX = posX;
        pressedMouse = localPointer();
        dragDelta = 0;
    }
    if (Morvane::Pointer::Held() && dragging) {
        dragDelta = pressedMouse.x - localPointer().x;
        // Worked out from where the press began, not added up frame by frame, so rounding errors
        // do not build up during a long drag.
        const float moved = pressedX - dragDelta;
        // The latest step feeds the fling. Past either end it counts as 0, so letting go there
        // springs back or wraps without flying on.
        dragVelocity = moved > 0 || moved < min ? 0 : moved - posX;
        posX = moved;
    }
    if (Morvane::Pointer::ReleasedThisFrame()) {
        dragging = false;
        dragLenght = std::abs(pressedX - posX);
        // The fling grows with both the length of the drag and its last step: 2 units dragged, a
        // last step of 0.1 and an inertia of 2.5 give 0.5 units a second. The direction comes from
        // the step, as the length has no sign.
        velocityX = dragLenght * dragVelocity * inertia;
    }
    velocityX = engine::Mathf::Lerp(velocityX, 0, dt * damping);

    if (posX > 0) {
        // With a spacing of 2 the limit is 1: a posX of 0.8 springs back towards 0, while 1.2
        // jumps to min, which centres the last cell.
        if (posX > d * kWrapThreshold) {
            posX = min;
            // The drag starts anew from the end it wrapped to; with the old pressedX, the next
            // frame would put posX back past the end it came from.
            if (dragging) {
                pressedX = min;
                pressedMouse = localPointer();
                dragDelta = 0;
            }
            PlaceAtColumns();
        } else {
            posX = engine::Mathf::Lerp(posX, 0, dt * damping * kEndSpring);
        }
    } else if (posX < min) {
        if (min - posX > d * kWrapThreshold) {
            posX = 0;
            if (dragging) {
                pressedX = 0;
                pressedMouse = localPointer();
                dragDelta = 0;
            }
            PlaceAtColumns();
        } else {
            posX = engine::Mathf::Lerp(posX, min, dt * damping * kEndSpring);
        }
    }

    if (posX < kFlingRange && posX > min - kFlingRange) {
        posX += velocityX * dt;
    } else {
        velocityX = 0;
    }
    // Lets the row settle on the current cell. As selected can change during a fling, the goal
    // moves along with the row.
    if (!dragging) posX = engine::Mathf::MoveTowards(posX, -d * static_cast<float>(selected), dt * inertia);

    const bool fast = std::abs(velocityX) >= maxScaleVelocity && !dragging;
    const float t = dt * switchSpeed;
    for (int i = 0; i < n; ++i) {
        Cell& cell = cells[i];
        if (!cell.transform) continue;
        engine::Transform& self = *cell.transform;
        const float c = Column(i);
        engine::Vector3 p = self.localPosition();
        // Columns lie one spacing apart, so at most one cell passes. Both bounds are strict: with
        // the row exactly halfway between two cells neither passes, and the earlier selection
        // stays.
        if (-d / 2 < c && c < d / 2) {
            self.Rotate(engine::Vector3::up(), dt * rotationSpeed);
            if (i != selected) {
                selected = i;
                // selected is already the new one when listeners run. They must not rebuild cells,
                // as this loop still holds references into it and its old count.
                onSwitch.RaiseEvent(cell.productId);
                ShowLabel();
            }
            // The centre cell heads for 0, not for its column, so it keeps to the middle until a
            // neighbour takes over.
            p.x = engine::Mathf::Lerp(p.x, 0, t);
            if (!fast) {
                p.y = engine::Mathf::Lerp(p.y, selectedCellYPos, t);
                p.z = engine::Mathf::Lerp(p.z, selectedCellZPos, t);
                self.localScale(
                    engine::Vector3::Lerp(self.localScale(), engine::Vector3::one() * selectedCellScale, t));
            }
        } else {
            // Turns a cell that has left the centre back to its upright pose at five times the
            // spin rate, 125 degrees a second by default.
            self.rotation(engine::Quaternion::RotateTowards(self.rotation(), engine::Quaternion::identity(),
                                                            dt * rotationSpeed * 5));
            self.localScale(engine::Vector3::Lerp(self.localScale(), engine::Vector3::one(), t));
            p.y = engine::Mathf::Lerp(p.y, unSelectedCellsYPos, t);
            p.z = engine::Mathf::Lerp(p.z, 0, t);
            p.x = engine::Mathf::Lerp(p.x, c, t);
        }
        self.localPosition(p);
    }
}

int VoxelSelector::SortedPosition(int index) const {
    const auto found =
        std::find_if(cells.begin(), cells.end(), [&](const Cell& c) { return c.index == index; });
    // -1 also covers a character that got no cell; callers test for it before using the result.
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

void VoxelSelector::ShowLabel() {
    // selected counts from 0, so the first of four cells reads 1/4.
    if (curVoxelLabel)
        curVoxelLabel->text = std::to_string(selected + 1) + "/" + std::to_string(cells.size());
}

// Bypasses the blending in Update, which would show the cells sliding to their new columns after a
// wrap. Height and depth are kept, so those blends carry on undisturbed.
void VoxelSelector::PlaceAtColumns() {
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (!cells[i].transform) continue;
        const engine::Vector3 world = cells[i].transform->position();
        cells[i].transform->position(engine::Vector3(Column(i), world.y, world.z));
    }
}

float VoxelSelector::Column(int position) const {
    const float d = distanceBetweenCells;
    const float span = static_cast<float>(cells.size()) * d;
    // One shift by span is enough while posX stays near the range from min to 0. Four cells 2
    // apart have a span of 8: at posX 0, cell 3 at 6 is beyond 4 and moves to -2, just left of
    // cell 0, while cell 2 at exactly 4 stays.
    float c = d * static_cast<float>(position) + posX;
    if (c < -span / 2) {
        c += span;
    } else if (c > span / 2) {
        c -= span;
    }
    return c;
}

}  // namespace velmora
