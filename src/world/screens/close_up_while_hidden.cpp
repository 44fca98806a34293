#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "world/screens/menu_parts.h"

namespace velmora::world {

namespace {

/// Shortens its card by `band` while `row` is hidden and lengthens it back once the row shows, moving the
/// card so that its top edge stays where it is.
class ClosingUp : public engine::Component {
public:
    engine::Ref<engine::SceneObject> row;
    float band = 0;

    void LateUpdate() override {
        const bool hidden = row && !row->activeSelf();
        if (hidden == _closed) return;
        _closed = hidden;
        auto& card = static_cast<engine::RectTransform&>(transform());
        const float change = hidden ? -band : band;
        engine::Vector2 size = card.sizeDelta();
        engine::Vector2 at = card.anchoredPosition();
        size.y += change;
        at.y -= (1 - card.pivot().y) * change;
        card.sizeDelta(size);
        card.anchoredPosition(at);
    }

private:
    bool _closed = false;  ///< whether the card is short now; it is built at its full height
};

}  // namespace

void CloseUpWhileHidden(engine::RectTransform& card, engine::SceneObject& row, float band) {
    auto& closer = card.object().Add<ClosingUp>();
    closer.row = row;
    closer.band = band;
}

}  // namespace velmora::world
