#include "engine/graphics/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <strings.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/graphics/texture.h"
#include "engine/scene/loop.h"

namespace engine {

// ---- UTF-8 ----------------------------------------------------------------------------------------------

namespace {

/// Decodes into `out`, replacing what it held and keeping its room.
void DecodeUtf8Into(std::string_view text, std::u32string& out) {
    constexpr char32_t kReplacement = 0xFFFD;
    out.clear();
    out.reserve(text.size());
    std::size_t i = 0, n = text.size();
    while (i < n) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The allowed range of the first continuation byte excludes overlong forms, surrogates and code
        // points above U+10FFFF; the later ones are plain continuations.
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        char32_t value = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        int taken = 1;
        for (; taken < length && i + static_cast<std::size_t>(taken) < n; ++taken) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]);
            if (next < low || next > high) break;
            value = (value << 6) | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        out.push_back(taken == length ? value : kReplacement);
        i += static_cast<std::size_t>(taken);
    }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8Into(text, out);
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// ---- Faces, glyphs and pages ----------------------------------------------------------------------------

namespace {

constexpr int kPageSize = Font::kPageSize;
constexpr int kPadding = 1;
constexpr int kMaxPixels = 256;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kSyntheticFace = -1;                  ///< the drawn replacement box, for chains without U+FFFD
constexpr std::size_t kGlyphRoomBytes = 64 * 1024;  ///< the first block of glyph records: about a thousand

struct Face {
    FT_Face face = nullptr;
    std::string file;
    bool embolden = false;  ///< bold asked for, regular found
    int sizeSet = 0;
};

struct GlyphKey {
    int face;
    unsigned glyph;
    int pixels;
    bool operator<(const GlyphKey& o) const {
        return face != o.face ? face < o.face : (glyph != o.glyph ? glyph < o.glyph : pixels < o.pixels);
    }
};

struct GlyphBitmap {
    const Texture2D* page = nullptr;
    Rect uv;
    float left = 0, top = 0, width = 0, height = 0;  ///< pixels, from the pen on the baseline
};

struct State {
    FT_Library library = nullptr;
    std::vector<Face> faces;
    std::map<std::string, int> faceIds;  ///< by file, index and synthesis
    std::map<std::string, std::unique_ptr<Font>> fonts;
    std::vector<std::unique_ptr<Texture2D>> pages;
    int shelfX = kPadding, shelfY = kPadding, shelfHeight = 0;
    // The glyphs' records never leave before the state does: they are kept in blocks taken a few at a time,
    // so that a glyph first set in play (a score's new digit) allocates nothing.
    std::pmr::monotonic_buffer_resource glyphRoom{kGlyphRoomBytes};
    std::pmr::map<GlyphKey, float> advances{&glyphRoom};
    std::pmr::map<GlyphKey, GlyphBitmap> bitmaps{&glyphRoom};
    std::string cjkFamily = "Noto Sans CJK SC";
    int languageEpoch = 0;
};

State*& statePointer() {
    static State* s = nullptr;
    return s;
}

State& state() {
    State*& s = statePointer();
    if (s == nullptr) {
        s = new State();
        if (FT_Init_FreeType(&s->library) != 0) Log::Error("FreeType could not start; no text will draw");
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Loop::AtShutdown(&Font::ReleaseAll);
        }
    }
    return *s;
}

bool SameFamily(const char* a, std::string_view b) {
    return std::string_view(a).size() == b.size() && strncasecmp(a, b.data(), b.size()) == 0;
}

/// The face Fontconfig gives for a family and style, or -1 when it has no such family. `weight` receives the
/// face's weight.
int MatchFace(std::string_view family, FontStyle style, int* weightOut = nullptr) {
    State& s = state();
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return -1;

    int id = -1;
    bool familyMatches = false;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (SameFamily(reinterpret_cast<const char*>(value), family)) familyMatches = true;
    }
    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR;
    if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        if (weightOut != nullptr) *weightOut = weight;
        bool embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
        std::string path = reinterpret_cast<const char*>(file);
        std::string key = path + "#" + std::to_string(index) + (embolden ? "+bold" : "");
        if (auto known = s.faceIds.find(key); known != s.faceIds.end()) {
            id = known->second;
        } else {
            FT_Face face = nullptr;
            if (s.library != nullptr && FT_New_Face(s.library, path.c_str(), index, &face) == 0) {
                id = static_cast<int>(s.faces.size());
                s.faces.push_back({face, path, embolden});
                s.faceIds[key] = id;
            } else {
                Log::Error("cannot open the font file {}", path);
            }
        }
    }
    FcPatternDestroy(match);
    return id;
}

Face& SizedFace(int id, int pixels) {
    Face& face = state().faces[static_cast<std::size_t>(id)];
    if (face.sizeSet != pixels) {
        FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixels));
        face.sizeSet = pixels;
    }
    return face;
}

bool LoadGlyph(Face& face, unsigned glyph) {
    if (FT_Load_Glyph(face.face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;
    if (face.embolden) FT_GlyphSlot_Embolden(face.face->glyph);
    return true;
}

/// Glyphs are rendered on a ladder of sizes, so that a text scaled smoothly does not fill the atlas with
/// every size on the way.
int PixelSize(float pixels) {
    if (pixels <= 32) return std::max(1, static_cast<int>(std::lround(pixels)));
    int step = pixels <= 64 ? 2 : (pixels <= 128 ? 4 : 8);
    return std::min(kMaxPixels, static_cast<int>(std::lround(pixels / static_cast<float>(step))) * step);
}

float Advance(int faceId, unsigned glyph, int pixels) {
    GlyphKey key{faceId, glyph, pixels};
    State& s = state();
    if (auto known = s.advances.find(key); known != s.advances.end()) return known->second;
    float advance = static_cast<float>(pixels) * 0.6f;
    if (faceId != kSyntheticFace) {
        Face& face = SizedFace(faceId, pixels);
        advance = LoadGlyph(face, glyph) ? static_cast<float>(face.face->glyph->advance.x) / 64.0f : 0;
    }
    s.advances[key] = advance;
    return advance;
}

/// Finds room for a w × h bitmap, opening a page when the last is full.
Texture2D& Reserve(int w, int h, int& x, int& y) {
    State& s = state();
    if (s.shelfX + w + kPadding > kPageSize) {
        s.shelfX = kPadding;
        s.shelfY += s.shelfHeight + kPadding;
        s.shelfHeight = 0;
    }
    if (s.pages.empty() || s.shelfY + h + kPadding > kPageSize) {
        auto page = std::make_unique<Texture2D>(kPageSize, kPageSize);
        page->name = "glyph atlas " + std::to_string(s.pages.size());
        // Glyphs are packed in bursts as new texts first show, and the page is read back for each burst:
        // between them, the renderer's atlas alone holds its megabyte.
        page->pixelsMayGo = true;
        for (Color32& pixel : page->pixels()) pixel = Color32(255, 255, 255, 0);
        s.pages.push_back(std::move(page));
        s.shelfX = s.shelfY = kPadding;
        s.shelfHeight = 0;
    }
    x = s.shelfX;
    y = s.shelfY;
    s.shelfX += w + kPadding;
    s.shelfHeight = std::max(s.shelfHeight, h);
    return *s.pages.back();
}

/// Copies coverage rows (top row first) into the atlas as white with that alpha.
GlyphBitmap Pack(const unsigned char* rows, int pitch, int w, int h, float left, float top) {
    GlyphBitmap bitmap;
    bitmap.left = left;
    bitmap.top = top;
    bitmap.width = static_cast<float>(w);
    bitmap.height = static_cast<float>(h);
    if (w == 0 || h == 0) return bitmap;
    int x = 0, y = 0;
    Texture2D& page = Reserve(w, h, x, y);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            unsigned char coverage = rows[row * pitch + column];
            page.pixels()[static_cast<std::size_t>((y + h - 1 - row) * kPageSize + x + column)] =
                Color32(255, 255, 255, coverage);
        }
    }
    page.Apply();
    bitmap.page = &page;
    float size = kPageSize;
    bitmap.uv = Rect(static_cast<float>(x) / size, static_cast<float>(y) / size, static_cast<float>(w) / size,
                     static_cast<float>(h) / size);
    return bitmap;
}

/// A hollow box, drawn when no face of the chain has the replacement character.
GlyphBitmap ReplacementBox(int pixels) {
    int w = std::max(3, pixels * 5 / 10), h = std::max(4, pixels * 7 / 10);
    int stroke = std::max(1, pixels / 14);
    std::vector<unsigned char> rows(static_cast<std::size_t>(w * h), 0);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            bool edge = row < stroke || row >= h - stroke || column < stroke || column >= w - stroke;
            rows[static_cast<std::size_t>(row * w + column)] = edge ? 255 : 0;
        }
    }
    return Pack(rows.data(), w, w, h, static_cast<float>(pixels) * 0.05f, static_cast<float>(h));
}

const GlyphBitmap& Bitmap(int faceId, unsigned glyph, int pixels) {
    GlyphKey key{faceId, glyph, pixels};
    State& s = state();
    if (auto known = s.bitmaps.find(key); known != s.bitmaps.end()) return known->second;
    GlyphBitmap bitmap;
    if (faceId == kSyntheticFace) {
        bitmap = ReplacementBox(pixels);
    } else {
        Face& face = SizedFace(faceId, pixels);
        if (LoadGlyph(face, glyph) && FT_Render_Glyph(face.face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            FT_GlyphSlot slot = face.face->glyph;
            bitmap = Pack(slot->bitmap.buffer, slot->bitmap.pitch, static_cast<int>(slot->bitmap.width),
                          static_cast<int>(slot->bitmap.rows), static_cast<float>(slot->bitmap_left),
                          static_cast<float>(slot->bitmap_top));
        }
    }
    return s.bitmaps[key] = bitmap;
}

// ---- Line breaking --------------------------------------------------------------------------------------

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

/// Scripts written without spaces: a line may break between any two of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, punctuation, kana, ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);
}

/// Characters that may not begin a line: closing punctuation, small kana and the prolonged sound mark.
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view closing =
        U".,;:!?)]}%'\"\u2019\u201D\u2026\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F\uFF09\uFF3D\uFF5D"
        U"\u300D\u300F\u3011\u3009\u300B\u3015\u3017\u3019\u301F\u30FC\u30FB\u3063\u3083\u3085\u3087\u3041"
        U"\u3043\u3045\u3047\u3049\u30C3\u30E3\u30E5\u30E7\u30A1\u30A3\u30A5\u30A7\u30A9\u3005\u309D\u309E"
        U"\u30FD\u30FE";
    return closing.find(c) != std::u32string_view::npos;
}

/// Characters that may not end a line: opening brackets and quotes.
bool IsOpening(char32_t c) {
    static constexpr std::u32string_view opening =
        U"([{\u2018\u201C\u300C\u300E\u3010\u3008\u300A\u3014\u3016\u3018\u301D\uFF08\uFF3B\uFF5B";
    return opening.find(c) != std::u32string_view::npos;
}

bool CanBreakBefore(const std::u32string& text, std::size_t i) {
    char32_t before = text[i - 1], at = text[i];
    if (IsSpace(at)) return false;  // spaces stay at the end of the line they follow
    if (IsClosing(at) || IsOpening(before)) return false;
    if (IsSpace(before) || before == '-' || before == 0x2014) return true;
    return BreaksAnywhere(before) || BreaksAnywhere(at);
}

struct Shaped {
    int face = kSyntheticFace;
    unsigned glyph = 0;
};

struct Span {
    std::size_t begin, end;
};

/// A setting's working lists, kept from one setting to the next (one set a thread), so that setting a
/// text again allocates nothing once they have grown to its length.
struct SetterRoom {
    std::u32string decoded;
    std::vector<Shaped> shaped;
    std::vector<float> advance, kerning, x;
    std::vector<Span> spans;
    TextLayout trial;  ///< a best fit's tries
};

SetterRoom& Room() {
    thread_local SetterRoom room;
    return room;
}

/// Empties `layout` for a new setting, keeping the room of its lists.
void Reset(TextLayout& layout) {
    layout.glyphs.clear();
    layout.lines.clear();
    layout.carets.clear();
    layout.size = 0;
    layout.extent = Vector2();
    layout.fits = true;
}

/// One pass of setting at one size.
struct Setter {
    const std::u32string& text;
    const std::vector<Shaped>& shaped;
    const TextSettings& settings;
    int primaryFace;
    SetterRoom& room;

    /// Sets the text into `layout`, which it empties first.
    void Run(int size, bool emit, TextLayout& layout) const {
        Reset(layout);
        layout.size = size;
        int pixels = PixelSize(static_cast<float>(size) * std::max(settings.pixelsPerUnit, 0.01f));
        float unit = static_cast<float>(size) / static_cast<float>(pixels);  // layout units per pixel
        float ascent = static_cast<float>(pixels) * 0.8f, descent = static_cast<float>(pixels) * -0.2f;
        float height = static_cast<float>(pixels) * 1.2f;
        if (primaryFace != kSyntheticFace) {
            FT_Size_Metrics& metrics = SizedFace(primaryFace, pixels).face->size->metrics;
            ascent = static_cast<float>(metrics.ascender) / 64.0f;
            descent = static_cast<float>(metrics.descender) / 64.0f;
            height = static_cast<float>(metrics.height) / 64.0f;
        }
        float lineHeight = height * unit * settings.lineSpacing;
        float baselineFromTop = ((height - (ascent - descent)) * 0.5f + ascent) * unit;

        std::size_t n = text.size();
        std::vector<float>& advance = room.advance;
        std::vector<float>& kerning = room.kerning;
        advance.assign(n, 0);
        kerning.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            char32_t c = text[i];
            if (c == '\n') continue;
            advance[i] = Advance(shaped[i].face, shaped[i].glyph, pixels) * unit;
            if (i > 0 && shaped[i].face == shaped[i - 1].face && shaped[i].face != kSyntheticFace) {
                FT_Face face = state().faces[static_cast<std::size_t>(shaped[i].face)].face;
                if (FT_HAS_KERNING(face)) {
                    FT_Vector delta;
                    SizedFace(shaped[i].face, pixels);
                    if (FT_Get_Kerning(face, shaped[i - 1].glyph, shaped[i].glyph, FT_KERNING_DEFAULT,
                                       &delta) == 0) {
                        kerning[i] = static_cast<float>(delta.x) / 64.0f * unit;
                    }
                }
            }
        }

        // Greedy lines: break at the last opportunity before the glyph that would cross the width.
        float limit = settings.box.x + 0.01f;
        std::vector<Span>& spans = room.spans;
        spans.clear();
        std::size_t begin = 0;
        bool forced = false;
        while (true) {
            std::size_t i = begin, lastBreak = 0;
            float pen = 0;
            std::size_t end = n;
            bool broke = false;
            for (; i < n && text[i] != '\n'; ++i) {
                if (i > begin && CanBreakBefore(text, i)) lastBreak = i;
                float at = pen + (i > begin ? kerning[i] : 0);
                if (settings.wrap && i > begin && !IsSpace(text[i]) && at + advance[i] > limit) {
                    if (lastBreak > begin) {
                        end = lastBreak;
                    } else {
                        end = i;
                        forced = true;
                    }
                    broke = true;
                    break;
                }
                pen = at + advance[i];
            }
            if (!broke) end = i;
            spans.push_back({begin, end});
            if (end >= n) break;
            begin = text[end] == '\n' && !broke ? end + 1 : end;
        }

        float top = settings.box.y;
        float blockHeight = lineHeight * static_cast<float>(spans.size());
        int row = static_cast<int>(settings.alignment) / 3;
        int column = static_cast<int>(settings.alignment) % 3;
        if (row == 1) top = (settings.box.y + blockHeight) * 0.5f;
        if (row == 2) top = blockHeight;

        layout.carets.assign(n + 1, {});
        layout.fits = !forced && blockHeight <= settings.box.y + 0.01f;
        for (std::size_t line = 0; line < spans.size(); ++line) {
            auto [first, last] = spans[line];
            std::vector<float>& x = room.x;
            x.assign(last - first + 1, 0);
            float pen = 0, width = 0;
            for (std::size_t i = first; i < last; ++i) {
                pen += i > first ? kerning[i] : 0;
                x[i - first] = pen;
                pen += advance[i];
                if (!IsSpace(text[i])) width = pen;
            }
            x[last - first] = pen;
            float left =
                column == 0 ? 0 : (column == 1 ? (settings.box.x - width) * 0.5f : settings.box.x - width);
            float lineTop = top - lineHeight * static_cast<float>(line);
            layout.lines.push_back(
                {static_cast<int>(first), static_cast<int>(last - first), left, width, lineTop, lineHeight});
            layout.extent.x = std::max(layout.extent.x, width);
            if (width > limit && !settings.wrap) layout.fits = false;
            for (std::size_t i = first; i <= last && i <= n; ++i) {
                layout.carets[i] = {left + x[std::min(i, last) - first], static_cast<int>(line)};
            }
            bool hidden =
                settings.truncate && lineHeight * static_cast<float>(line + 1) > settings.box.y + 0.01f;
            if (!emit || hidden) continue;
            float baseline = lineTop - baselineFromTop;
            for (std::size_t i = first; i < last; ++i) {
                if (IsSpace(text[i])) continue;
                const GlyphBitmap& bitmap = Bitmap(shaped[i].face, shaped[i].glyph, pixels);
                if (bitmap.page == nullptr) continue;
                // Whole pixels from the line's start keep the glyphs' edges on the pixel grid.
                float penPixels = std::round((left + x[i - first]) / unit);
                Rect position((penPixels + bitmap.left) * unit,
                              baseline + (bitmap.top - bitmap.height) * unit, bitmap.width * unit,
                              bitmap.height * unit);
                layout.glyphs.push_back({position, bitmap.uv, bitmap.page, static_cast<int>(i)});
            }
        }
        layout.extent.y = blockHeight;
    }
};

}  // namespace

// ---- Fonts ----------------------------------------------------------------------------------------------

struct Font::Impl {
    FontStyle style = FontStyle::Normal;
    /// The faces opened so far, the primary first. The fallbacks open only when a character is missing
    /// from every face before them: the large faces of other scripts stay closed while no text needs them.
    std::vector<int> chain;
    std::vector<std::string> fallbacks;  ///< families not opened yet, the next first
    FontStyle fallbackStyle = FontStyle::Normal;
    int epoch = -1;
};

namespace {

void AddToChain(Font::Impl& impl, int id) {
    if (id >= 0 && std::find(impl.chain.begin(), impl.chain.end(), id) == impl.chain.end())
        impl.chain.push_back(id);
}

/// Opens the next fallback family into the chain; false when none is left.
bool OpenFallback(Font::Impl& impl) {
    if (impl.fallbacks.empty()) return false;
    AddToChain(impl, MatchFace(impl.fallbacks.front(), impl.fallbackStyle));
    impl.fallbacks.erase(impl.fallbacks.begin());
    return true;
}

void BuildChain(Font& font, Font::Impl& impl, bool& found) {
    State& s = state();
    impl.chain.clear();
    impl.fallbacks = {"Lato", s.cjkFamily};
    int weight = FC_WEIGHT_REGULAR;
    int id = MatchFace(font.family(), impl.style, &weight);
    found = id >= 0;
    // A heavy family (a "Black" face asked for as regular) takes bold fallbacks, so that every script of a
    // line looks equally heavy.
    impl.fallbackStyle = impl.style;
    if (found && weight >= FC_WEIGHT_BOLD) {
        bool italic = impl.style == FontStyle::Italic || impl.style == FontStyle::BoldAndItalic;
        impl.fallbackStyle = italic ? FontStyle::BoldAndItalic : FontStyle::Bold;
    }
    AddToChain(impl, id);
    // Without its own family the font is drawn by the first fallback found.
    while (impl.chain.empty() && OpenFallback(impl)) {
    }
    if (!found) Log::Warning("the font family {} is not installed; a fallback draws its text", font.family());
    impl.epoch = s.languageEpoch;
}

/// The first face of the chain that has the character, opening fallbacks as far as needed; the synthetic
/// face when none has it.
Shaped Find(Font::Impl& impl, char32_t c) {
    State& s = state();
    std::size_t i = 0;
    do {
        for (; i < impl.chain.size(); ++i) {
            int id = impl.chain[i];
            if (unsigned glyph = FT_Get_Char_Index(s.faces[static_cast<std::size_t>(id)].face, c); glyph != 0)
                return {id, glyph};
        }
    } while (OpenFallback(impl));
    return {kSyntheticFace, 0};
}

Shaped Resolve(Font::Impl& impl, char32_t c) {
    Shaped shaped = Find(impl, c);
    if (shaped.face == kSyntheticFace && c != kReplacementCharacter) return Find(impl, kReplacementCharacter);
    return shaped;
}

}  // namespace

Font::~Font() = default;

Font& Font::Get(std::string_view family, FontStyle style) {
    State& s = state();
    std::string key = std::string(family) + "/" + std::to_string(static_cast<int>(style));
    std::unique_ptr<Font>& slot = s.fonts[key];
    if (slot == nullptr) {
        slot.reset(new Font());
        slot->_family = std::string(family);
        slot->_impl = std::make_unique<Impl>();
        slot->_impl->style = style;
    }
    if (slot->_impl->epoch != s.languageEpoch) BuildChain(*slot, *slot->_impl, slot->_found);
    return *slot;
}

void Font::SetFallbackLanguage(std::string_view language) {
    State& s = state();
    std::string family = "Noto Sans CJK SC";
    if (language == "ja") family = "Noto Sans CJK JP";
    if (language == "ko") family = "Noto Sans CJK KR";
    if (language == "zh-Hant" || language == "zhHant") family = "Noto Sans CJK TC";
    if (family == s.cjkFamily) return;
    s.cjkFamily = family;
    ++s.languageEpoch;
}

bool Font::HasCharacter(char32_t character) const {
    return !FaceFileFor(character).empty();
}

std::string Font::FaceFileFor(char32_t character) const {
    Shaped shaped = Find(*_impl, character);
    if (shaped.face == kSyntheticFace) return {};
    return state().faces[static_cast<std::size_t>(shaped.face)].file;
}

float Font::LineHeight(int size) const {
    if (_impl->chain.empty()) return static_cast<float>(size) * 1.2f;
    int pixels = std::max(size, 1);
    return static_cast<float>(SizedFace(_impl->chain.front(), pixels).face->size->metrics.height) / 64.0f *
           static_cast<float>(size) / static_cast<float>(pixels);
}

TextLayout Font::Layout(std::string_view text, const TextSettings& settings) {
    TextLayout layout;
    Layout(text, settings, layout);
    return layout;
}

void Font::Layout(std::string_view text, const TextSettings& settings, TextLayout& into) {
    Font& font = Get(settings.family, settings.style);
    SetterRoom& room = Room();
    std::u32string& decoded = room.decoded;
    DecodeUtf8Into(text, decoded);
    std::vector<Shaped>& shaped = room.shaped;
    shaped.assign(decoded.size(), Shaped{});
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        if (decoded[i] != '\n') shaped[i] = Resolve(*font._impl, decoded[i] == '\t' ? U' ' : decoded[i]);
    }
    int primary = font._impl->chain.empty() ? kSyntheticFace : font._impl->chain.front();
    Setter setter{decoded, shaped, settings, primary, room};
    if (!settings.bestFit) return setter.Run(std::max(settings.size, 0), true, into);

    // The largest size that fits; the smallest allowed when none does.
    int low = std::max(settings.minSize, 1), high = std::max(settings.maxSize, low);
    int best = low;
    while (low <= high) {
        int middle = (low + high) / 2;
        setter.Run(middle, false, room.trial);
        if (room.trial.fits) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    setter.Run(best, true, into);
}

const std::vector<std::unique_ptr<Texture2D>>& Font::pages() {
    return state().pages;
}

void Font::ReleaseAll() {
    State*& s = statePointer();
    if (s == nullptr) return;
    s->fonts.clear();
    for (Face& face : s->faces) FT_Done_Face(face.face);
    if (s->library != nullptr) FT_Done_FreeType(s->library);
    FcFini();  // Fontconfig's configuration and caches, loaded again on the next match
    delete s;
    s = nullptr;
}

}  // namespace engine
