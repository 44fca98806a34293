#include "engine/scene/component_types.h"

#include <string>
#include <unordered_map>

#include "engine/scene/loop.h"

namespace engine::ComponentTypes {

namespace {

struct Registry {
    std::unordered_map<std::string, const ComponentInfo*> byName;
    bool hooked = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

/// After the last "::" that is not inside template arguments.
std::string_view ShortName(std::string_view full) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace

const ComponentInfo* Find(std::string_view name) {
    auto& byName = registry().byName;
    auto found = byName.find(std::string(name));
    return found != byName.end() ? found->second : nullptr;
}

void detail::Record(const ComponentInfo& info) {
    Registry& r = registry();
    if (!r.hooked) {
        r.hooked = true;
        Loop::AtShutdown([] { registry().byName.clear(); });
    }
    std::string_view full = info.name;
    r.byName.try_emplace(std::string(full), &info);
    r.byName.try_emplace(std::string(ShortName(full)), &info);
}

}  // namespace engine::ComponentTypes
