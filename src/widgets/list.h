#pragma once
// A vertical list that shows items, one a holder, in a scroll view's content rectangle (the container).
// Holders are copies of a template holder, made as needed, reused in display order by later SetItems and
// deactivated (never destroyed) when there are fewer items. Rows stack downwards from the container's top
// edge without spacing, each as high as its holder (or as its item asks by ICustomHeight), and the container
// becomes as high as the rows shown.
//
// MVNList<T> is the list of holders of type T; the work is done by MVNListCore over holders of any type, and
// the other lists derive their cores from it: MVNList<T, MVNInfiniteListCore> and so on.

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "widgets/element.h"
#include "widgets/item_holder.h"
#include "widgets/list_item.h"

namespace engine {
class ScrollRect;
}

namespace Morvane {

class MVNListCore : public MVNElement, public IMVNList {
public:
    /// The holder copied for each row; without one, the first holder of the list's type on this object or
    /// below. Deactivated by SetItems.
    engine::Ref<MVNItemHolder> m_itemHolderTemplate;
    /// The scroll view's content rectangle, which receives the holders.
    engine::Ref<engine::RectTransform> m_container;
    engine::Ref<engine::ScrollRect> m_scroll;

    const Items& items() const { return m_items; }
    engine::ScrollRect* scrollRect() const;
    /// The x scale of the canvas scaler's object above the list (of the canvas when there is no scaler);
    /// measured 0.1 s of game time after Init and by every SetItems.
    float canvasScale() const { return m_canvasScale; }
    int holderCount() const { return static_cast<int>(m_itemHolders.size()); }

    using MVNElement::Init;
    /// Finds the template and makes it a holder of this list.
    void Init(MVNCanvas* canvas) override;
    /// A design-time hook; nothing calls it while the game runs.
    virtual void EditorSetUp() {}
    void OnHolderClick(MVNItemHolder& holder) override;
    void OnItemSetUp(MVNItemHolder& holder) override;
    /// Called for each holder as SetItems places it.
    virtual void OnItemHolderSetUp(MVNItemHolder& /*holder*/, int /*index*/) {}
    /// Lays out one holder an item, in order.
    virtual void SetItems(Items itemList);
    /// Items of any type derived from ListItem.
    template <class U>
    requires std::is_base_of_v<ListItem, U>
    void SetItems(const std::vector<std::shared_ptr<U>>& itemList) {
        SetItems(Items(itemList.begin(), itemList.end()));
    }
    void CalculateCanvasSize();

protected:
    /// Whether a holder is of the list's type.
    virtual bool Accepts(const MVNItemHolder& holder) const = 0;
    /// The first holder of the list's type on this object or below.
    virtual MVNItemHolder* FindTemplate() const = 0;
    MVNItemHolder& Template();
    /// The holder at `position` of the list, else a parked one, else a new copy of the template.
    MVNItemHolder& TakeHolder(std::size_t position);
    /// Takes the holders at `count` and beyond out of the list, deactivated, for later reuse.
    void ParkHoldersFrom(std::size_t count);
    /// Keeps the rectangle's size across a change of its anchors.
    static void Anchor(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 pivot);
    /// Brings a holder's rectangle into the container at scale 1, `height` high when one is given, anchored
    /// at the container's top edge with `pivot`. Returns its height; where it goes is the caller's.
    float PlaceRow(engine::RectTransform& rect, engine::Vector2 pivot, std::optional<float> height);
    void AnchorContainer();

    bool m_hasBeenSetUp = false;
    Items m_items;
    std::vector<engine::Ref<MVNItemHolder>> m_itemHolders;
    std::vector<engine::Ref<MVNItemHolder>> m_parkedHolders;
    float m_canvasScale = 0;
};

template <class T, class Core = MVNListCore>
class MVNList : public Core {
    static_assert(std::is_base_of_v<MVNItemHolder, T> && std::is_base_of_v<MVNListCore, Core>);

public:
    engine::Event<T*> onItemSetUp;
    engine::Event<T*> onHolderClicked;

    /// Holders in display order.
    std::vector<T*> itemHolders() const {
        std::vector<T*> holders;
        for (const engine::Ref<MVNItemHolder>& holder : this->m_itemHolders)
            holders.push_back(static_cast<T*>(holder.get()));
        return holders;
    }
    T* itemHolder(int position) const { return static_cast<T*>(this->m_itemHolders.at(position).get()); }

    void OnHolderClick(MVNItemHolder& holder) override { onHolderClicked.Invoke(&static_cast<T&>(holder)); }
    void OnItemSetUp(MVNItemHolder& holder) override { onItemSetUp.Invoke(&static_cast<T&>(holder)); }

protected:
    bool Accepts(const MVNItemHolder& holder) const override {
        return dynamic_cast<const T*>(&holder) != nullptr;
    }
    MVNItemHolder* FindTemplate() const override {
        return this->object().template GetComponentInChildren<T>(true);
    }
};

}  // namespace Morvane
