/*
 * Turns two JSON files into a stage list and a checked string table, throwing DataError at the
 * first problem. Both loaders take the same path: read the whole text, parse it while listening to
 * the log for the reason of a failure, then check the shape of the result. Paths are joined by
 * plain concatenation, so `assets` must already end in its separator.
 */
#include "world/data_file.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

#include "engine/base/file.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "meta/services/remote_stage.h"
#include "world/model_mesh.h"

namespace velmora::world {

namespace {

constexpr std::string_view kStagesFile = "stages.json";
constexpr std::string_view kStringsFile = "strings.json";

[[noreturn]] void Fault(const std::string& assets, std::string_view name, std::string_view what) {
    throw DataError(fmt::format("{}{}: {}", assets, name, what));
}

}  // namespace

std::string FirstErrorOf(const std::function<void()>& parse) {
    std::optional<std::string> fault;
    const int sink = engine::Log::AddSink([&fault](engine::LogLevel level, std::string_view line) {
        // Later errors are ignored, as they often follow from the first. The line is copied
        // because a string_view does not own its text.
        if (level == engine::LogLevel::Error && !fault) fault = std::string(line);
    });
    parse();
    engine::Log::RemoveSink(sink);
    return fault.value_or("not valid");
}

std::string ReadDataFile(const std::string& assets, std::string_view name) {
    std::optional<std::string> text = engine::ReadFile(assets + std::string(name));
    if (!text) Fault(assets, name, "cannot be read");
    // The move is needed: `*text` is not a plain local name, so returning it alone would copy the
    // whole file.
    return std::move(*text);
}

std::deque<Stage> LoadStages(const std::string& assets) {
    const std::string text = ReadDataFile(assets, kStagesFile);
    std::optional<engine::json::Value> value;
    const std::string notJson = FirstErrorOf([&] { value = engine::json::Parse(text, kStagesFile); });
    if (!value) Fault(assets, kStagesFile, notJson);
    // The remote stage document's own rules, so that the file holds nothing a server could not send.
    std::string fault;
    std::optional<RemoteStage> document = RemoteStage::Read(*value, fault);
    if (!document) Fault(assets, kStagesFile, fault);
    if (document->stages.empty()) Fault(assets, kStagesFile, "has no stages");
    return {document->stages.begin(), document->stages.end()};
}

std::string LoadStringTable(const std::string& assets) {
    std::string text = ReadDataFile(assets, kStringsFile);
    std::optional<engine::json::Value> table;
    const std::string fault = FirstErrorOf([&] { table = engine::json::Parse(text, kStringsFile); });
    if (!table) Fault(assets, kStringsFile, fault);
    // The order matters: the key is looked up only once the value is known to be an object.
    if (!table->is_object() || !table->contains("list") || !table->at("list").is_array())
        Fault(assets, kStringsFile, "is not an object with a \"list\" of entries");
    // The parsed table served only for the check and is dropped; single entries are not examined
    // here.
    return text;
}

}  // namespace velmora::world
