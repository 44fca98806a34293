#pragma once
// The drawing itself, over OpenGL ES 3.0. Meshes that share a mesh, texture and lighting draw as one
// instanced call; particles, trails and lines are written into one buffer and drawn in a call per run of
// the same blending; the interface's list is drawn last, a call per run of the same clip. The small
// textures of both (icons, glyph pages, particle shapes, the white) are drawn from one atlas, so only a
// texture too big for it (or repeating, or unfiltered) breaks a run. Everything is drawn at the screen's
// resolution: straight into the window's multisampled framebuffer when the window is the frame's size and
// offers one, otherwise into a multisampled target resolved for showing. Reads resolve whichever holds
// the frame. The still renderers of a camera over the whole screen are kept as a picture (StillPicture).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/color.h"
#include "engine/base/matrix4x4.h"
#include "engine/base/rect.h"
#include "engine/graphics/detail/gl.h"
#include "engine/graphics/detail/gpu.h"
#include "engine/graphics/detail/texture_atlas.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh.h"

namespace engine {
class Camera;
class Mesh;
class MeshRenderer;
class OverlayList;
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace engine::detail {

/// One vertex of particles, trails and lines.
struct SpriteVertex {
    float x, y, z;
    AtlasUv uv;  ///< outside the atlas, in the run's own texture
    Color32 color;
};

/// One vertex of the interface as drawn: its texture coordinates moved into the atlas.
struct OverlayDrawVertex {
    float x, y;
    AtlasUv uv;  ///< outside the atlas, in the run's own texture
    Color32 color;
};

class Renderer {
public:
    static std::unique_ptr<Renderer> Create(const std::string& shaderFolder, std::string& error);
    ~Renderer();

    /// Starts a frame for a window drawable of that size: the screen target follows the screen's
    /// resolution and starts black.
    void BeginFrame(int drawableWidth, int drawableHeight);
    /// Sees, before the cameras draw, whether the overlay is the one of the frame before; `alone`: one
    /// camera draws this frame, over the screen. (See OverlaidPicture.)
    void PlanOverlay(const OverlayList& overlay, bool alone);
    void RenderCamera(Camera& camera);
    /// Whether a camera would leave the screen as it is, but for its depth: it draws onto the screen,
    /// clears no colour, and nothing on its layers could show.
    bool LeavesScreen(const Camera& camera) const;
    void DrawOverlay(const OverlayList& overlay);
    /// Copies a rectangle of a target (nullptr: the screen, as drawn since the frame began; a frame drawn
    /// in the window is gone once shown) into `out`, rows from the bottom.
    bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<Color32>& out);
    /// Shows the screen target in the current default framebuffer of that size, letterboxed.
    void PresentTo(int drawableWidth, int drawableHeight);
    /// The rectangle of the drawable that shows the frame.
    Rect Letterbox(int drawableWidth, int drawableHeight) const;

    const GraphicsModule::Stats& stats() const { return _stats; }
    /// Whether the still picture with the overlay over it is kept (see OverlaidPicture).
    bool keepsOverlaid() const { return !_overlaid.overlayKey.empty(); }
    /// Whether the screen's plain copy (what effects and reads take the frame from) is held.
    bool holdsScreenCopy() const { return _screen.resolveTexture != 0; }

private:
    struct Instance {
        float model[16];
        float color[4];
        float emission[4];  ///< a: receives shadows
    };
    struct Group {
        GpuMesh* mesh;
        GLuint texture;
        bool lit;
        std::vector<Instance> instances;
    };
    /// Where a texture is drawn from: its place in the atlas, or else its own texture.
    struct Source {
        AtlasPlace place;
        GLuint own = 0;
    };
    struct SpriteRun {
        GLuint texture;  ///< sampled by the vertices outside the atlas; 0 while there are none
        bool additive;
        int first, count;
    };
    struct OverlayRun {
        GLuint texture;  ///< as a sprite run's
        bool clipped;
        Rect clip;
        std::uint32_t firstIndex, indexCount;
        float left, bottom, right, top;  ///< around its vertices, in pixels
    };
    struct Shadow {
        bool on = false;
        Matrix4x4 viewProjection;
        float strength = 0;
    };
    /// Which casters a shadow pass draws: all of them, those of the still picture, or the others.
    enum class Casters { All, Still, Moving };
    /// How a camera draws the still renderers: with the others; into the picture, then from it; or from
    /// the picture as kept.
    enum class Still { None, Keep, Kept };
    /// The still renderers' picture, as the camera over the whole screen last drew it: colour and depth a
    /// pixel each, and what it shows. While that stays the same the camera draws the picture back instead
    /// of the renderers, with the shadows of what moves laid over it. A picture that changes is drawn
    /// straight, and kept once it has stayed the same for a frame, so a shaking camera costs no copies.
    /// Moving things in the picture's frames take no shadow from the still ones. The colour goes back over
    /// the whole target, the depth only in the cells where moving things are drawn, each cell once, before
    /// the first thing drawn in it: the depth of every sample of the screen costs nearly half as much
    /// again as its colour, and nothing reads the depth of the cells left out.
    struct StillPicture {
        unsigned framebuffer = 0, color = 0, depth = 0;
        unsigned format = 0;  ///< of the colour, the screen's
        int width = 0, height = 0;
        bool failed = false;      ///< the driver would not copy the screen into it: it is not used again
        float low = 0, high = 0;  ///< the still surfaces' lowest and highest points
        std::vector<std::uint32_t> key;  ///< what it holds; empty: nothing
        void Release();
    };

    /// The still picture with the overlay over it, as a frame showed them before anything moving was drawn.
    /// While the still picture stays and the overlay keeps its layout the camera draws this back instead of
    /// the still picture, puts the still picture's colour back with its depth only in the cells where
    /// moving things are drawn or the overlay's quads have changed since, and the overlay is drawn again
    /// over those cells alone: drawing the overlay's large shades over every sample of the screen cost the
    /// software rasteriser as much as the picture itself.
    struct OverlaidPicture {
        unsigned framebuffer = 0, color = 0;
        std::vector<std::uint32_t> stillKey, overlayKey;  ///< what it holds; empty: nothing
        std::vector<OverlayDrawVertex> vertices;          ///< the overlay as drawn into it
        bool failed = false;  ///< the driver would not copy the screen into it: it is not used again
        void Release();
    };
    /// How a frame draws the overlay: over all of the screen; into the overlaid picture with the still
    /// picture, then as kept; or as kept.
    enum class Overlaid { None, Keep, Kept };

    /// The sun's depth map, portrait as the screen: the sun's view turns with the camera, so that the
    /// camera's view fills the map with little waste.
    static constexpr int kShadowWidth = 512, kShadowHeight = 1024;

    Renderer() = default;
    bool Init(const std::string& shaderFolder, std::string& error);
    GpuTarget& Target(RenderTexture* texture);
    void EnsureTarget(GpuTarget& target, int width, int height);
    /// True when the frame is drawn straight into the window: it has the frame's size and multisamples.
    bool DrawsInWindow() const;
    void EnsureScreen();
    void MakeResolve(GpuTarget& target);
    void Resolve(GpuTarget& target);
    /// Clears the screen target to black at the frame's first use of it, unless `byCamera`: a camera is
    /// about to clear all of it. Waiting lets the cameras' shadow passes come first, and the software
    /// rasteriser carries out what is queued for a target whenever the target changes: a clear made at
    /// the frame's start would be carried out over the whole screen and then cleared over again.
    void ClearScreen(bool byCamera = false);
    GpuMesh* Upload(Mesh& mesh);
    GLuint TextureName(const Texture2D* texture);
    /// nullptr: the plain white.
    Source SourceOf(const Texture2D* texture);
    /// Binds the atlas to unit 0 and names the units of a program's `uAtlas` and `uTexture` (unit 1).
    void UseAtlas(Program& program);
    /// Binds a texture outside the atlas to unit 1, where those programs read it; 0 binds nothing.
    void BindOwn(GLuint texture);
    /// Uses the program of a run that reads `texture` (0: the atlas alone) and binds that texture.
    void UseFor(GLuint texture, const Program& atlasOnly, const Program& both);
    /// Fills the overlay's vertices and runs; false when nothing of it shows.
    bool PrepareOverlay(const OverlayList& overlay);
    GLuint MakeTexture(int width, int height, const void* rgba, bool smooth);

    /// Binds the camera's part of the target, and clears it as the camera asks when `clear`.
    void BeginCamera(const Camera& camera, GpuTarget& target, int x, int y, int w, int h, bool clear = true);
    std::vector<MeshRenderer*> Visible(const Camera& camera, const Matrix4x4& viewProjection);
    /// The sun's map for the receivers among `visible`.
    Shadow ShadowPass(const Camera& camera, const std::vector<MeshRenderer*>& visible,
                      const Matrix4x4& viewProjection, Casters casters = Casters::All);
    /// A still renderer that the picture can hold: opaque, with a mesh, taking shadows as the picture's
    /// surfaces all do.
    static bool IsStill(const MeshRenderer& renderer);
    /// How this camera draws the still renderers this frame.
    Still PlanStill(const Camera& camera, const GpuTarget& target, int x, int y, int w, int h,
                    const Matrix4x4& viewProjection);
    /// Writes into `key` all that the still renderers' picture through this camera depends on; false
    /// when the camera sees no still renderer.
    bool StillKey(const Camera& camera, const Matrix4x4& viewProjection, std::vector<std::uint32_t>& key);
    /// Copies the screen as drawn so far into the still picture, of this frame's key; false when the
    /// driver refuses.
    bool KeepStill(GpuTarget& target, const std::vector<MeshRenderer*>& stills);
    /// Draws the still picture (or the overlaid one) back over the whole target, and the shadows of the
    /// moving casters on it.
    void DrawStill(const Camera& camera, const Matrix4x4& viewProjection, const Shadow& shadow);
    /// Draws a picture's colour over the whole target, with the still picture's textures bound.
    void DrawStillQuad(GLuint color);
    /// Binds the sun's map, the still picture's depth and `color` where the still programs read them.
    void BindStillTextures(GLuint color);
    /// The plain still program over the given colour, with blending, culling and the depth test off.
    void UseStill(GLuint color);
    /// Draws that follow write their depth wherever they fall, and no colour.
    void WriteDepthOnly();
    /// Fills `_shadowRects` with the parts of the target where the moving casters' shadows may fall on
    /// the still surfaces, two triangles each; false when there are none.
    bool MovingShadowRects(const Camera& camera, const Matrix4x4& viewProjection);
    /// Darkens the still picture in `_shadowRects` where the sun's map has a caster above it.
    void DrawMovingShadows(const Matrix4x4& viewProjection, const Shadow& shadow);
    /// Writes into `key` what the overlay's picture depends on: the count of its vertices, the vertices,
    /// then its layout (indices and commands); false when it shows nothing.
    static bool OverlayKey(const OverlayList& overlay, std::vector<std::uint32_t>& key);
    /// Whether two overlays' keys have the same layout, whatever their vertices hold.
    static bool SameLayout(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
    /// Fills `_overlayPatches` with where the overlay differs from the overlaid picture's; false when the
    /// picture cannot be put right so.
    bool PatchOverlaid(const OverlayList& overlay);
    /// Copies `buffers` of a whole target into the framebuffer `into`, and binds the target again; false when
    /// the driver refuses.
    bool CopyTarget(const GpuTarget& target, GLuint into, GLbitfield buffers);
    /// Copies the screen, the still picture with the overlay drawn over it, into the overlaid picture.
    bool KeepOverlaid(GpuTarget& target);
    /// Draws the prepared overlay's runs, each within its clip and `box` (left, bottom, right, top in
    /// pixels) when there is one; those that miss the box are passed over.
    void DrawOverlayRuns(const int* box);
    /// Fills `_overlayBands` with the runs of rows that hold cells put back, at most kOverlayBands.
    void FindOverlayBands();
    /// Binds the screen for the prepared overlay and hands it its vertices; FinishOverlay undoes the state.
    void StartOverlay(const OverlayList& overlay);
    void FinishOverlay();
    /// Draws rectangles of the target, 0..1 across it, two triangles each, with the program in use.
    void DrawRects(const std::vector<float>& rects);
    /// Wants the still picture's depth under the part of the target that a world box covers, seen
    /// through `viewProjection`: all of it when the box reaches behind the eye.
    void AddDepthRect(const Bounds& box, const Matrix4x4& viewProjection);
    void AddDepthEverywhere();
    /// Wants it in the cells that a rectangle of whole pixels touches, unless they have it already.
    void MarkDepth(int left, int bottom, int right, int top);
    /// Fills `_depthRects` with the cells in `state`, a rectangle for each run along a row, and puts them
    /// in `next`.
    void CellRects(std::uint8_t state, std::uint8_t next);
    /// Writes `depth` into every sample of `_depthRects`, and nothing else.
    void MaskCells(float depth);
    /// While the still picture's depth is owed, puts it back in the cells that want it, before what is
    /// drawn there.
    void RestoreDepth();
    void DrawGroups(std::vector<Group>& groups, bool depthOnly);
    /// Gives the lit programs the camera's view, the sun, the ambient light and the shadow map.
    void UseLit(const Matrix4x4& viewProjection, const Shadow& shadow);
    void DrawMeshes(const Camera& camera, const std::vector<MeshRenderer*>& visible,
                    const Matrix4x4& viewProjection, const Shadow& shadow);
    /// The 3D texts, far to near, a call per atlas page and lighting.
    void DrawTexts(const Camera& camera, const Matrix4x4& viewProjection, const Shadow& shadow);
    void DrawEffects(const Camera& camera, const Matrix4x4& viewProjection);
    void DrawSprites(const Matrix4x4& viewProjection, const std::vector<SpriteRun>& runs);
    void DrawDebugLines(const Matrix4x4& viewProjection);
    void ApplyGrayscale(GpuTarget& target, const Rect& viewport, const Texture2D* ramp, float offset);
    void CountDraw(int triangles);

    /// Meshes whose texture runs across their faces; those whose faces each take one texel, read at the
    /// vertices (a mesh without a texture reads the plain white).
    Program _lit, _litFlat;
    Program _shadow, _sprite;
    /// Linked when first drawn with: the overlay's program for runs with a texture of their own (and for
    /// the frame put into a window of another size), and the grey theme's.
    Program _overlay, _grayscale;
    /// The overlay's program for runs without a texture of their own: it reads the atlas alone. (The
    /// sprites' few pixels are not worth the memory of another program.)
    Program _overlayAtlas;
    /// The still picture put back, and the moving casters' shadows laid over it.
    Program _still, _stillDepth, _stillShadows;
    GpuTarget _screen;
    StillPicture _stillPicture;
    std::vector<std::uint32_t> _stillKey, _stillKeyBefore;  ///< this camera's, and the one drawn before
    GLuint _shadowFramebuffer = 0, _shadowMap = 0;
    GLuint _instanceBuffer = 0;
    GLuint _spriteArray = 0, _spriteBuffer = 0;
    GLuint _overlayArray = 0, _overlayBuffer = 0, _overlayIndices = 0;
    GLuint _quadArray = 0, _quadBuffer = 0;
    GLuint _rectArray = 0, _rectBuffer = 0;
    std::vector<float> _shadowRects;  ///< corners, 0..1 across the target
    /// Square cells of the target, kDepthCell pixels a side, row by row: whether the still picture's
    /// depth is in them (kDepthBack), goes back next (kDepthWanted) or is not needed.
    static constexpr int kDepthCell = 16;
    static constexpr std::uint8_t kDepthWanted = 1, kDepthBack = 2;
    /// Rows of cells with cells put back in them, in cells, for the overlay drawn again over them.
    struct Band {
        int left, bottom, right, top;
    };
    static constexpr std::size_t kOverlayBands = 6;
    std::vector<Band> _overlayBands;
    static constexpr std::size_t kVertexWords = 5;      ///< of an overlay vertex in its key
    static constexpr std::size_t kOverlayPatches = 64;  ///< changed triangles put right at most
    /// Rectangles of whole pixels (left, bottom, right, top) where this frame's overlay differs from the
    /// overlaid picture's: the still picture goes back there, and the overlay is drawn again.
    std::vector<int> _overlayPatches;
    std::vector<std::uint8_t> _depthCells;
    int _depthColumns = 0, _depthRows = 0;
    std::vector<float> _depthRects;  ///< the marked cells as rectangles, as `_shadowRects`
    /// The camera drew the still picture's colour, and its depth goes back only where it is needed.
    bool _depthOwed = false;
    /// The camera drew the overlaid picture: the still picture's colour goes back with its depth.
    bool _colorOwed = false;
    OverlaidPicture _overlaid;
    /// What the overlay allows this frame, seen before the cameras; what the camera drew.
    Overlaid _overlayMatch = Overlaid::None, _overlaidPlan = Overlaid::None;
    /// The overlay's key of this frame and of the frame before.
    std::vector<std::uint32_t> _overlayKey, _overlayKeyBefore;
    /// The frame's overlay was prepared before the cameras drew; it is this one.
    bool _overlayPrepared = false;
    const OverlayList* _overlayShown = nullptr;
    /// In this frame: a camera left the screen with the still picture's depth only where it drew.
    bool _screenDepthPartial = false;
    GLuint _white = 0;
    TextureAtlas _atlas;
    /// The plain white and the default particle's soft dot, as the atlas copies them.
    std::unique_ptr<Texture2D> _whitePixels, _dotPixels;
    std::vector<SpriteVertex> _sprites;
    std::vector<OverlayDrawVertex> _overlayVertices;
    std::vector<OverlayRun> _overlayRuns;
    std::vector<std::unique_ptr<Mesh>> _textBatches;  ///< reused from frame to frame
    GraphicsModule::Stats _stats;
    int _windowSamples = 0;        ///< 0: the window's framebuffer cannot take the frame itself
    bool _screenResolved = false;  ///< the screen was resolved since the frame before this one began
    bool _windowAlpha = false;
    int _drawableWidth = 0, _drawableHeight = 0;
    bool _counted = false;
    bool _screenCleared = false;  ///< in this frame
};

}  // namespace engine::detail
