#pragma once
// A text document held in the asset store, such as the string table: the builder of the scene reads the
// file and adds it; its readers parse it when they need it.

#include <string>
#include <utility>

#include "engine/scene/assets.h"

namespace engine {

class TextAsset : public Asset {
public:
    std::string text;

    TextAsset() = default;
    explicit TextAsset(std::string value) : text(std::move(value)) {}
};

}  // namespace engine
