#include "world/model_file.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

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
        for (char axis : mirrors) {
            // Reflect across the plane: the position's coordinate flips, and the turns about the other two
            // axes.
            ModelPart copy = part;
            int a = axis - 'x';
            copy.position[a] = -copy.position[a];
            for (int other = 0; other < 3; ++other) {
                if (other != a) copy.rotation[other] = -copy.rotation[other];
            }
            model.parts.push_back(copy);
        }
        if (start > text.size()) break;
    }
    if (model.parts.empty()) return fail("the model has no primitives");
    return {std::move(model), {}};
}

}  // namespace velmora
