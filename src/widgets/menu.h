#pragma once
// A list of menu entries, each shown with its icon and name on a holder whose button runs the entry.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "widgets/list.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Morvane {

/// A menu entry set up in the scene; pressing it raises onPress.
class MVNMenuItem : public IMenuItem {
public:
    std::string m_name;
    const engine::Sprite* m_sprite = nullptr;
    engine::Event<> m_onPress;

    std::string name() const override { return m_name; }
    const engine::Sprite* sprite() const override { return m_sprite; }
    engine::Event<>& onPress() { return m_onPress; }
    void OnPress() override { m_onPress.Invoke(); }
};

class MVNMenuItemHolder : public MVNItemHolder {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;

    /// From now on the button runs this entry only.
    void SetUp(Item shown) override;

private:
    void PressItem();
};

class MVNMenu : public MVNList<MVNMenuItemHolder> {
public:
    std::vector<std::shared_ptr<MVNMenuItem>> m_menuItems;

    using MVNListCore::Init;
    /// Shows the scene's entries, when there are any.
    void Init(MVNCanvas* canvas) override;
    void SetMenuItemsFromInspector() { SetItems(m_menuItems); }
    void SetMenuItems(const std::vector<std::shared_ptr<IMenuItem>>& menuItems) { SetItems(menuItems); }
};

}  // namespace Morvane
