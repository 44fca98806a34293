/*
 * Fills holders from navigation entries and turns a click on one into showing its screen.
 */
#include "widgets/navigation_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "widgets/screen.h"

namespace Morvane {

void MVNNavigationHolder::SetUp(Item shown) {
    MVNItemHolder::SetUp(std::move(shown));
    auto* entry = dynamic_cast<MVNNavigationItem*>(item.get());
    if (entry == nullptr) return;
    if (engine::Image* image = iconImage.get()) image->sprite(entry->icon);
    if (engine::Text* text = nameText.get()) text->text(entry->screenName);
}

void MVNNavigationScreen::Init(MVNCanvas* canvas) {
    MVNList::Init(canvas);
    // Without scene entries the list stays as the base Init left it.
    if (!m_navItems.empty()) SetItems(m_navItems);
}

void MVNNavigationScreen::OnHolderClick(MVNItemHolder& holder) {
    MVNList::OnHolderClick(holder);
    auto* entry = dynamic_cast<MVNNavigationItem*>(holder.item.get());
    // An item of another type gets the base class's handling alone.
    if (entry == nullptr) return;
    if (MVNScreen* screen = entry->screen.get()) screen->Show();
}

}  // namespace Morvane
