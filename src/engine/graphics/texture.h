#pragma once
// A 2D texture: pixels kept on the CPU side (readable and writable) and uploaded to the GPU by Apply()
// whenever a drawing context exists. Rows run from the bottom up, as screen points do.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/revision.h"
#include "engine/scene/assets.h"

namespace engine {

class Texture2D : public Asset {
public:
    Texture2D(int width, int height);
    ~Texture2D() override;

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<Color32>& pixels() const { return Pixels(); }
    /// Writable pixels: once written through they are the texture's own, no longer its file's.
    std::vector<Color32>& pixels();
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// Bilinear sample at texture coordinates 0..1.
    Color GetPixelBilinear(float u, float v) const;
    void SetPixels32(const std::vector<Color32>& pixels);
    /// Changes the size; the pixels are cleared.
    void Reinitialize(int width, int height);
    /// Sends the pixels to the GPU (at the next draw when no context exists yet).
    void Apply();
    /// Lets the pixels and the renderer's copies of them go, for a picture not shown until it is filled
    /// anew: it keeps its size and reads as transparent black meanwhile.
    void Release();

    bool smooth = true;  ///< bilinear filtering when drawn
    bool repeat = false;
    /// The pixels may leave the CPU side once the renderer's atlas holds a copy of them, and are read back
    /// from it when asked for again: for pictures that are drawn but seldom read, such as icons.
    bool pixelsMayGo = false;

    /// PNG or JPG from a file; nullptr (and one log line) when it cannot be read.
    static std::unique_ptr<Texture2D> Load(const std::string& path);
    /// An SVG file rasterised at the given size.
    static std::unique_ptr<Texture2D> LoadSvg(const std::string& path, int width, int height);
    /// JPG bytes of the pixels; empty on failure.
    std::vector<unsigned char> EncodeToJPG(int quality = 75) const;
    std::vector<unsigned char> EncodeToPNG() const;

    /// The renderer's handle of the uploaded pixels; 0 before the first upload.
    unsigned gpuHandle() const { return _gpu; }
    unsigned& gpuHandle() { return _gpu; }
    bool dirty() const { return _dirty; }
    void dirty(bool value) {
        if (value) _revision = detail::NextRevision();
        _dirty = value;
    }
    /// Changes with the pixels (each Apply, SetPixel...), for copies kept elsewhere, such as the renderer's
    /// atlas; no two textures of the process share one.
    std::uint32_t revision() const { return _revision; }
    /// Called by the atlas once its copy is up to date: lets the CPU pixels go if they may.
    void CopiedToAtlas() const;
    /// Whether the pixels are held by the atlas alone for now.
    bool pixelsInAtlas() const { return _pixelsInAtlas; }
    /// Lets the pixels of a texture loaded from an SVG file go until they are next asked for, when they are
    /// rasterised again from the file: for pictures that may wait long to be shown, or never are, such as the
    /// icons of screens not open. Other textures keep theirs.
    void LeavePixelsToFile() const;

private:
    /// The pixels, made transparent black on first use: a texture made to be filled later (a snapshot)
    /// costs no memory until then. Pixels left to the atlas are read back from it.
    std::vector<Color32>& Pixels() const;
    bool RasteriseAgain() const;

    /// The SVG file and size a texture was rasterised from; no path for other textures.
    struct SvgSource {
        std::string path;
        int width = 0;
        int height = 0;
    };

    int _width;
    int _height;
    mutable std::vector<Color32> _pixels;
    mutable bool _pixelsInAtlas = false;
    mutable bool _pixelsInFile = false;
    SvgSource _svg;
    unsigned _gpu = 0;
    bool _dirty = true;
    std::uint32_t _revision = detail::NextRevision();
};

}  // namespace engine
