/*
 * Builds modal cards from the engine's interface objects: a root canvas with a dim, and over it a
 * frame holding a shadow and a panel, made when the first row is asked for. Row hands out bands
 * down the panel and `_filled` remembers how far they reach, so rows appear in the order of the
 * calls, and Fit comes last to give the frame its height. All cards share one list of roots, from
 * which a new card takes its sorting order and onTop learns whether another lies above. On a card
 * that is not open the row makers do nothing.
 */
#include "desktop/services/card.h"

#include <algorithm>
#include <utility>

#include "desktop/services/card_art.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace velmora::desktop {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr Vector2 kReferenceScreen{576, 1024};
constexpr float kTitleHeight = 64;
constexpr int kTitleSize = 48, kMessageSize = 32, kNoteSize = 24, kButtonLabelSize = 38, kLineSize = 28;
constexpr int kSmallestSize = 18;
constexpr float kLineHeight = 52, kHeadingHeight = 40, kLineGap = 8;
constexpr float kShadowDrop = 8;
constexpr float kSingleButtonWidth = 280;
constexpr Color kShadow{0, 0, 0, 0.4f};
constexpr Color kLineBack{0.91f, 0.93f, 0.98f}, kLineBackAlternate{0.87f, 0.9f, 0.96f},
    kTrack{0.8f, 0.84f, 0.93f};

// The cast is unchecked, so the object must have been created with a RectTransform, as the root,
// frame and panel of a card are.
RectTransform& AsRect(engine::SceneObject& object) {
    return static_cast<RectTransform&>(object.transform());
}

/// Stretches `rect` over its parent, `inset` in from every side.
void Stretch(RectTransform& rect, float inset = 0) {
    rect.anchorMin({0, 0});
    rect.anchorMax({1, 1});
    rect.offsetMin({inset, inset});
    rect.offsetMax({-inset, -inset});
}

/// Places `rect` across its parent's width at `top` units below the parent's top, `height` tall.
void Band(RectTransform& rect, float top, float height, float inset = 0) {
    rect.anchorMin({0, 1});
    rect.anchorMax({1, 1});
    rect.pivot({0.5f, 1});
    // The anchors span the parent's width, so x is a difference from that width: an inset of 32 in
    // a panel 496 wide leaves a row of 432.
    rect.sizeDelta({-2 * inset, height});
    rect.anchoredPosition({0, -top});
}

Image& AddImage(RectTransform& rect, const engine::Sprite* sprite, Color colour, bool catches = false) {
    Image& image = rect.object().Add<Image>();
    image.sprite(sprite);
    // Slicing keeps the corners and slanted ends in shape at any size. A null sprite leaves a
    // plain rectangle of `colour`.
    if (sprite != nullptr && sprite->hasBorder()) image.type(Image::Type::Sliced);
    image.color = colour;
    image.raycastTarget = catches;
    return image;
}

/// A text that shrinks from `size` to fit its box.
Text& Shrinking(Text& text, int size) {
    text.resizeTextForBestFit(true);
    text.resizeTextMaxSize(size);
    // The minimum must not exceed the maximum, which it would for a `size` below 18.
    text.resizeTextMinSize(std::min(size, kSmallestSize));
    return text;
}

/// Breaks a path after its slashes where a line would overflow, so that lines end between folder names.
std::string BreakAfterSlashes(Text& measure, const std::string& path, float width) {
    std::string broken, line, piece;
    auto add = [&] {
        // Measuring overwrites the text of `measure`, so the caller has to set the returned string
        // afterwards.
        measure.text(line + piece);
        // When "/home/games/" fits but "/home/games/saves/" does not, the first is ended with a
        // newline and "saves/" starts the next line. A single piece wider than `width` gets no
        // empty line before it and is left to the text's own wrapping.
        if (!line.empty() && measure.preferredWidth() > width) {
            broken += line + "\n";
            line.clear();
        }
        line += piece;
        piece.clear();
    };
    for (char c : path) {
        piece += c;
        if (c == '/') add();
    }
    // What follows the last slash, such as the file's name, is still waiting in `piece`.
    add();
    return broken + line;
}

/// The roots of the cards made so far; those closed or destroyed read as gone.
std::vector<engine::Ref<engine::SceneObject>>& Opened() {
    static std::vector<engine::Ref<engine::SceneObject>> opened;
    return opened;
}

/// The open cards' roots, oldest first, with the gone ones forgotten.
std::vector<engine::Ref<engine::SceneObject>>& StillOpen() {
    // Pruning here rather than in Close also drops roots that other code destroyed. A closed root
    // can still exist until the frame ends, hence the test of destroying().
    std::erase_if(Opened(), [](const engine::Ref<engine::SceneObject>& root) {
        return root.get() == nullptr || root->destroying();
    });
    return Opened();
}

int SortingOrderOf(engine::SceneObject& root) {
    engine::Canvas* canvas = root.GetComponent<engine::Canvas>();
    return canvas ? canvas->sortingOrder : Card::kSortingOrder;
}

}  // namespace

Card::Card(std::string name, Color dim) {
    engine::Scene* scene = engine::Scene::active();
    // The refs stay empty, so isOpen() is false and later calls to the row makers return early.
    if (scene == nullptr) return;
    engine::SceneObject& root = scene->CreateObjectWith<RectTransform>(std::move(name));
    scene->DontDestroyOnLoad(root);
    auto& scaler = root.Add<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReferenceScreen;
    scaler.matchWidthOrHeight = 0.5f;
    // Above every card still open, so that the newest is the one on top.
    int order = kSortingOrder;
    // The first card gets 30000 and a second 30001; if the first then closes, a third still gets
    // 30002. With none open the count starts again at 30000. The new root joins the list only
    // afterwards, so it is not compared with itself.
    for (engine::Ref<engine::SceneObject>& open : StillOpen())
        order = std::max(order, SortingOrderOf(*open) + 1);
    root.Add<engine::Canvas>().sortingOrder = order;
    _root = &root;
    Opened().push_back(_root);

    RectTransform& shade = AddRect(AsRect(root), "Dim");
    Stretch(shade);
    AddImage(shade, nullptr, dim, true);
}

// Emptying the source's refs keeps its destructor, which calls Close, from destroying the objects
// that now belong to this card.
Card::Card(Card&& other) noexcept
    : _root(std::exchange(other._root, {})),
      _frame(std::exchange(other._frame, {})),
      _panel(std::exchange(other._panel, {})),
      _filled(other._filled) {}

Card& Card::operator=(Card&& other) noexcept {
    if (this != &other) {
        // The objects held so far must go first; overwriting the refs alone would leave them on
        // the screen with no card to close them.
        Close();
        _root = std::exchange(other._root, {});
        _frame = std::exchange(other._frame, {});
        _panel = std::exchange(other._panel, {});
        _filled = other._filled;
    }
    return *this;
}

void Card::Close() {
    // A root already gone or being destroyed is left alone, so Close can be called repeatedly, as
    // happens when the destructor follows an explicit Close.
    if (engine::SceneObject* root = _root.get(); root != nullptr && !root->destroying()) {
        root->SetActive(false);
        engine::Destroy(*root);
    }
    _root.Reset();
    _frame.Reset();
    _panel.Reset();
}

bool Card::onTop() const {
    if (!isOpen()) return false;
    const int order = SortingOrderOf(*_root);
    // Compares sorting orders, not places in the list. Another card of equal order counts as
    // above, so of two tied cards neither would be on top.
    return std::ranges::none_of(StillOpen(), [&](const engine::Ref<engine::SceneObject>& open) {
        return open.get() != _root.get() && SortingOrderOf(*open) >= order;
    });
}

RectTransform* Card::screen() const {
    return _root ? &AsRect(*_root) : nullptr;
}

RectTransform& Card::AddRect(RectTransform& parent, std::string name) {
    return AsRect(parent.object().scene().CreateObjectWith<RectTransform>(std::move(name), &parent));
}

Text& Card::AddText(RectTransform& parent, const std::string& text, int size, Color colour,
                    TextAnchor alignment) {
    // The text goes on the parent's own object, not on a new child. It ignores pointers, so
    // presses and drags reach the image meant to catch them.
    Text& label = parent.object().Add<Text>();
    label.font(kFont);
    label.text(text);
    label.fontSize(size);
    label.alignment(alignment);
    label.color = colour;
    label.raycastTarget = false;
    return label;
}

engine::Button& Card::AddButton(RectTransform& parent, const Button& button) {
    AddImage(parent, CardArt::Get().rhombus(), button.primary ? kPrimary : kSecondary, true);
    auto& control = parent.object().Add<engine::Button>();
    control.colors.highlightedColor = Color(0.92f, 0.92f, 0.92f);
    control.colors.pressedColor = Color(0.75f, 0.75f, 0.75f);
    if (button.pressed) control.onClick.AddListener(button.pressed);
    // The label keeps clear of the slanted ends.
    RectTransform& face = AddRect(parent, "Label");
    Stretch(face);
    face.offsetMin({CardArt::kButtonSlant, 8});
    face.offsetMax({-CardArt::kButtonSlant, -8});
    Shrinking(AddText(face, button.label, kButtonLabelSize, Color::white(), TextAnchor::MiddleCenter),
              kButtonLabelSize);
    return control;
}

// Made on demand, so a card that uses only screen() and the static parts never gets a panel. The
// card must be open, because screen() is dereferenced.
RectTransform& Card::Panel() {
    if (_panel) return AsRect(*_panel);
    RectTransform& frame = AddRect(*screen(), "Card");
    frame.sizeDelta({kWidth, 2 * kPadding});
    _frame = &frame.object();

    RectTransform& shadow = AddRect(frame, "Shadow");
    Stretch(shadow);
    // With a blur of 18 and a drop of 8, the shadow reaches 26 units below the frame but only 10
    // above it. Both it and the panel are stretched over the frame, so Fit resizes them together.
    shadow.offsetMin({-CardArt::kShadowBlur, -CardArt::kShadowBlur - kShadowDrop});
    shadow.offsetMax({CardArt::kShadowBlur, CardArt::kShadowBlur - kShadowDrop});
    AddImage(shadow, CardArt::Get().shadow(), kShadow);

    RectTransform& panel = AddRect(frame, "Panel");
    Stretch(panel);
    AddImage(panel, CardArt::Get().panel(), kPaper, true);
    _panel = &panel.object();
    _filled = kPadding;
    return panel;
}

RectTransform& Card::Row(std::string name, float height) {
    RectTransform& panel = Panel();
    // The gap goes between rows, not before the first: a title fills 32 to 96, and the next row
    // starts at 116.
    if (_filled > kPadding) _filled += kGap;
    RectTransform& row = AddRect(panel, std::move(name));
    Band(row, _filled, height, kPadding);
    _filled += height;
    return row;
}

Text* Card::Title(const std::string& text) {
    if (!isOpen() || text.empty()) return nullptr;
    RectTransform& row = Row("Title", kTitleHeight);
    return &Shrinking(AddText(row, text, kTitleSize, kInk, TextAnchor::MiddleCenter), kTitleSize);
}

Text* Card::Message(const std::string& text, bool prominent) {
    if (!isOpen() || text.empty()) return nullptr;
    int size = prominent ? kTitleSize : kMessageSize;
    // The text wraps to the row's width, so the row is made first with no height. The measured
    // height must be added to `_filled` before the next row, or the two would overlap.
    RectTransform& row = Row("Message", 0);
    Text& message = AddText(row, text, size, prominent ? kInk : kSoftInk, TextAnchor::MiddleCenter);
    // As tall as the text needs at its full size, up to the most a card gives; beyond that it shrinks.
    float height = std::min(message.preferredHeight(), kMaxMessageHeight);
    _filled += height;
    row.sizeDelta({row.sizeDelta().x, height});
    // Best fit is turned on only after measuring, so that the height above is that of the full
    // size.
    return &Shrinking(message, size);
}

Text* Card::Note(const std::string& text) {
    if (!isOpen() || text.empty()) return nullptr;
    RectTransform& row = Row("Note", 0);
    Text& note = AddText(row, text, kNoteSize, kAccent, TextAnchor::MiddleCenter);
    // Nothing limits a note's height, and the row grows to whatever the broken text needs.
    note.verticalOverflow(Text::VerticalWrapMode::Overflow);
    note.text(BreakAfterSlashes(note, text, row.rect().width));
    float height = note.preferredHeight();
    _filled += height;
    row.sizeDelta({row.sizeDelta().x, height});
    return &note;
}

void Card::List(const std::vector<Line>& lines) {
    if (!isOpen() || lines.empty()) return;
    float height = 0;
    for (const Line& line : lines) height += (line.heading ? kHeadingHeight : kLineHeight) + kLineGap;
    // The last line has no gap after it: a heading and two lines take 48 + 60 + 60 - 8 = 160.
    height -= kLineGap;
    RectTransform& view = Row("List", std::min(height, kMaxListHeight));
    AddImage(view, nullptr, Color::clear(), true);  // catches the drags of the scroll
    view.object().Add<engine::RectMask2D>();
    RectTransform& content = AddRect(view, "Lines");
    // The content keeps its full height even when the view is shorter; the mask cuts off the rest.
    Band(content, 0, height);

    float top = 0;
    int shade = 0;
    for (const Line& line : lines) {
        float tall = line.heading ? kHeadingHeight : kLineHeight;
        RectTransform& row = AddRect(content, line.heading ? "Heading" : "Line");
        Band(row, top, tall);
        top += tall + kLineGap;
        if (line.heading) {
            Shrinking(AddText(row, line.name, kLineSize, kAccent, TextAnchor::LowerLeft), kLineSize);
            // The alternation starts again, so the first line under each heading has the same
            // back.
            shade = 0;
            continue;
        }
        AddImage(row, CardArt::Get().panel(), shade++ % 2 == 0 ? kLineBack : kLineBackAlternate);
        RectTransform& rank = AddRect(row, "Rank");
        rank.anchorMin({0, 0});
        rank.anchorMax({0, 1});
        rank.pivot({0, 0.5f});
        rank.sizeDelta({56, 0});
        Shrinking(AddText(rank, line.rank, kLineSize, kPrimary, TextAnchor::MiddleCenter), kLineSize);

        RectTransform& value = AddRect(row, "Value");
        value.anchorMin({1, 0});
        value.anchorMax({1, 1});
        value.pivot({1, 0.5f});
        value.sizeDelta({132, 0});
        value.anchoredPosition({-20, 0});
        Shrinking(AddText(value, line.value, kLineSize, kInk, TextAnchor::MiddleRight), kLineSize);

        RectTransform& name = AddRect(row, "Name");
        Stretch(name);
        // The name starts after the rank's 56 units, or at 20 without a rank, and ends 160 from
        // the right, clear of the value's 132 plus its margin of 20. A progress bar lifts its
        // bottom by 16.
        name.offsetMin({line.rank.empty() ? 20.0f : 60.0f, line.progress >= 0 ? 16.0f : 0.0f});
        name.offsetMax({-160, 0});
        Shrinking(AddText(name, line.name, kLineSize - 4, kInk, TextAnchor::MiddleLeft), kLineSize - 4);
        if (line.progress < 0) continue;
        RectTransform& track = AddRect(row, "Track");
        track.anchorMin({0, 0});
        track.anchorMax({1, 0});
        track.pivot({0, 0});
        // The track is 8 units tall and lines up with the name on both sides.
        track.offsetMin({name.offsetMin().x, 9});
        track.offsetMax({-160, 17});
        AddImage(track, nullptr, kTrack);
        RectTransform& bar = AddRect(track, "Bar");
        Stretch(bar);
        Image& fill = AddImage(bar, nullptr, kPrimary);
        fill.type(Image::Type::Filled);
        fill.fillMethod(Image::FillMethod::Horizontal);
        fill.fillAmount(line.progress);
    }
    // Nine plain lines need 532 and fit within 560; ten need 592 and scroll.
    if (height > kMaxListHeight) {
        auto& scroll = view.object().Add<engine::ScrollRect>();
        scroll.content = &content;
        scroll.horizontal = false;
    }
}

void Card::Buttons(const std::vector<Button>& buttons) {
    if (!isOpen() || buttons.empty()) return;
    RectTransform& row = Row("Buttons", CardArt::kButtonHeight);
    float inner = kWidth - 2 * kPadding;
    float count = static_cast<float>(buttons.size());
    // Of the 432 units inside the padding, two buttons get (432 - 20) / 2 = 206 each. A single one
    // stays at 280 and is centred by a `left` of 76.
    float width = buttons.size() == 1 ? kSingleButtonWidth : (inner - kGap * (count - 1)) / count;
    float left = (inner - (width * count + kGap * (count - 1))) * 0.5f;
    for (const Button& button : buttons) {
        RectTransform& place = AddRect(row, button.label);
        place.anchorMin({0, 0});
        place.anchorMax({0, 1});
        place.pivot({0, 0.5f});
        place.sizeDelta({width, 0});
        place.anchoredPosition({left, 0});
        left += width + kGap;
        AddButton(place, button);
    }
}

void Card::Fit() {
    // Without any row there is no frame to size. The sum adds the bottom padding, as `_filled`
    // already includes the top one; a row added later needs another Fit.
    if (!isOpen() || !_frame) return;
    AsRect(*_frame).sizeDelta({kWidth, _filled + kPadding});
}

}  // namespace velmora::desktop
