#pragma once
// Resizes a readable texture in place, by nearest pixel (point) or bilinear sampling, spreading the rows of
// the result over the processor's cores in bands: one band a thread, the last (with the remainder rows) on
// the calling thread, which returns once every band is done and the texture holds and has uploaded the new
// pixels. One resize runs at a time; a second caller waits for the first.

#include <mutex>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/texture.h"

namespace Gadrin {

class TextureResizing {
public:
    /// The destination rows [start, end) of one band.
    struct ThreadData {
        int start = 0;
        int end = 0;
        ThreadData(int s, int e) : start(s), end(e) {}
        bool operator==(const ThreadData&) const = default;
    };

    // Sizes must be at least 1, and bilinear sampling needs a source of at least 2 × 2; otherwise the
    // texture stays as it is and an error line says why. Float sizes are truncated toward zero.
    static void Point(engine::Texture2D& tex, int newWidth, int newHeight);
    static void Point(engine::Texture2D& tex, float newWidth, float newHeight);
    static void Point(engine::Texture2D& tex, float scale);
    static void Bilinear(engine::Texture2D& tex, int newWidth, int newHeight);
    static void Bilinear(engine::Texture2D& tex, float newWidth, float newHeight);
    static void Bilinear(engine::Texture2D& tex, float scale);
    static void ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight, bool useBilinear);

    /// The bands of a resize to `newHeight` rows on `processors` cores, the caller's last.
    static std::vector<ThreadData> Bands(int processors, int newHeight);
    static engine::Color ColorLerpUnclamped(engine::Color c1, engine::Color c2, float value);

private:
    static void PointScale(ThreadData data);
    static void BilinearScale(ThreadData data);
    static void Finished();

    static inline std::vector<engine::Color> texColors;
    static inline std::vector<engine::Color> newColors;
    static inline float ratioX = 0, ratioY = 0;
    static inline int w = 0, h = 0, w2 = 0;
    static inline int finishCount = 0;  ///< guarded by mutex
    static inline std::mutex mutex;
};

}  // namespace Gadrin
