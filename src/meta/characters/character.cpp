/*
 * Copies the unlock and hidden flags to and from Data, and hands out the model and preview as
 * plain pointers.
 */
#include "meta/characters/character.h"

#include "engine/scene/scene_object.h"
#include "meta/characters/character_model.h"

namespace velmora {

void Character::Load(const Data& data) {
    unlocked = data.unlocked ? true : defaultCharacter;
    hidden = data.hidden;
}

// Fills the caller's data and also returns a copy.
Character::Data Character::Save(Data& data) const {
    data.unlocked = unlocked;
    data.hidden = hidden;
    return data;
}

CharacterModel* Character::Model() const {
    return model.get();
}

engine::SceneObject* Character::Preview() const {
    return preview.get();
}

}  // namespace velmora
