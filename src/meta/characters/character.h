#pragma once
// A playable character, and how the carousel sees one.

#include <string>

#include "core/engine_types.h"
#include "engine/scene/ref.h"

namespace velmora {

class CharacterModel;

/// What the carousel reads of a character.
class VoxelObject {
public:
    virtual ~VoxelObject() = default;
    virtual CharacterModel* Model() const = 0;
    virtual engine::SceneObject* Preview() const = 0;
    virtual engine::Material* LockedMat() const = 0;
    virtual int Order() const = 0;
    virtual bool Unlocked() const = 0;
    virtual bool Hidden() const = 0;
    virtual const std::string& ProductID() const = 0;
};

/// One playable craft: its model and carousel preview, its ways to unlock (coins, videos, a daily-reward
/// day) and the tuning it gives the player's craft. The list is scene data; remote stage data retunes some
/// fields (with these names as keys). Its unlock state is kept in the save's characterData.
struct Character : VoxelObject {
    /// Unlock state in another form; nothing uses it.
    struct Data {
        bool unlocked = false;
        bool hidden = false;
    };

    std::string name;                   ///< written to the log when a video is asked for it
    bool defaultCharacter = false;      ///< the fallback when the saved selection names no character
    engine::Ref<CharacterModel> model;  ///< the template, replaced by its own instance when the manager wakes
    engine::Ref<engine::SceneObject> preview;  ///< template of its carousel cell
    engine::Material* lockedMat = nullptr;     ///< handed to the carousel, which never applies it
    std::string productID;                     ///< the identity everywhere
    int index = 0;                             ///< what the character menu selects by; unique
    int order = 0;                             ///< the carousel's sort key, ascending
    bool canBuyForCoin = false;
    int coinPrice = 0;
    bool canUnlockWithAds = false;
    int adWatchPrice = 0;  ///< videos that unlock it
    bool unlocked = false;
    bool hidden = false;        ///< in the carousel, but not playable
    float speedMultiplier = 1;  ///< on the craft's speed
    int extraTagCount = 0;      ///< tagged aircraft it may already carry and still tag another
    bool extraTagOnlyHelicopters = false;
    bool extraTagOnlyBigPlanes = false;
    bool extraTagOnlySmallPlanes = false;
    int unlockFromStage = 0;    ///< retuned from remote data; nothing reads it
    bool untagEnabled = false;  ///< the downward swipe releases tagged aircraft
    bool bonus = false;         ///< a daily-reward gift
    int bonusDay = 0;

    /// unlocked = data.unlocked or defaultCharacter; hidden copied.
    void Load(const Data& data);
    Data Save(Data& data) const;

    CharacterModel* Model() const override;
    engine::SceneObject* Preview() const override;
    engine::Material* LockedMat() const override { return lockedMat; }
    int Order() const override { return order; }
    bool Unlocked() const override { return unlocked; }
    void Unlocked(bool value) { unlocked = value; }
    bool Hidden() const override { return hidden; }
    const std::string& ProductID() const override { return productID; }

    /// The plain fields, as the remote document names them; the model, preview and material are scene data.
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("defaultCharacter", defaultCharacter);
        v("productID", productID);
        v("index", index);
        v("order", order);
        v("canBuyForCoin", canBuyForCoin);
        v("coinPrice", coinPrice);
        v("canUnlockWithAds", canUnlockWithAds);
        v("adWatchPrice", adWatchPrice);
        v("unlocked", unlocked);
        v("hidden", hidden);
        v("speedMultiplier", speedMultiplier);
        v("extraTagCount", extraTagCount);
        v("extraTagOnlyHelicopters", extraTagOnlyHelicopters);
        v("extraTagOnlyBigPlanes", extraTagOnlyBigPlanes);
        v("extraTagOnlySmallPlanes", extraTagOnlySmallPlanes);
        v("unlockFromStage", unlockFromStage);
        v("untagEnabled", untagEnabled);
        v("bonus", bonus);
        v("bonusDay", bonusDay);
    }
};

}  // namespace velmora
