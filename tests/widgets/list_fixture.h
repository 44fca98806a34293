#pragma once
// A list in a 400 x 600 scroll view at the middle of a 576 x 1024 canvas (x 88..488, y 212..812), its content
// rectangle as the container, and a 400 x 50 template row with a label, plus items that name themselves.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "widget_fixture.h"
#include "widgets/list.h"

namespace velmora::testing {

/// An item that shows its name.
struct Named : Morvane::ListItem {
    explicit Named(std::string value) : name(std::move(value)) {}
    std::string name;
};

/// Numbered items "Item 0", "Item 1", ...
template <class ItemType = Named>
std::vector<std::shared_ptr<ItemType>> Numbered(int count) {
    std::vector<std::shared_ptr<ItemType>> items;
    for (int i = 0; i < count; ++i) items.push_back(std::make_shared<ItemType>("Item " + std::to_string(i)));
    return items;
}

/// A row that writes its item's name on its label.
struct Row : Morvane::MVNItemHolder, Morvane::IText {
    engine::Ref<engine::Text> label;
    engine::Text* text() const override { return label.get(); }
    void SetUp(Morvane::Item shown) override {
        MVNItemHolder::SetUp(shown);
        if (auto* named = dynamic_cast<Named*>(item.get())) label->text(named->name);
    }
    std::string shownName() const { return label->text(); }
};

class ListTest : public WidgetTest {
protected:
    static constexpr float kRow = 50;
    static constexpr float kViewTop = 812, kViewBottom = 212;

    /// Builds the list of type L with rows of type R; `extra` dresses the template row and its label.
    template <class L, class R = Row>
    L& BuildList(engine::Scene& scene, engine::RectTransform& rootRect,
                 const std::function<void(engine::RectTransform&, std::type_identity_t<R>&, engine::Text&)>&
                     extra = {}) {
        using namespace engine;
        if (pixels != 1) rootRect.object().Add<CanvasScaler>().scaleFactor = pixels;
        RectTransform& view = Make(scene, "List", rootRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 600});
        view.object().Add<Image>().color = Color(0.12f, 0.14f, 0.18f, 1);
        view.object().Add<RectMask2D>();
        RectTransform& content = Make(scene, "Content", view, {0, 1}, {1, 1}, {}, {0, 0}, {0.5f, 1});
        ScrollRect& scroll = view.object().Add<ScrollRect>();
        scroll.content = &content;
        scroll.horizontal = false;
        scroll.inertia = false;
        scroll.movementType = ScrollRect::MovementType::Clamped;
        scroll.scrollSensitivity = 40;
        RectTransform& templateRect = Make(scene, "Row", view, {0.5f, 1}, {0.5f, 1}, {}, {400, kRow});
        templateRect.object().Add<Image>().color = Color(0.85f, 0.87f, 0.9f, 1);
        Image& line =
            Make(scene, "Line", templateRect, {0, 0}, {1, 0}, {}, {0, 2}, {0.5f, 0}).object().Add<Image>();
        line.color = Color(0.55f, 0.6f, 0.68f, 1);
        line.raycastTarget = false;
        RectTransform& labelRect = Make(scene, "Label", templateRect, {0, 0}, {1, 1}, {}, {-24, 0});
        Text& label = labelRect.object().Add<Text>();
        label.font("Lato Black");
        label.fontSize(24);
        label.alignment(TextAnchor::MiddleLeft);
        label.raycastTarget = false;
        R& row = templateRect.object().Add<R>();
        if constexpr (requires { row.label; }) row.label = &label;
        if (extra) extra(templateRect, row, label);
        L& list = view.object().Add<L>();
        list.m_container = &content;
        list.m_scroll = &scroll;
        return list;
    }
    /// The screen point at the middle of a row whose centre lies `fromTop` below the view's top edge.
    engine::Vector2 RowPoint(float fromTop) const {
        return engine::Vector2(288, kViewTop - fromTop) * pixels;
    }
    /// The screen that shows the canvas at `pixels` screen pixels a canvas unit.
    engine::Vector2 screen() const { return engine::Vector2(576, 1024) * pixels; }

    /// Screen pixels a canvas unit: with more than 1 the root canvas gets a scaler (set before the boot).
    float pixels = 1;
};

}  // namespace velmora::testing
