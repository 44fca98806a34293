#pragma once
// A list of entries that each open a screen: a holder shows the entry's icon and name, and clicking it shows
// the entry's screen.

#include <memory>
#include <string>
#include <vector>

#include "widgets/list.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Morvane {

class MVNScreen;

struct MVNNavigationItem : ListItem {
    const engine::Sprite* icon = nullptr;
    std::string screenName;
    engine::Ref<MVNScreen> screen;
};

class MVNNavigationHolder : public MVNItemHolder {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText;

    void SetUp(Item shown) override;
};

class MVNNavigationScreen : public MVNList<MVNNavigationHolder> {
public:
    std::vector<std::shared_ptr<MVNNavigationItem>> m_navItems;

    using MVNListCore::Init;
    /// Shows the scene's entries, when there are any.
    void Init(MVNCanvas* canvas) override;
    void SetItemsFromInspector() { SetItems(m_navItems); }
    /// Raises onHolderClicked, then shows the entry's screen.
    void OnHolderClick(MVNItemHolder& holder) override;
};

}  // namespace Morvane
