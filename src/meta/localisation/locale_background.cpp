/*
 * Chooses at start between the English look and the localised one: a background picks its sprite,
 * and a language selection shows its first child in place of its own image. Both ask once, so a
 * later SwitchLang changes neither.
 */
#include "meta/localisation/locale_background.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "meta/localisation/local.h"

namespace velmora {

namespace {

bool DeviceIsEnglish() {
    const Local* service = Local::main.get();
    // Until a Local has run Init, the English look is used.
    if (service == nullptr) return true;
    return service->GetSystemLanguage() == Local::Language::en;
}

}  // namespace

void LocaleBackground::Start() {
    if (auto* image = GetComponent<engine::Image>()) image->sprite(DeviceIsEnglish() ? defaultBg : localeBg);
}

void LangSelection::Start() {
    engine::Transform& self = transform();
    if (self.childCount() == 0) return;
    engine::SceneObject& firstChild = self.GetChild(0).object();
    if (DeviceIsEnglish()) {
        firstChild.SetActive(false);
        return;
    }
    if (auto* image = GetComponent<engine::Image>()) image->enabled(false);
    firstChild.SetActive(true);
}

}  // namespace velmora
