/*
 * Keeps track of which mesh and material a renderer shares and which are its own, and gives its
 * bounds in world space. Copies are made late, when material() or ownMesh() is first called, and a
 * copied renderer duplicates just what its source owned. Enabling and disabling add it to and take
 * it from the renderers list.
 */
#include "engine/graphics/mesh_renderer.h"

#include <cmath>

#include "engine/graphics/detail/registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other),
      mesh(other.mesh),
      sharedMaterial(other.sharedMaterial),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      still(other.still) {
    if (other._ownsMaterial && sharedMaterial) {
        sharedMaterial = std::make_shared<Material>(*sharedMaterial);
        _ownsMaterial = true;
    }
    // Comparing with the weak pointer tells whether the mesh is still the owned one; a mesh
    // assigned later from outside counts as shared.
    if (mesh && other._ownMesh.lock() == mesh) ownMesh(std::make_shared<Mesh>(*mesh));
}

Material& MeshRenderer::material() {
    if (!_ownsMaterial) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return *sharedMaterial;
}

Mesh& MeshRenderer::ownMesh() {
    if (!mesh || _ownMesh.lock() != mesh)
        ownMesh(mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>());
    return *mesh;
}

void MeshRenderer::ownMesh(std::shared_ptr<Mesh> value) {
    mesh = std::move(value);
    _ownMesh = mesh;
}

Color MeshRenderer::tint() const {
    return sharedMaterial ? sharedMaterial->color : Color::white();
}

Bounds MeshRenderer::bounds() const {
    // Without a mesh the bounds are a point at the object's position.
    if (!mesh) return Bounds(transform().position(), Vector3::zero());
    const Matrix4x4& m = transform().localToWorldMatrix();
    Vector3 centre = m.MultiplyPoint3x4(mesh->bounds.center);
    Vector3 e = mesh->bounds.extents;
    // The extents of a box turned by the matrix: each world axis sums the absolute local contributions.
    Vector3 extents;
    // Extents of (1, 2, 1) turned 90 degrees about z become (2, 1, 1).
    for (int row = 0; row < 3; ++row) {
        extents[row] =
            std::fabs(m.m[0][row]) * e.x + std::fabs(m.m[1][row]) * e.y + std::fabs(m.m[2][row]) * e.z;
    }
    return Bounds(centre, extents * 2.0f);
}

void MeshRenderer::OnEnable() {
    detail::graphics().renderers.Add(this);
}

void MeshRenderer::OnDisable() {
    detail::graphics().renderers.Remove(this);
}

}  // namespace engine
