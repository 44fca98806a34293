#pragma once
// One row of a list: a component on a copy of the list's holder template that shows one item, and tells the
// list when it is set up and when it is clicked.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_system.h"
#include "widgets/list_item.h"

namespace engine {
class RectTransform;
}

namespace Morvane {

class MVNSelectable;

class MVNItemHolder : public engine::Component, public engine::IPointerClickHandler {
public:
    /// The item's position in the list.
    int index = 0;
    Item item;
    /// The holder's own MVNSelectable, if it has one; found by Init.
    engine::Ref<MVNSelectable> selectable;
    engine::Ref<IMVNList> list;

    engine::RectTransform& rectTransform();
    void rectTransform(engine::RectTransform* value);

    void OnPointerClick(engine::PointerEventData& data) override;
    /// Belongs to `list` from now on.
    virtual void Init(IMVNList* owner);
    /// Shows `shown`; the list hears of it.
    virtual void SetUp(Item shown);

private:
    engine::Ref<engine::RectTransform> m_rectTransform;
};

}  // namespace Morvane
