#pragma once
// A card of the desktop's services, drawn over the game by the interface. It has a canvas of its own above
// every other, and a dim over the whole screen that catches every pointer, so nothing reaches the game's
// interface below (and EventSystem::IsPointerOverGameObject holds for every pointer) while the loop goes on.
// Its panel is a column of rows, top to bottom, in one heavy face whose text shrinks to fit. A service makes
// its card when it opens and closes it when it is answered; closing hides the card at once and destroys its
// objects at the end of the frame. A card outlives a reload of the scene. A card opened while others are open
// lies above them, and only the topmost answers the back key.
//
//     Card card("Dialog");
//     card.Title(dialog.title);
//     card.Message(dialog.message);
//     card.Buttons({{"NO", no, false}, {"YES", yes}});
//     card.Fit();

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/font.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace velmora::desktop {

class Card {
public:
    static constexpr int kSortingOrder = 30000;  ///< above any canvas of the game; later cards above it
    static constexpr const char* kFont = "Lato Black";
    /// In canvas units, which are the pixels of a 576 × 1024 screen.
    static constexpr float kWidth = 496, kPadding = 32, kGap = 20;
    static constexpr float kMaxMessageHeight = 420, kMaxListHeight = 560;
    // The palette.
    static constexpr engine::Color kPaper{1, 0.98f, 0.94f}, kInk{0.12f, 0.16f, 0.3f},
        kSoftInk{0.35f, 0.4f, 0.54f}, kPrimary{1, 0.53f, 0.1f}, kSecondary{0.36f, 0.45f, 0.64f},
        kAccent{0.16f, 0.42f, 0.95f}, kGold{1, 0.82f, 0.25f};

    struct Button {
        std::string label;
        std::function<void()> pressed;
        bool primary = true;  ///< the main answer's colour; otherwise a quieter one
    };
    /// A line of a list: a rank, a name and a value, or a heading over the lines that follow.
    struct Line {
        std::string rank, name, value;
        float progress = -1;  ///< 0..1 draws a bar under the name; below 0 none
        bool heading = false;
    };

    /// The player's language for the cards' own words: takes the English text and gives what the player
    /// reads. Boot sets it to the game's string table; unset, the English text stays.
    static inline std::function<std::string(std::string_view english)> translate;
    static std::string Say(std::string_view english) {
        return translate ? translate(english) : std::string(english);
    }

    /// A card with nothing on it yet; none (isOpen() false) without a running scene. `dim` covers the
    /// screen behind it.
    explicit Card(std::string name, engine::Color dim = {0.04f, 0.06f, 0.16f, 0.66f});
    Card() = default;  ///< no card
    ~Card() { Close(); }
    Card(Card&& other) noexcept;
    Card& operator=(Card&& other) noexcept;

    /// Its objects are there; false once closed, or when something else destroyed them.
    bool isOpen() const { return _root.get() != nullptr && !_root->destroying(); }
    /// Open, and no card opened after it is still open: the one the player sees and the back key reaches.
    bool onTop() const;
    void Close();

    // Rows of the panel, top to bottom; each returns what it made (nullptr for nothing).
    engine::Text* Title(const std::string& text);
    /// `prominent` sets it as large as a title, for a card without one.
    engine::Text* Message(const std::string& text, bool prominent = false);
    /// Smaller and never shrunk, for a file's path: broken after a slash, or anywhere when it must be.
    engine::Text* Note(const std::string& text);
    /// Scrolls when it is taller than kMaxListHeight.
    void List(const std::vector<Line>& lines);
    /// Side by side, the first on the left.
    void Buttons(const std::vector<Button>& buttons);
    /// Sizes the panel to its rows, in the middle of the screen.
    void Fit();

    // Parts, for cards of another shape.
    /// The whole screen, in canvas units.
    engine::RectTransform* screen() const;
    static engine::RectTransform& AddRect(engine::RectTransform& parent, std::string name);
    static engine::Text& AddText(engine::RectTransform& parent, const std::string& text, int size,
                                 engine::Color colour, engine::TextAnchor alignment);
    static engine::Button& AddButton(engine::RectTransform& parent, const Button& button);

private:
    engine::RectTransform& Row(std::string name, float height);
    engine::RectTransform& Panel();

    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::SceneObject> _frame;
    engine::Ref<engine::SceneObject> _panel;
    float _filled = 0;  ///< rows so far, from the panel's top
};

}  // namespace velmora::desktop
