/*
 * Two name tables with different lifetimes share one pair of helpers, Add to write and In to read.
 * Know fills the table that lasts for the process, Record the one that a shutdown empties. The
 * tables hold pointers to the caller's ComponentInfo, so that object must outlive its entries.
 */
#include "engine/scene/component_types.h"

#include <string>
#include <unordered_map>

#include "engine/scene/loop.h"

namespace engine::ComponentTypes {

namespace {

using Names = std::unordered_map<std::string, const ComponentInfo*>;

struct Registry {
    Names byName;
    bool hooked = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

/// Filled before main and kept for the process: the types do not change between boots.
Names& program() {
    static Names names;
    return names;
}

/// After the last "::" that is not inside template arguments.
std::string_view ShortName(std::string_view full) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        // In "a::B<c::D>" the first "::" moves start to 3; the inner one is met at depth 1 and
        // ignored, which leaves "B<c::D>".
        if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

void Add(Names& names, const ComponentInfo& info) {
    std::string_view full = info.name;
    // try_emplace leaves an existing key alone, so recording a type again changes nothing and a
    // short name stays with its first owner.
    names.try_emplace(std::string(full), &info);
    names.try_emplace(std::string(ShortName(full)), &info);
}

const ComponentInfo* In(const Names& names, std::string_view name) {
    auto found = names.find(std::string(name));
    return found != names.end() ? found->second : nullptr;
}

}  // namespace

const ComponentInfo* Find(std::string_view name) {
    return In(registry().byName, name);
}

const ComponentInfo* FindInProgram(std::string_view name) {
    return In(program(), name);
}

bool detail::Know(const ComponentInfo& info) {
    Add(program(), info);
    return true;
}

void detail::Record(const ComponentInfo& info) {
    Registry& r = registry();
    // Loop keeps its hooks across boots, so one registration covers every later shutdown.
    if (!r.hooked) {
        r.hooked = true;
        Loop::AtShutdown([] { registry().byName.clear(); });
    }
    Add(r.byName, info);
}

}  // namespace engine::ComponentTypes
