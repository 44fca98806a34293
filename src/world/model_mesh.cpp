#include "world/model_mesh.h"

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/matrix4x4.h"
#include "engine/base/quaternion.h"

namespace velmora::world {

namespace {

using engine::Mesh;
using engine::Vector3;

/// The unit primitive and the scale that gives it an extent of one along every axis.
struct Unit {
    const Mesh* mesh;
    Vector3 scale;
};

/// The unit primitives at one roundness, made once each.
const Mesh& UnitMesh(Primitive primitive, int segments) {
    static std::map<std::pair<Primitive, int>, std::shared_ptr<Mesh>> made;
    std::shared_ptr<Mesh>& mesh = made[{primitive, segments}];
    if (!mesh) {
        switch (primitive) {
            case Primitive::Box:
                mesh = Mesh::Box();
                break;
            case Primitive::Sphere:
                mesh = Mesh::Sphere(segments);
                break;
            case Primitive::Cylinder:
                mesh = Mesh::Cylinder(segments);
                break;
            case Primitive::Cone:
                mesh = Mesh::Cone(segments);
                break;
            case Primitive::Capsule:
                mesh = Mesh::Capsule(segments);
                break;
            case Primitive::Wedge:
                mesh = Mesh::Wedge();
                break;
        }
    }
    return *mesh;
}

Unit UnitOf(Primitive primitive, int segments) {
    const Mesh* mesh = &UnitMesh(primitive, segments);
    const bool twoHigh = primitive == Primitive::Cylinder || primitive == Primitive::Capsule;
    return {mesh, twoHigh ? Vector3(1, 0.5f, 1) : Vector3::one()};  // those two are two units high
}

}  // namespace

std::shared_ptr<Mesh> BakeModel(const ModelData& model, std::string_view name, int roundSegments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::string(name);
    for (const ModelPart& part : model.parts) {
        Unit unit = UnitOf(part.primitive, roundSegments);
        engine::Matrix4x4 place = engine::Matrix4x4::TRS(
            part.position, engine::Quaternion::Euler(part.rotation), Vector3::Scale(part.size, unit.scale));
        mesh->Append(*unit.mesh, place, engine::Color32(part.color));
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> LoadModel(const std::string& assets, std::string_view name, int roundSegments) {
    std::string path = assets + "models/" + std::string(name) + ".model";
    std::ifstream file(path);
    if (!file) throw DataError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    ModelParseResult parsed = ParseModel(text.str(), path);
    if (!parsed.model) throw DataError(parsed.error);
    return BakeModel(*parsed.model, name, roundSegments);
}

void BakeWhenDrawn(Mesh& mesh, const std::string& assets, std::string_view name) {
    mesh.keepArrays = false;
    mesh.remake = [assets, name = std::string(name)](Mesh& into) {
        // The file was read as the scene was built; should it be gone since, the model is not drawn
        // rather than the frame stopping.
        std::shared_ptr<Mesh> baked;
        try {
            baked = LoadModel(assets, name);
        } catch (const DataError& error) {
            engine::Log::Error("{}", error.what());
            return;
        }
        // The arrays are moved in, not assigned: the mesh stays the revision the renderer is uploading.
        into.vertices = std::move(baked->vertices);
        into.normals = std::move(baked->normals);
        into.colors = std::move(baked->colors);
        into.uv = std::move(baked->uv);
        into.triangles = std::move(baked->triangles);
    };
    mesh.ReleaseArrays();
}

}  // namespace velmora::world
