// Poses and steps: taking in placements from outside, kinematic moves, the step itself, and showing the
// poses in the transforms, interpolated between steps.

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Pose2D Lerp(const Pose2D& a, const Pose2D& b, float t) {
    return {Vector2::LerpUnclamped(a.position, b.position, t), a.angle + (b.angle - a.angle) * t};
}

Pose2D PoseOf(const b2Body& body) {
    return {FromBox2D(body.GetPosition()), body.GetAngle()};
}

bool Moves(const BodyRecord2D& body) {
    return body.body->GetType() != b2_staticBody;
}

}  // namespace

bool World2D::Sync(BodyRecord2D& record, bool snap) {
    const Transform& transform = record.rigidbody->transform();
    std::uint64_t stamp = PlacementStamp2D(transform, nullptr);
    if (stamp == record.stamp) return false;
    Pose2D pose = PoseOf(transform);
    if (!std::isfinite(pose.position.x) || !std::isfinite(pose.position.y) || !std::isfinite(pose.angle)) {
        Log::Error("{}: placed at a point that is not a finite number; its 2D body stays where it was",
                   record.rigidbody->object().name);
        Write(record, record.current);
        return false;
    }
    // The transform reads its angle within one turn; keep the body's count of turns.
    pose.angle = NearestTurn(pose.angle, record.current.angle);
    record.body->SetTransform(ToBox2D(pose.position), pose.angle);
    record.body->SetAwake(true);
    record.current = record.shown = pose;
    if (snap) record.previous = pose;
    record.stamp = stamp;
    record.freezeDirty = true;
    Touch();
    return true;
}

void World2D::Place(BodyRecord2D& record, const Pose2D& pose, bool snap) {
    Sync(record, snap);
    record.body->SetTransform(ToBox2D(pose.position), pose.angle);
    record.body->SetAwake(true);
    record.current = pose;
    if (snap) record.previous = pose;
    record.freezeDirty = true;
    Touch();
    Write(record, pose);
}

void World2D::Write(BodyRecord2D& record, const Pose2D& pose) {
    Transform& transform = record.rigidbody->transform();
    Vector3 position = transform.position();
    Quaternion rotation = transform.rotation();
    float degrees = pose.angle * Mathf::Rad2Deg;
    // Only the turn about z belongs to the plane; a tilt about x or y is kept.
    bool tilted = std::abs(rotation.x) > 1e-6f || std::abs(rotation.y) > 1e-6f;
    Vector3 euler = tilted ? rotation.eulerAngles() : Vector3();
    transform.SetPositionAndRotation({pose.position.x, pose.position.y, position.z},
                                     Quaternion::Euler(euler.x, euler.y, degrees));
    record.shown = pose;
    record.stamp = PlacementStamp2D(transform, nullptr);
}

void World2D::BeginFrame() {
    // The frame's step callbacks read the physics poses, unless the game placed the body since.
    for (auto& body : _bodies) {
        if (!Sync(*body, true) && !(body->shown == body->current)) Write(*body, body->current);
    }
}

void World2D::AfterSteps(float alpha) {
    for (auto& body : _bodies) {
        if (Sync(*body, true) || !Moves(*body)) continue;
        Pose2D shown = Lerp(body->previous, body->current, alpha);
        if (!(shown == body->shown)) Write(*body, shown);
    }
}

void World2D::PrepareMoves(BodyRecord2D& record, float dt) {
    if (!record.movePosition && !record.moveRotation) return;
    if (!Moves(record)) {
        record.movePosition.reset();
        record.moveRotation.reset();
        return;
    }
    b2Body& body = *record.body;
    record.heldVelocity = body.GetLinearVelocity();
    record.heldAngularVelocity = body.GetAngularVelocity();
    // The velocity that lands the body on the target at the end of the step.
    if (record.movePosition)
        body.SetLinearVelocity(ToBox2D((*record.movePosition - record.current.position) / dt));
    if (record.moveRotation) body.SetAngularVelocity((*record.moveRotation - record.current.angle) / dt);
    body.SetAwake(true);
}

void World2D::FinishMoves(BodyRecord2D& record) {
    if (!record.movePosition && !record.moveRotation) return;
    b2Body& body = *record.body;
    if (record.movePosition) body.SetLinearVelocity(record.heldVelocity);
    if (record.moveRotation) body.SetAngularVelocity(record.heldAngularVelocity);
    if (body.GetType() == b2_kinematicBody) {
        // Nothing pushes back on a kinematic body: put it exactly where it was sent.
        b2Vec2 position = record.movePosition ? ToBox2D(*record.movePosition) : body.GetPosition();
        float angle = record.moveRotation ? *record.moveRotation : body.GetAngle();
        body.SetTransform(position, angle);
    }
    record.movePosition.reset();
    record.moveRotation.reset();
}

void World2D::Step(float dt) {
    CheckPlacements(false);
    EnsureStructure(true);
    for (auto& body : _bodies) {
        body->previous = body->current;
        PrepareMoves(*body, dt);
    }
    TuneSprings();
    _stepping = true;
    _world->Step(dt, kVelocityIterations, kPositionIterations);
    _stepping = false;
    for (auto& body : _bodies) {
        FinishMoves(*body);
        body->current = PoseOf(*body->body);
        if (Moves(*body) && !(body->current == body->shown)) Write(*body, body->current);
    }
    std::vector<Began> began = std::move(_began);
    _began.clear();
    Dispatch(began);
}

}  // namespace engine::detail
