// The flights' half of the merge, apart from the stages' so that what reads only stages needs nothing of
// the characters.

#include "meta/services/remote_stage.h"

#include <algorithm>

#include "meta/services/ad_http_service.h"

namespace velmora {

namespace {

// Overwrites each tuning field, not only those the document spelled out: a flight that gives just
// speedMultiplier 1.5 also sets extraTagCount back to 0 and untagEnabled to false, the values of a
// new RemoteFlight.
void Retune(Character& local, const RemoteFlight& remote) {
    local.speedMultiplier = remote.speedMultiplier;
    local.extraTagCount = remote.extraTagCount;
    local.extraTagOnlyHelicopters = remote.extraTagOnlyHelicopters;
    local.extraTagOnlyBigPlanes = remote.extraTagOnlyBigPlanes;
    local.extraTagOnlySmallPlanes = remote.extraTagOnlySmallPlanes;
    local.unlockFromStage = remote.unlockFromStage;
    local.untagEnabled = remote.untagEnabled;
    local.defaultCharacter = remote.defaultCharacter;
}

std::string RenamedProduct(std::string id) {
    const std::string_view from = AdHTTPService::kOldProductPrefix;
    const std::string_view to = AdHTTPService::kProductPrefix;
    // Replaces each occurrence, wherever it stands in the identifier. The search resumes behind
    // the inserted text, so a new prefix that contained the old one could not be matched again and
    // loop forever.
    for (std::size_t at = id.find(from); at != std::string::npos; at = id.find(from, at + to.size()))
        id.replace(at, from.size(), to);
    return id;
}

}  // namespace

void RemoteStage::MergeFlights(std::vector<Character>& localCharacters) const {
    for (const RemoteFlight& remote : flights) {
        if (remote.productID.empty()) continue;
        const std::string id = RenamedProduct(remote.productID);
        // An identifier no local character has is skipped, so flights never add characters. When
        // two flights name the same one, the later wins.
        auto local = std::find_if(localCharacters.begin(), localCharacters.end(),
                                  [&](const Character& character) { return character.productID == id; });
        if (local != localCharacters.end()) Retune(*local, remote);
    }
}

}  // namespace velmora
