/*
 * Ties a row to its list: Init records the owner and finds the row's parts, and later clicks and
 * set-ups are passed to that owner, or dropped when there is none.
 */
#include "widgets/item_holder.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "widgets/selectable.h"

namespace Morvane {

engine::RectTransform& MVNItemHolder::rectTransform() {
    if (!m_rectTransform) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
        if (rect == nullptr) engine::Fatal("the list holder " + object().name + " needs a RectTransform");
        m_rectTransform = rect;
    }
    return *m_rectTransform;
}

void MVNItemHolder::rectTransform(engine::RectTransform* value) {
    m_rectTransform = value;
}

void MVNItemHolder::OnPointerClick(engine::PointerEventData& /*data*/) {
    if (IMVNList* owner = list.get()) owner->OnHolderClick(*this);
}

void MVNItemHolder::Init(IMVNList* owner) {
    list = owner;
    // Empties the cache so that the next line looks the rectangle up afresh and stops here if
    // there is none.
    m_rectTransform.Reset();
    rectTransform();
    selectable = GetComponent<MVNSelectable>();
}

void MVNItemHolder::SetUp(Item shown) {
    // The item is stored before the list is told, so its handlers can read it from the holder.
    item = std::move(shown);
    if (IMVNList* owner = list.get()) owner->OnItemSetUp(*this);
}

}  // namespace Morvane
