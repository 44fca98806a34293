/*
 * Draws two full screens of text and widgets, checks what can be measured, and hands each picture
 * to Keep under a name. The first test sets a line in each language and asks the font and the
 * layout whether it is complete and fits. The second builds the widgets, clicks the password
 * field, types into it and tests a few pixels. Boot builds the scene, Step brings the overlay up
 * to date and Rasterise turns that into the picture, in this order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/graphics/font.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using velmora::testing::Rasterise;
using velmora::testing::UiTest;

namespace {

// One line of each of the eleven languages.
constexpr const char* kLines[][2] = {
    {"en", "Rescue every plane!"},      {"es", "¡Rescata todos los aviones!"},
    {"fr", "Sauvez tous les avions !"}, {"ru", "Спасите все самолёты!"},
    {"zh-Hans", "拯救每一架飞机！"},    {"zh-Hant", "拯救每一架飛機！"},
    {"ko", "모든 비행기를 구하세요!"},  {"ja", "すべての飛行機を救え！"},
    {"pt", "Salve todos os aviões!"},   {"de", "Rette jedes Flugzeug!"},
    {"it", "Salva tutti gli aerei!"},
};

// Writes the SVG into the system's temporary folder, over a file of that name from an earlier run,
// and returns its path. The stream is a temporary object, closed at the end of its statement, so
// the file is closed before a caller loads it.
std::string WriteSvg(const std::string& name, const char* body) {
    auto path = std::filesystem::temp_directory_path() / ("velmora-gallery-" + name + ".svg");
    std::ofstream(path) << body;
    return path.string();
}

class Gallery : public UiTest {};

}  // namespace

TEST_F(Gallery, EveryLanguageSetsWithoutMissingGlyphsAndFitsItsBox) {
    std::vector<Ref<Text>> labels;
    Boot([&](Scene& scene, RectTransform& root) {
        Make(scene, "Backdrop", root, {0, 0}, {1, 1}, {}, {}).object().Add<Image>().color =
            Color(0.12f, 0.16f, 0.3f, 1);
        // The boxes are 64 high and start 80 apart, from 40 below the top: the eleventh ends at 40
        // + 800 + 64 = 904, inside the canvas's 1024. The width is the canvas's 576 less 64, so
        // 512.
        for (int i = 0; i < 11; ++i) {
            RectTransform& rect = Make(scene, kLines[i][0], root, {0, 1}, {1, 1}, {0, -40.0f - 80.0f * i},
                                       {-64, 64}, {0.5f, 1});
            Text& label = rect.object().Add<Text>();
            label.text(kLines[i][1]);
            label.font("Lato Black");
            label.fontSize(44);
            label.resizeTextForBestFit(true);
            label.resizeTextMinSize(12);
            label.resizeTextMaxSize(44);
            label.alignment(TextAnchor::MiddleCenter);
            label.color = Color::white();
            labels.emplace_back(&label);
        }
    });
    for (int i = 0; i < 11; ++i) {
        Font& font = Font::Get("Lato Black");
        // Decoded first, because a character outside ASCII takes several bytes and the font is
        // asked by code point. A space is let through without a glyph.
        for (char32_t c : DecodeUtf8(kLines[i][1])) {
            EXPECT_TRUE(font.HasCharacter(c) || c == U' ')
                << kLines[i][0] << " lacks U+" << std::hex << static_cast<int>(c);
        }
        EXPECT_TRUE(labels[static_cast<std::size_t>(i)]->layout().fits) << kLines[i][0];
        // Best fit could go down to 12 to make a line fit, so fitting alone says little; 30 is the
        // least that passes.
        EXPECT_GE(labels[static_cast<std::size_t>(i)]->cachedFontSize(), 30)
            << kLines[i][0] << " stays large";
    }
    Step();
    Keep(*Rasterise(overlay(), 576, 1024), "languages");
}

TEST_F(Gallery, EachWidgetDraws) {
    std::string rhombusPath =
        WriteSvg("rhombus",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='64' viewBox='0 0 128 64'>"
                 "<polygon points='24,0 128,0 104,64 0,64' fill='#ffffff'/></svg>");
    std::string starPath = WriteSvg(
        "star",
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
        "<polygon points='32,2 40,24 63,24 44,38 51,61 32,47 13,61 20,38 1,24 24,24' fill='#ffd23f'/></svg>");
    // Drawn at twice the size in the file, the slant of 24 becomes 48 pixels wide. The side
    // borders of 56 take it in whole, so slicing stretches just the straight middle of 256 - 112 =
    // 144 pixels.
    std::unique_ptr<Sprite> rhombus = Sprite::LoadSvg(rhombusPath, 256, 128, {56, 0, 56, 0});
    std::unique_ptr<Sprite> star = Sprite::LoadSvg(starPath, 128, 128);
    ASSERT_NE(rhombus, nullptr);
    ASSERT_NE(star, nullptr);

    Ref<InputField> field;
    Boot([&](Scene& scene, RectTransform& root) {
        Make(scene, "Backdrop", root, {0, 0}, {1, 1}, {}, {}).object().Add<Image>().color =
            Color(0.12f, 0.16f, 0.3f, 1);
        // Lays a text over the whole of its parent, centred. The reference it returns lets the
        // password field change the alignment and the margins afterwards.
        auto label = [&](RectTransform& parent, const char* text, int size, Color colour) -> Text& {
            Text& t = Make(scene, "Label", parent, {0, 0}, {1, 1}, {}, {}).object().Add<Text>();
            t.text(text);
            t.font("Lato Black");
            t.fontSize(size);
            t.alignment(TextAnchor::MiddleCenter);
            t.color = colour;
            return t;
        };
        // A rhombus button, sliced so that its slanted ends keep their angle at any width.
        RectTransform& play = Make(scene, "Play", root, {0.5f, 1}, {0.5f, 1}, {0, -120}, {360, 96});
        Image& playImage = play.object().Add<Image>();
        playImage.sprite(rhombus.get());
        playImage.type(Image::Type::Sliced);
        playImage.color = Color(1, 0.55f, 0.1f, 1);
        play.object().Add<Button>();
        label(play, "PLAY", 48, Color::white());

        // A radial fill with an icon.
        RectTransform& timer = Make(scene, "Timer", root, {0.5f, 1}, {0.5f, 1}, {-150, -280}, {128, 128});
        Image& ring = timer.object().Add<Image>();
        ring.type(Image::Type::Filled);
        ring.fillMethod(Image::FillMethod::Radial360);
        ring.fillOrigin(static_cast<int>(Image::Origin360::Top));
        ring.fillAmount(0.7f);
        ring.color = Color(0.2f, 0.85f, 0.5f, 1);
        // A child is drawn over its parent; 88 in 128 leaves 20 of the ring in sight on each side.
        Make(scene, "Star", timer, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {88, 88})
            .object()
            .Add<Image>()
            .sprite(star.get());

        // A faded group with a disabled-looking button.
        RectTransform& faded = Make(scene, "Faded", root, {0.5f, 1}, {0.5f, 1}, {110, -280}, {200, 96});
        faded.object().Add<CanvasGroup>().alpha(0.5f);
        Image& fadedImage = faded.object().Add<Image>();
        fadedImage.sprite(rhombus.get());
        fadedImage.type(Image::Type::Sliced);
        label(faded, "VIDEO", 36, Color::white());

        // A slider.
        RectTransform& slider = Make(scene, "Slider", root, {0.5f, 1}, {0.5f, 1}, {0, -420}, {400, 24});
        slider.object().Add<Image>().color = Color(1, 1, 1, 0.25f);
        RectTransform& fillArea = Make(scene, "Fill Area", slider, {0, 0}, {1, 1}, {}, {});
        RectTransform& fill = Make(scene, "Fill", fillArea, {0, 0}, {1, 1}, {}, {});
        fill.object().Add<Image>().color = Color(1, 0.82f, 0.25f, 1);
        RectTransform& handleArea = Make(scene, "Handle Area", slider, {0, 0}, {1, 1}, {}, {});
        // Anchored over the area's full height, so the 40 adds to the slider's 24, and the handle
        // is 40 wide and 64 high.
        RectTransform& handle = Make(scene, "Handle", handleArea, {0, 0}, {0, 1}, {}, {40, 40});
        handle.object().Add<Image>().sprite(star.get());
        Slider& s = slider.object().Add<Slider>();
        s.fillRect = &fill;
        s.handleRect = &handle;
        s.value(0.6f);

        // A password field, focused.
        RectTransform& box = Make(scene, "Password", root, {0.5f, 1}, {0.5f, 1}, {0, -530}, {400, 72});
        box.object().Add<Image>().color = Color(1, 1, 1, 0.9f);
        Text& shown = label(box, "", 32, Color(0.1f, 0.1f, 0.1f, 1));
        shown.alignment(TextAnchor::MiddleLeft);
        shown.rectTransform().sizeDelta({-32, 0});
        Text& hint = label(box, "Password", 32, Color(0.5f, 0.5f, 0.5f, 1));
        hint.rectTransform().sizeDelta({-32, 0});
        hint.alignment(TextAnchor::MiddleLeft);
        field = box.object().Add<InputField>();
        field->textComponent = &shown;
        field->placeholder = &hint;
        field->contentType = InputField::ContentType::Password;

        // A scroll view of rows, clipped.
        RectTransform& view = Make(scene, "View", root, {0.5f, 0}, {0.5f, 0}, {0, 200}, {400, 300});
        view.object().Add<Image>().color = Color(0, 0, 0, 0.3f);
        view.object().Add<RectMask2D>();
        // Starts 40 above the view's top edge, as if already scrolled, so the first row is cut
        // there too.
        RectTransform& content = Make(scene, "Content", view, {0, 1}, {1, 1}, {0, 40}, {0, 900}, {0, 1});
        for (int i = 0; i < 9; ++i) {
            RectTransform& row =
                Make(scene, "Row", content, {0, 1}, {1, 1}, {0, -100.0f * i}, {-24, 88}, {0.5f, 1});
            row.object().Add<Image>().color = Color(0.3f + 0.07f * i, 0.5f, 0.9f - 0.08f * i, 1);
            label(row, ("STAGE " + std::to_string(i + 1)).c_str(), 40, Color::white());
        }
        view.object().Add<ScrollRect>().content = &content;
    });
    // The box's centre is 530 below the top. The click comes before the text, because it gives the
    // field the focus it needs to take typed characters.
    Click({288, 1024 - 530});
    Input::FeedText("hunter2");
    Step(2);
    ASSERT_TRUE(field->isFocused());
    // As large as the canvas, so canvas points serve as pixels. Play spans y 856 to 952, and the
    // pixel tested at 864 lies just inside its lower edge, away from the word in the middle.
    auto picture = Rasterise(overlay(), 576, 1024);
    Keep(*picture, "widgets");
    // The button's colour is on screen and no row draws outside the scroll view.
    EXPECT_GT(picture->GetPixel(288, 1024 - 120 - 40).r, 200);
    // The view begins at y 50, so y 40 lies just under it, where the fourth row (y 2 to 90, x 100
    // to 476) would show if it were not clipped. At x 20 there is nothing but the backdrop.
    for (int x = 100; x < 476; x += 7) EXPECT_EQ(picture->GetPixel(x, 40), picture->GetPixel(20, 40)) << x;
}
