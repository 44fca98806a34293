#pragma once
// Draws a mesh where its object stands, with a material. Renderers that share a mesh draw together in one
// call; castShadows and receiveShadows switch the ground shadow per renderer.

#include <memory>

#include "engine/base/bounds.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/tint.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer : public Component, public Tintable {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Stays where it is, as it is, for long stretches (the ground, scenery): a camera over the whole screen
    /// keeps the picture of such renderers (opaque ones that receive shadows) and draws it back while
    /// nothing in it changes. Anything may still change; the picture is then drawn anew.
    bool still = false;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}
    /// A copy that had its own material gets its own copy of it too.
    MeshRenderer(const MeshRenderer& other);

    /// This renderer's own material, copied from the shared one at the first call (and set as shared).
    Material& material();
    /// This renderer's own mesh, copied from `mesh` at the first call (and set as `mesh`): until then the
    /// copies made from one template share theirs, and changing it would change them all. A renderer
    /// without a mesh gets an empty one.
    Mesh& ownMesh();
    /// Makes `value` this renderer's own mesh as it is, without a copy.
    void ownMesh(std::shared_ptr<Mesh> value);
    /// The mesh's bounds in world space.
    Bounds bounds() const;

    Color tint() const override;
    void tint(Color value) override { material().color = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _ownsMaterial = false;
    std::weak_ptr<Mesh> _ownMesh;  ///< the mesh that ownMesh() made or was given
};

}  // namespace engine
