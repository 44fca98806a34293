#include "world/model_mesh.h"

#include <fstream>
#include <sstream>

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

Unit UnitOf(Primitive primitive) {
    static const std::shared_ptr<Mesh> box = Mesh::Box(), sphere = Mesh::Sphere(16),
                                       cylinder = Mesh::Cylinder(16), cone = Mesh::Cone(16),
                                       capsule = Mesh::Capsule(16), wedge = Mesh::Wedge();
    switch (primitive) {
        case Primitive::Box:
            return {box.get(), Vector3::one()};
        case Primitive::Sphere:
            return {sphere.get(), Vector3::one()};
        case Primitive::Cylinder:
            return {cylinder.get(), {1, 0.5f, 1}};  // two units high
        case Primitive::Cone:
            return {cone.get(), Vector3::one()};
        case Primitive::Capsule:
            return {capsule.get(), {1, 0.5f, 1}};  // two units high
        case Primitive::Wedge:
            return {wedge.get(), Vector3::one()};
    }
    return {box.get(), Vector3::one()};
}

}  // namespace

std::shared_ptr<Mesh> BakeModel(const ModelData& model, std::string_view name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::string(name);
    for (const ModelPart& part : model.parts) {
        Unit unit = UnitOf(part.primitive);
        engine::Matrix4x4 place = engine::Matrix4x4::TRS(
            part.position, engine::Quaternion::Euler(part.rotation), Vector3::Scale(part.size, unit.scale));
        mesh->Append(*unit.mesh, place, engine::Color32(part.color));
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> LoadModel(const std::string& assets, std::string_view name) {
    std::string path = assets + "models/" + std::string(name) + ".model";
    std::ifstream file(path);
    if (!file) throw DataError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    ModelParseResult parsed = ParseModel(text.str(), path);
    if (!parsed.model) throw DataError(parsed.error);
    return BakeModel(*parsed.model, name);
}

}  // namespace velmora::world
