#pragma once
// The player's whole progress, one record for the process.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// The save record. It is stored as one compact JSON object whose keys are the field names in this order;
/// a key that is missing leaves its field at the fresh value given here. Every part of the game changes it
/// in place through SaveManager::LoadedSave(); only a few fixed moments write it to disk.
struct GameSave {
    /// Progress of one character. An entry is made the first time the character is looked up.
    struct CharacterData {
        std::string productID;  ///< the character's identity
        int adsWatched = 0;     ///< rewarded videos watched towards unlocking it
        bool unlocked = false;

        template <class V>
        void Fields(V& v) {
            v("productID", productID);
            v("adsWatched", adsWatched);
            v("unlocked", unlocked);
        }
    };

    /// A date and time as a UTC file time: 100-nanosecond intervals since 1601-01-01 00:00 UTC. No stored
    /// field has this type.
    struct JsonDateTime {
        std::int64_t value = 0;

        JsonDateTime() = default;
        JsonDateTime(std::chrono::system_clock::time_point time);  // NOLINT: converts both ways on purpose
        operator std::chrono::system_clock::time_point() const;    // NOLINT
    };

    int bestRescuedAircraftCount = 0;  ///< the highest score at the end of any run
    int score = 0;  ///< one per landing; back to 0 when a run fails or is abandoned, kept over won stages
    int coins = 0;
    bool initialTutorialSeen = false;
    bool rated = false;  ///< the player chose to rate from the game-over screen (not the "rated" preference)
    bool useOneTouchControls = false;  ///< only the start menu's controls button shows it
    bool musicOn = true;               ///< the aircraft engine sounds; there is no music track
    bool soundOn = true;               ///< sound effects
    bool hapticOn = true;
    int bootupCount = 0;  ///< launches of the game
    int stageIndex = 0;
    int levelIndex = 0;          ///< equals the stage's number of levels while the boss level is current
    int totalSession = 0;        ///< runs ended in this launch, copied in whenever a run ends
    std::string lastTimePlayed;  ///< local time of the last daily reward or streak reset, as text
    int daysPlayedInARow = 0;    ///< the daily-reward streak: the day of the last reward
    int rewardShowCount = 0;     ///< hours after a reward at which the popup reminds
    bool day2Reward = true;      ///< true until the day-3 gift character has been given
    bool day6Reward = true;      ///< true until the day-7 gift character has been given
    int groundMatIndex = 0;      ///< the current ground theme
    std::string selectedCharacterID;
    std::vector<CharacterData> characterData;  ///< one entry per character looked up, in that order

    template <class V>
    void Fields(V& v) {
        v("bestRescuedAircraftCount", bestRescuedAircraftCount);
        v("score", score);
        v("coins", coins);
        v("initialTutorialSeen", initialTutorialSeen);
        v("rated", rated);
        v("useOneTouchControls", useOneTouchControls);
        v("musicOn", musicOn);
        v("soundOn", soundOn);
        v("hapticOn", hapticOn);
        v("bootupCount", bootupCount);
        v("stageIndex", stageIndex);
        v("levelIndex", levelIndex);
        v("totalSession", totalSession);
        v("lastTimePlayed", lastTimePlayed);
        v("daysPlayedInARow", daysPlayedInARow);
        v("rewardShowCount", rewardShowCount);
        v("day2Reward", day2Reward);
        v("day6Reward", day6Reward);
        v("groundMatIndex", groundMatIndex);
        v("selectedCharacterID", selectedCharacterID);
        v("characterData", characterData);
    }
};

}  // namespace velmora
