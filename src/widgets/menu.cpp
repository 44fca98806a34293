/*
 * Puts entries on holders and runs them when pressed. PressItem looks the entry up at the press,
 * so the button runs whatever item the holder has at that moment.
 */
#include "widgets/menu.h"

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Morvane {

void MVNMenuItemHolder::SetUp(Item shown) {
    MVNItemHolder::SetUp(std::move(shown));
    if (engine::Button* pressed = button.get()) {
        // Removed first, so that a holder set up twice still runs its entry once a press.
        pressed->onClick.RemoveListener(this, &MVNMenuItemHolder::PressItem);
        pressed->onClick.AddListener(this, &MVNMenuItemHolder::PressItem);
    }
    auto* entry = dynamic_cast<IMenuItem*>(item.get());
    if (entry == nullptr) return;
    if (engine::Image* image = icon.get()) image->sprite(entry->sprite());
    if (engine::Text* text = nameText.get()) text->text(entry->name());
}

void MVNMenuItemHolder::PressItem() {
    if (auto* entry = dynamic_cast<IMenuItem*>(item.get())) entry->OnPress();
}

void MVNMenu::Init(MVNCanvas* canvas) {
    MVNList::Init(canvas);
    if (!m_menuItems.empty()) SetItems(m_menuItems);
}

}  // namespace Morvane
