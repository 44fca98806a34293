/*
 * Turns a vector of items into stacked rows. For each item SetItems takes a holder, prepares it,
 * places it below the height filled so far and only then hands it the item. Holders come from the
 * current list, then the parked ones, then a copy of the template, so Init must have found a
 * template first. The anchoring helpers are shared with derived lists that do their own layout.
 */
#include "widgets/list.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "utility/scheduler/invoker.h"

namespace Morvane {

using engine::RectTransform;
using engine::Vector2;

namespace {
constexpr float kCanvasSizeDelay = 0.1f;
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
}  // namespace

engine::ScrollRect* MVNListCore::scrollRect() const {
    return m_scroll.get();
}

void MVNListCore::Init(MVNCanvas* canvas) {
    MVNElement::Init(canvas);
    if (!m_itemHolderTemplate) m_itemHolderTemplate = FindTemplate();
    Template().Init(this);
    Gadrin::Invoker::Add({this, &MVNListCore::CalculateCanvasSize}, kCanvasSizeDelay, false);
}

MVNItemHolder& MVNListCore::Template() {
    MVNItemHolder* holder = m_itemHolderTemplate.get();
    if (holder == nullptr) engine::Fatal("the list on " + object().name + " has no holder template");
    // MVNList casts holders to its own type without a check; testing the template here covers its
    // copies too.
    if (!Accepts(*holder))
        engine::Fatal("the holder template of the list on " + object().name + " is of another type");
    return *holder;
}

void MVNListCore::CalculateCanvasSize() {
    if (auto* scaler = GetComponentInParent<engine::CanvasScaler>())
        m_canvasScale = scaler->transform().localScale().x;
    else if (auto* canvas = GetComponentInParent<engine::Canvas>())
        m_canvasScale = canvas->transform().localScale().x;
    else
        m_canvasScale = 1;
}

void MVNListCore::OnHolderClick(MVNItemHolder& /*holder*/) {}

void MVNListCore::OnItemSetUp(MVNItemHolder& /*holder*/) {}

MVNItemHolder& MVNListCore::TakeHolder(std::size_t position) {
    if (position < m_itemHolders.size()) return *m_itemHolders[position];
    // A parked reference may have become empty; such entries are dropped until a usable holder
    // turns up.
    while (!m_parkedHolders.empty()) {
        engine::Ref<MVNItemHolder> parked = m_parkedHolders.back();
        m_parkedHolders.pop_back();
        if (parked) return *parked;
    }
    // The copy's holder is the component at the template's own place on its object.
    MVNItemHolder& original = Template();
    const auto& components = original.object().components();
    std::size_t slot = 0;
    while (components[slot].get() != &original) ++slot;
    engine::SceneObject& copy = engine::Instantiate(original.object(), m_container.get());
    return static_cast<MVNItemHolder&>(*copy.components()[slot]);
}

// Unlike the surplus rows in SetItems, these leave m_itemHolders, so holderCount() no longer
// includes them.
void MVNListCore::ParkHoldersFrom(std::size_t count) {
    for (std::size_t i = count; i < m_itemHolders.size(); ++i) {
        if (MVNItemHolder* holder = m_itemHolders[i].get()) {
            holder->object().SetActive(false);
            m_parkedHolders.push_back(holder);
        }
    }
    if (m_itemHolders.size() > count) m_itemHolders.resize(count);
}

void MVNListCore::Anchor(RectTransform& rect, Vector2 anchor, Vector2 pivot) {
    // Measured before the anchors move. A rectangle stretched over a parent 300 wide can have a
    // sizeDelta of 0; with both anchors at one point that would mean no width, so 300 is written
    // back.
    Vector2 size = rect.rect().size();
    rect.anchorMin(anchor);
    rect.anchorMax(anchor);
    rect.pivot(pivot);
    rect.sizeDelta(size);
}

float MVNListCore::PlaceRow(RectTransform& rect, Vector2 pivot, std::optional<float> height) {
    if (rect.parent() != m_container.get()) rect.SetParent(m_container.get(), false);
    rect.localScale(engine::Vector3::one());
    // Must precede Anchor, which measures the rectangle and preserves the size it finds.
    if (height) rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, *height);
    Anchor(rect, kTop, pivot);
    return rect.rect().height;
}

void MVNListCore::AnchorContainer() {
    Anchor(*m_container, kTop, kTop);
    m_container->anchoredPosition({});
}

void MVNListCore::SetItems(Items itemList) {
    Template().object().SetActive(false);
    m_items = std::move(itemList);
    CalculateCanvasSize();
    float filled = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        MVNItemHolder& holder = TakeHolder(i);
        holder.Init(this);
        holder.index = static_cast<int>(i);
        // The index and owner are set by now, but the holder still has its previous item, or none;
        // the new one arrives with SetUp.
        OnItemHolderSetUp(holder, holder.index);
        holder.object().SetActive(true);
        if (auto* shown = dynamic_cast<IText*>(&holder); shown != nullptr && shown->text() != nullptr) {
            if (auto* size = dynamic_cast<IFontSize*>(item.get())) shown->text()->fontSize(size->fontSize());
            if (auto* colour = dynamic_cast<ITextColor*>(item.get()))
                shown->text()->color = colour->textColor();
        }
        AnchorContainer();
        // Stays empty for an item without ICustomHeight, and the holder then keeps the height it
        // has.
        std::optional<float> height;
        if (auto* custom = dynamic_cast<ICustomHeight*>(item.get())) height = custom->height();
        RectTransform& rect = holder.rectTransform();
        const float placed = PlaceRow(rect, kCentre, height);
        // The pivot is the row's centre, hence the half height. Rows of 40 and 60 land at -20 and
        // -40 - 30 = -70, and filled ends at 100.
        rect.anchoredPosition({0, -filled - placed / 2});
        filled += placed;
        if (i >= m_itemHolders.size()) m_itemHolders.emplace_back(&holder);
        // Last, so that handlers of the set-up find the row placed and already listed at its
        // index.
        holder.SetUp(item);
    }
    // Surplus holders are only deactivated and keep their positions, so itemHolders() still
    // returns them and a longer list picks them up again.
    for (std::size_t i = m_items.size(); i < m_itemHolders.size(); ++i) {
        if (MVNItemHolder* holder = m_itemHolders[i].get()) holder->object().SetActive(false);
    }
    // With no items the loop is skipped and the container gets height 0.
    m_container->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, filled);
}

}  // namespace Morvane
