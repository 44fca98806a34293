/*
 * Resamples a texture through two colour arrays shared by all bands: the source is copied into
 * one, worker threads and the caller fill separate rows of the other, and the result is written
 * back to the texture at the end. ThreadedScale sets the ratios and sizes before any thread
 * starts, and the bands only read them. Each band reports through Finished, and the texture itself
 * is not touched until all have done so.
 */
#include "utility/misc/texture_resizing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/log.h"

namespace Gadrin {

using engine::Color;

namespace {

/// Serialises whole resizes, since the bands share the class's state.
std::mutex& callMutex() {
    // Kept apart from the class's `mutex`: this one stays held for the whole resize, while the
    // bands need the other to report that they are done.
    static std::mutex m;
    return m;
}

}  // namespace

void TextureResizing::Point(engine::Texture2D& tex, int newWidth, int newHeight) {
    ThreadedScale(tex, newWidth, newHeight, false);
}
void TextureResizing::Point(engine::Texture2D& tex, float newWidth, float newHeight) {
    Point(tex, static_cast<int>(newWidth), static_cast<int>(newHeight));
}
void TextureResizing::Point(engine::Texture2D& tex, float scale) {
    // The product is truncated by the int overload: a side of 101 at scale 0.5 becomes 50.
    Point(tex, static_cast<float>(tex.width()) * scale, static_cast<float>(tex.height()) * scale);
}
void TextureResizing::Bilinear(engine::Texture2D& tex, int newWidth, int newHeight) {
    ThreadedScale(tex, newWidth, newHeight, true);
}
void TextureResizing::Bilinear(engine::Texture2D& tex, float newWidth, float newHeight) {
    Bilinear(tex, static_cast<int>(newWidth), static_cast<int>(newHeight));
}
void TextureResizing::Bilinear(engine::Texture2D& tex, float scale) {
    Bilinear(tex, static_cast<float>(tex.width()) * scale, static_cast<float>(tex.height()) * scale);
}

std::vector<TextureResizing::ThreadData> TextureResizing::Bands(int processors, int newHeight) {
    // hardware_concurrency may return 0, which the lower bound turns into one band. Capping at the
    // row count keeps every slice at least one row high.
    int cores = std::max(1, std::min(processors, newHeight));
    if (cores < 2) return {ThreadData(0, newHeight)};
    // The division drops the remainder, which the last band takes: 10 rows on 4 cores give [0, 2),
    // [2, 4), [4, 6) and [6, 10).
    int slice = newHeight / cores;
    std::vector<ThreadData> bands;
    for (int k = 0; k < cores - 1; ++k) bands.emplace_back(k * slice, (k + 1) * slice);
    bands.emplace_back(slice * (cores - 1), newHeight);
    return bands;
}

void TextureResizing::ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight, bool useBilinear) {
    if (newWidth < 1 || newHeight < 1) {
        engine::Log::Error("cannot resize a texture to {} x {}: both sides must be at least 1", newWidth,
                           newHeight);
        return;
    }
    if (useBilinear && (tex.width() < 2 || tex.height() < 2)) {
        engine::Log::Error("cannot resample a {} x {} texture bilinearly: it needs at least 2 x 2 pixels",
                           tex.width(), tex.height());
        return;
    }
    std::lock_guard call(callMutex());
    texColors.assign(tex.pixels().begin(), tex.pixels().end());
    newColors.assign(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight), Color());
    if (useBilinear) {
        // Measured over the gaps between source pixels, so each sample has a neighbour to blend
        // with: from 5 columns to 8 the ratio is 4 / 8 = 0.5, and the last column, 7, samples at
        // 3.5, between columns 3 and 4.
        ratioX = 1.0f / (static_cast<float>(newWidth) / static_cast<float>(tex.width() - 1));
        ratioY = 1.0f / (static_cast<float>(newHeight) / static_cast<float>(tex.height() - 1));
    } else {
        ratioX = static_cast<float>(tex.width()) / static_cast<float>(newWidth);
        ratioY = static_cast<float>(tex.height()) / static_cast<float>(newHeight);
    }
    w = tex.width();
    h = tex.height();
    w2 = newWidth;
    {
        // Has to be reset before any worker starts, or counts from the previous resize would end
        // the wait early.
        std::lock_guard lock(mutex);
        finishCount = 0;
    }
    auto band = useBilinear ? &BilinearScale : &PointScale;
    std::vector<ThreadData> bands = Bands(static_cast<int>(std::thread::hardware_concurrency()), newHeight);
    std::vector<std::thread> workers;
    for (std::size_t k = 0; k + 1 < bands.size(); ++k) workers.emplace_back(band, bands[k]);
    band(bands.back());
    // The count is read under the lock that guards it, so the waiting sees every band's rows.
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (finishCount >= static_cast<int>(bands.size())) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A band counts itself finished shortly before its thread ends, and destroying a std::thread
    // that is still joinable terminates the program.
    for (std::thread& worker : workers) worker.join();

    std::vector<engine::Color32> pixels(newColors.begin(), newColors.end());
    // The texture takes its new size first, so that the pixel list set next matches it.
    tex.Reinitialize(newWidth, newHeight);
    tex.SetPixels32(pixels);
    tex.Apply();
}

// Has to be a band's last step: once the count is full, the caller goes on to read newColors.
void TextureResizing::Finished() {
    std::lock_guard lock(mutex);
    ++finishCount;
}

void TextureResizing::PointScale(ThreadData data) {
    int last = w * h - 1;
    for (int y = data.start; y < data.end; ++y) {
        // Truncated before multiplying by w, so the result is the index of a row's first pixel:
        // with ratioY 0.5 and w 4, row 3 gives 1.5, then 1, then index 4.
        int thisY = static_cast<int>(ratioY * static_cast<float>(y)) * w;
        for (int x = 0; x < w2; ++x) {
            int from =
                std::min(static_cast<int>(static_cast<float>(thisY) + ratioX * static_cast<float>(x)), last);
            // Bands cover disjoint rows, so they write to different elements and need no lock
            // here.
            newColors[static_cast<std::size_t>(y * w2 + x)] = texColors[static_cast<std::size_t>(from)];
        }
    }
    Finished();
}

void TextureResizing::BilinearScale(ThreadData data) {
    // Rounding may put a floor on the last column or row; its neighbour is then that same pixel.
    for (int y = data.start; y < data.end; ++y) {
        float fy = static_cast<float>(y) * ratioY;
        int yFloor = std::min(static_cast<int>(std::floor(fy)), h - 1);
        int y1 = yFloor * w;
        int y2 = std::min(yFloor + 1, h - 1) * w;
        for (int x = 0; x < w2; ++x) {
            float fx = static_cast<float>(x) * ratioX;
            int xFloor = std::min(static_cast<int>(std::floor(fx)), w - 1);
            int xNext = std::min(xFloor + 1, w - 1);
            float xLerp = fx - static_cast<float>(xFloor);
            auto at = [](int i) { return texColors[static_cast<std::size_t>(i)]; };
            // Blends along x in the upper and the lower source row, then between the two results
            // along y. At fx 3.5 and fy 1.25, columns 3 and 4 count half each, and rows 1 and 2
            // count 0.75 and 0.25.
            newColors[static_cast<std::size_t>(y * w2 + x)] = ColorLerpUnclamped(
                ColorLerpUnclamped(at(y1 + xFloor), at(y1 + xNext), xLerp),
                ColorLerpUnclamped(at(y2 + xFloor), at(y2 + xNext), xLerp), fy - static_cast<float>(yFloor));
        }
    }
    Finished();
}

// A value of 0 gives c1 and 1 gives c2; values outside that range extrapolate.
Color TextureResizing::ColorLerpUnclamped(Color c1, Color c2, float value) {
    return {c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value, c1.b + (c2.b - c1.b) * value,
            c1.a + (c2.a - c1.a) * value};
}

}  // namespace Gadrin
