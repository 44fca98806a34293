#pragma once
// What lists show and the small interfaces through which items and holders take part. An item is any shared
// object derived from ListItem; a list asks it, by dynamic_cast, for a row height, a font size, a text colour
// or a selection, and asks a holder for the text it shows.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace Morvane {

class MVNItemHolder;

struct ListItem {
    virtual ~ListItem() = default;
};
using Item = std::shared_ptr<ListItem>;
using Items = std::vector<Item>;

/// An item whose holder shows its selection (the holder carries an MVNSelectable).
struct ISelectable {
    virtual ~ISelectable() = default;
    virtual bool selected() const = 0;
};
/// A holder that shows a text, which items may size and colour.
struct IText {
    virtual ~IText() = default;
    virtual engine::Text* text() const = 0;
};
/// An item with a row height of its own.
struct ICustomHeight {
    virtual ~ICustomHeight() = default;
    virtual float height() const = 0;
};
struct ITextColor {
    virtual ~ITextColor() = default;
    virtual engine::Color textColor() const = 0;
};
struct IFontSize {
    virtual ~IFontSize() = default;
    virtual int fontSize() const = 0;
};
/// A menu entry: a name, an icon and what pressing it does.
struct IMenuItem : ListItem {
    virtual std::string name() const = 0;
    virtual const engine::Sprite* sprite() const = 0;
    virtual void OnPress() = 0;
};

/// What a holder tells its list.
struct IMVNList {
    virtual ~IMVNList() = default;
    virtual void OnHolderClick(MVNItemHolder& holder) = 0;
    virtual void OnItemSetUp(MVNItemHolder& holder) = 0;
};

}  // namespace Morvane
