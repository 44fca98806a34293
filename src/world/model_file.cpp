#include "world/model_file.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/base/quaternion.h"

namespace velmora {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

/// A comment is '#' followed by a space or the end of the line; "#E8553D" is a colour.
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
        if (at + 1 >= line.size() || line[at + 1] == ' ' || line[at + 1] == '\t' || line[at + 1] == '\r') {
            return line.substr(0, at);
        }
    }
    return line;
}

bool Number(std::string_view word, float& value) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

std::optional<Primitive> PrimitiveNamed(std::string_view word) {
    static const std::map<std::string_view, Primitive> kinds = {
        {"box", Primitive::Box},   {"sphere", Primitive::Sphere},   {"cylinder", Primitive::Cylinder},
        {"cone", Primitive::Cone}, {"capsule", Primitive::Capsule}, {"wedge", Primitive::Wedge},
    };
    auto found = kinds.find(word);
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

/// The part reflected across the plane through the origin whose normal is `axis` (0, 1, 2 for x, y, z). Every
/// primitive is symmetric across its own x, so the image is the part itself turned by S·R·Sx (S the
/// reflection, R the part's turn): a rotation. Across x that reverses the turns about y and z; across y or z
/// it is that same turn followed by a half turn about z or y. Merely flipping angles would leave a cone's tip
/// or a wedge's slope facing the wrong way across y or z.
ModelPart Mirrored(ModelPart part, int axis) {
    part.position[axis] = -part.position[axis];
    part.rotation.y = -part.rotation.y;
    part.rotation.z = -part.rotation.z;
    if (axis == 0) return part;
    engine::Vector3 halfTurn = axis == 1 ? engine::Vector3::forward() : engine::Vector3::up();
    engine::Quaternion turned =
        engine::Quaternion::AngleAxis(180, halfTurn) * engine::Quaternion::Euler(part.rotation);
    part.rotation = turned.eulerAngles();
    return part;
}

}  // namespace

ModelParseResult ParseModel(std::string_view text, std::string_view sourceName) {
    std::map<std::string, engine::Color, std::less<>> palette;
    ModelData model;
    int lineNumber = 0;
    auto fail = [&](const std::string& what) {
        std::ostringstream message;
        message << sourceName << ":" << lineNumber << ": " << what;
        return ModelParseResult{std::nullopt, message.str()};
    };

    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        line = WithoutComment(line);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        if (words[0] == "colour") {
            engine::Color color;
            if (words.size() != 3) return fail("a colour line is: colour NAME #RRGGBB");
            std::string value(words[2]);
            if (!engine::Color::TryParseHtml(value.c_str(), color)) return fail("bad colour " + value);
            palette[std::string(words[1])] = color;
            continue;
        }
        std::optional<Primitive> primitive = PrimitiveNamed(words[0]);
        if (!primitive) return fail("unknown primitive '" + std::string(words[0]) + "'");
        if (words.size() < 2) return fail("a primitive needs a colour");
        auto colour = palette.find(words[1]);
        if (colour == palette.end())
            return fail("colour '" + std::string(words[1]) + "' is not defined above");

        ModelPart part;
        part.primitive = *primitive;
        part.color = colour->second;
        part.colorName = std::string(words[1]);
        std::vector<char> mirrors;
        for (std::size_t i = 2; i < words.size();) {
            std::string_view key = words[i++];
            if (key == "mirror") {
                if (i >= words.size() || words[i].size() != 1 ||
                    std::string_view("xyz").find(words[i][0]) == std::string_view::npos)
                    return fail("mirror takes x, y or z");
                mirrors.push_back(words[i++][0]);
                continue;
            }
            engine::Vector3* target = key == "pos"    ? &part.position
                                      : key == "size" ? &part.size
                                      : key == "rot"  ? &part.rotation
                                                      : nullptr;
            if (target == nullptr) return fail("unknown word '" + std::string(key) + "'");
            if (i + 3 > words.size()) return fail(std::string(key) + " takes three numbers");
            for (int axis = 0; axis < 3; ++axis) {
                float value = 0;
                if (!Number(words[i++], value)) return fail(std::string(key) + " takes three numbers");
                (*target)[axis] = value;
            }
        }
        if (part.size.x <= 0 || part.size.y <= 0 || part.size.z <= 0) return fail("sizes must be above 0");
        model.parts.push_back(part);
        for (char axis : mirrors) model.parts.push_back(Mirrored(part, axis - 'x'));
        if (start > text.size()) break;
    }
    if (model.parts.empty()) return fail("the model has no primitives");
    return {std::move(model), {}};
}

}  // namespace velmora
