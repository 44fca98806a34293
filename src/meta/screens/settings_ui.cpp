/*
 * Connects the settings panel's switches to AudioManager. Init finds the controls by child name
 * and attaches the listeners, Show copies the current state into the switches, and each flip is
 * passed on at once. Init therefore has to run before Show.
 */
#include "meta/screens/settings_ui.h"

#include "core/effects/audio_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "meta/screens/child_component.h"
#include "meta/screens/rhomb_button.h"
#include "widgets/toggle.h"

namespace velmora {

void SettingsUI::Init() {
    // The panel is inactive from here on, so the lookups below have to reach children of an
    // inactive object.
    Hide();
    musicToggle = ChildComponent<Morvane::MVNToggle>(transform(), kMusicToggle);
    soundToggle = ChildComponent<Morvane::MVNToggle>(transform(), kSoundToggle);
    hapticToggle = ChildComponent<Morvane::MVNToggle>(transform(), kHapticToggle);
    closeBtn = ChildComponent<RhombButton>(transform(), kCloseButton);
    if (musicToggle) musicToggle->onToggleChange().AddListener(this, &SettingsUI::OnMusicToggle);
    if (soundToggle) soundToggle->onToggleChange().AddListener(this, &SettingsUI::OnSoundToggle);
    if (hapticToggle) hapticToggle->onToggleChange().AddListener(this, &SettingsUI::OnHapticToggle);
    if (closeBtn) closeBtn->AddListener(this, &SettingsUI::OnCloseClick);
}

void SettingsUI::Show() {
    object().SetActive(true);
    // The cast gives null when the object has no interface rectangle; the panel then opens where
    // it stands.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->anchoredPosition({0, 0});
    // A switch set from code reports only a change, so showing writes nothing new into the save.
    musicToggle->isOn(AudioManager::IsMusicOn());
    soundToggle->isOn(AudioManager::IsEffectsOn());
    hapticToggle->isOn(AudioManager::IsHapticOn());
}

void SettingsUI::Hide() {
    object().SetActive(false);
}

void SettingsUI::OnCloseClick() {
    // Closing has nothing to apply, because each switch has already handed over its state.
    Hide();
}

void SettingsUI::OnMusicToggle(bool on) {
    AudioManager::ToggleMusic(on);
    // Only switching off needs this extra call; switching on goes through ToggleMusic alone.
    if (!on) AudioManager::MuteMusic(true);
}

void SettingsUI::OnSoundToggle(bool on) {
    AudioManager::ToggleEffects(on);
}

void SettingsUI::OnHapticToggle(bool on) {
    AudioManager::ToggleHaptic(on);
}

}  // namespace velmora
