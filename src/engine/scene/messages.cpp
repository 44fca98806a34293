/*
 * Maps a message name to its receivers, at most one per type, and delivers a message to one
 * component through the first receiver that accepts it. The closure made by Register checks the
 * component's type and the arguments; Send only decides the order of asking.
 */
#include "engine/scene/messages.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine::Messages::detail {

namespace {

struct Receiver {
    const std::type_info* type;
    Call call;
};

std::unordered_map<std::string, std::vector<Receiver>>& receivers() {
    static std::unordered_map<std::string, std::vector<Receiver>> map;
    return map;
}

}  // namespace

void Add(std::string_view message, const std::type_info& type, Call call) {
    auto& list = receivers()[std::string(message)];
    for (Receiver& receiver : list) {
        if (*receiver.type == type) {
            // Replaced in place, so the type keeps its position in the order that Send follows.
            receiver.call = std::move(call);
            return;
        }
    }
    list.push_back({&type, std::move(call)});
}

void Send(Component& component, std::string_view message, const std::type_info& arguments, void* tuple) {
    auto found = receivers().find(std::string(message));
    if (found == receivers().end()) return;
    // The most derived receiver answers: one registered for the component's own type before its base's.
    for (Receiver& receiver : found->second) {
        // A receiver with other arguments also returns true after logging, so no base's receiver
        // is tried instead.
        if (*receiver.type == typeid(component) && receiver.call(component, arguments, tuple)) return;
    }
    // Reached when the exact type has no receiver: the rest are asked in order of registration,
    // and the first whose type fits ends the search.
    for (Receiver& receiver : found->second) {
        if (receiver.call(component, arguments, tuple)) return;
    }
}

void Mismatch(Component& component, std::string_view message) {
    Log::Error("{}: {} receives \"{}\" with other arguments than were sent", component.object().name,
               component.info().name, message);
}

}  // namespace engine::Messages::detail
