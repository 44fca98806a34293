#include "meta/screens/share_panel.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/rect.h"
#include "engine/graphics/texture.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/services/share.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "meta/screens/child_component.h"
#include "meta/screens/rhomb_button.h"
#include "widgets/raycaster.h"

namespace velmora {

void SharePanel::Init() {
    // Found at its usual path; a scene that placed it elsewhere has named it already.
    if (auto* button = ChildComponent<RhombButton>(transform(), kShareButton)) shareBtn = button;
    if (shareBtn) shareBtn->AddListener(this, &SharePanel::OnClickShare);
    // A tap on the panel beside the share button closes it.
    if (auto* area = GetComponent<Morvane::MVNRaycaster>()) {
        area->onPointerUp().AddListener(this, &SharePanel::HidePhotoFrame);
    }
    HidePhotoFrame();
}

void SharePanel::ShowPhotoFrame(std::shared_ptr<engine::Texture2D> texture2D) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->anchoredPosition({0, 0});
    CancelInvoke(&SharePanel::LetThePhotoGo);
    picture = std::move(texture2D);
    float width = static_cast<float>(picture->width());
    float height = static_cast<float>(picture->height());
    sprite = engine::Sprite::Create(picture.get(), engine::Rect(0, 0, width, height), {0, 0});
    image->sprite(sprite.get());
    object().SetActive(true);
}

void SharePanel::OnClickShare() {
    if (!picture) return;
    std::string text;
    engine::Log::Info("{}", text);
    SharePicture(*picture, text);
}

void SharePanel::HidePhotoFrame() {
    object().SetActive(false);
    if (picture) Invoke(&SharePanel::LetThePhotoGo, kPhotoGoesAfter);
}

void SharePanel::LetThePhotoGo() {
    // The photo is shown and shared from this panel alone, and the next share takes it anew: its 1 MB of
    // pixels and their copy on the drawing device go while the panel is closed.
    if (picture && !object().activeSelf()) picture->Release();
}

void SharePanel::SharePicture(const engine::Texture2D& picture, const std::string& text) {
    const std::string path = engine::Loop::DataFile(kShareFile);
    std::vector<unsigned char> jpg = picture.EncodeToJPG();
    if (engine::FileExists(path)) engine::DeleteFile(path);
    // Offer the share only for a picture that is really on disk.
    if (jpg.empty() ||
        !engine::ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(jpg.data()), jpg.size()))) {
        engine::Log::Error("Could not write the picture to share to {}", path);
        return;
    }
    engine::Services::share().ShareImage(path, std::string(kShareSubject), text);
}

}  // namespace velmora
