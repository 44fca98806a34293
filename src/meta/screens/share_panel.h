#pragma once
// The photo frame with a share button.

#include <memory>
#include <string>
#include <string_view>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class RhombButton;

/// Shows a picture and shares it; a tap beside the share button, or the back key, closes it.
class SharePanel : public engine::Component {
public:
    static constexpr std::string_view kShareFile = "share.jpg";  ///< in the data folder, replaced each time
    static constexpr std::string_view kShareSubject = "Velmora";
    static constexpr std::string_view kShareButton = "Container/ShareBtn";

    engine::Ref<engine::Image> image;
    engine::Ref<RhombButton> shareBtn;

    void Init();
    void ShowPhotoFrame(std::shared_ptr<engine::Texture2D> texture2D);
    void OnClickShare();  ///< shares the picture with an empty text
    void HidePhotoFrame();

    /// Writes `picture` as the share file and hands it to the share service; the game-over screen too.
    static void SharePicture(const engine::Texture2D& picture, const std::string& text);

private:
    /// How long after closing the photo goes: the frame that closes the panel may still show it.
    static constexpr float kPhotoGoesAfter = 0.5f;

    void LetThePhotoGo();

    std::shared_ptr<engine::Texture2D> picture;  ///< the texture behind the sprite shown
    std::shared_ptr<engine::Sprite> sprite;      ///< the sprite shown over it
};

}  // namespace velmora
