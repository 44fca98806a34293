#pragma once
// The game's extension operations. Most are the library's: collections, values, transforms, physics and
// meshes. Of its own are BetweenCount, which counts only the elements strictly between the two positions,
// MoveOnAxis, FindComponent and torque steering of 2D bodies without a wrap of the angle.

#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game_utility/interface_utilily_types.h"
#include "utility/extensions/angle.h"
#include "utility/extensions/collection.h"
#include "utility/extensions/color_and_mask.h"
#include "utility/extensions/layout_and_camera.h"
#include "utility/extensions/mesh_and_texture.h"
#include "utility/extensions/physics.h"
#include "utility/extensions/ring.h"
#include "utility/extensions/text.h"
#include "utility/extensions/transform.h"
#include "utility/extensions/vector.h"

namespace velmora {

using Gadrin::Add;
using Gadrin::BetweenItems;
using Gadrin::LastItem;
using Gadrin::NextIndex;
using Gadrin::NextItem;
using Gadrin::PreviousIndex;
using Gadrin::PreviousItem;
using Gadrin::Random;
using Gadrin::RenameKey;
using Gadrin::Shuffle;

using Gadrin::Convert;
using Gadrin::Flip;
using Gadrin::GetInfo;
using Gadrin::Print;
using Gadrin::PrintAll;
using Gadrin::Randomize;
using Gadrin::Scale;
using Gadrin::SetAlpha;
using Gadrin::Shift;
using Gadrin::To180;
using Gadrin::To360;
using Gadrin::ToVector2Array;
using Gadrin::ToVector3Array;

using Gadrin::AddComponentIfNull;
using Gadrin::ContainsComponent;
using Gadrin::FindComponentInChild;
using Gadrin::GetAspect;
using Gadrin::GetBounds;
using Gadrin::GetChildren;
using Gadrin::GetMouse;
using Gadrin::GetSize;
using Gadrin::IsCloseToLocalPosition;
using Gadrin::IsCloseToPosition;
using Gadrin::IsCloseToScale;
using Gadrin::LookAtEuler;
using Gadrin::MoveTowards;
using Gadrin::MoveTowardsLocal;
using Gadrin::MoveWithOffset;
using Gadrin::MoveWithSmoothOffset;
using Gadrin::ScaleTowards;
using Gadrin::SetEulerZ;
using Gadrin::SetLocalEulerZ;
using Gadrin::SetLocalZ;
using Gadrin::SetScale;
using Gadrin::SetWorldZ;
using Gadrin::SmoothLocalMove;
using Gadrin::SmoothMove;
using Gadrin::SmoothScale;

using Gadrin::AddForceTowards;
using Gadrin::AddHingeJoint;
using Gadrin::AddNormalizedTorque;
using Gadrin::GetWorldAnchor;
using Gadrin::JoinAnchors;
using Gadrin::MoveAnchor;
using Gadrin::MoveConnectedAnchor;
/// The library's rebuild of a 2D hinge; its rebuild of a configurable joint is not offered here.
inline engine::HingeJoint2D& Reset(engine::HingeJoint2D& h) {
    return Gadrin::Reset(h);
}
using Gadrin::ResetConnectedAnchor;
using Gadrin::SetLimits;
using Gadrin::SetMotor;
using Gadrin::Slice;

using Gadrin::AddBone;
using Gadrin::AttachBones;
using Gadrin::Copy;
using Gadrin::DetachBones;
using Gadrin::FixBoneWeights;
using Gadrin::FlipNormal;
using Gadrin::FlipVertices;
using Gadrin::GetMesh;
using Gadrin::GetUVSize;
using Gadrin::IsBoneWeightsBroken;
using Gadrin::MakeTextureReadable;
using Gadrin::NormalizedWeight;
using Gadrin::RemoveBone;
using Gadrin::ResetUV;
using Gadrin::SetMesh;
using Gadrin::SetPivot;
using Gadrin::SetVertices;
using Gadrin::TextureSize;
using Gadrin::TextureSizeinPixels;

/// The world position with the axes of `axis` taken from `target`; written back in every case.
void MoveOnAxis(engine::Transform& t, engine::Vector3 target, Axis axis);

/// The first T on `g` or below it that `filter` accepts; nullptr when none does.
template <typename T>
T* FindComponent(const engine::SceneObject& g, const CoroutineCondition<T*>& filter) {
    for (T* component : g.GetComponentsInChildren<T>(true))
        if (filter(component)) return component;
    return nullptr;
}

/// Torque gain × (angle - rotation) - angular velocity, the angles as they are: no shortest way round.
void AddTorqueTowards(engine::Rigidbody2D& body, float angle, float gainConstant);
/// The same from the local Euler z of the body's object.
void AddTorqueTowardsLocal(engine::Rigidbody2D& body, float angle, float gainConstant);
/// Torque -|rotation - To180Angle(angle)| × clamp(direction, -1, 1) × gain - angular velocity.
void AddTorqueTowards(engine::Rigidbody2D& body, float angle, float gainConstant, int direction);

/// The number of elements strictly between `a` and `b` walking in the direction: every other element when
/// they are equal, 0 in a one-element collection, and 0 when the walk never meets `b`.
template <typename C>
int BetweenCount(const C& collection, int a, int b, bool clockwise) {
    auto steps = Gadrin::detail::StepsUntil(static_cast<int>(collection.size()), a, b, clockwise, [](int) {});
    return steps ? static_cast<int>(*steps - 1) : 0;
}

}  // namespace velmora
