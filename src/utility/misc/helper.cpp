/*
 * These functions keep no state of their own; they work on angles, weights, colours and short
 * number texts. The angle functions leave the wrapping itself to To180, To360 and WrapAngle, so a
 * change there shows in their results. KeepSum is the one that modifies its argument: it returns a
 * reference to the very vector it was given.
 */
#include "utility/misc/helper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "utility/extensions/angle.h"

namespace Gadrin::Helper {

float EulerToTarget(engine::Vector2 origin, engine::Vector2 target, bool normalize) {
    const float angle = std::atan2(target.y - origin.y, target.x - origin.x) * 57.29578f;
    if (std::isnan(angle)) return 0;
    return normalize ? To180(angle) : angle;
}

float To360Angle(float angle) {
    return To360(angle);
}

float To180Angle(float angle) {
    return To180(angle);
}

float To90Angle(float angle) {
    return WrapAngle(angle, 0, 90, 90);
}

float ToAngle(float angle, float offset) {
    // The negated test also turns away an offset that is not a number. Otherwise 200 with an
    // offset of 180 takes one step down to 20.
    if (!(offset > 0) || !std::isfinite(angle)) return angle;
    return WrapAngle(angle, -offset, offset, offset);
}

float CathetusLenght(float hypotenuse, float cathetus) {
    return std::sqrt(hypotenuse * hypotenuse - cathetus * cathetus);
}

std::vector<float>& KeepSum(float sum, std::span<const float> edited, std::vector<float>& original) {
    if (edited.size() != original.size()) {
        engine::Log::Error("KeepSum needs the edited and the original weights of one length, not {} and {}",
                           edited.size(), original.size());
        return original;
    }
    constexpr float kTolerance = 0.0001f;
    const std::size_t n = original.size();
    std::size_t i = 0;
    while (i < n && edited[i] == original[i]) ++i;
    // No weight differs, so there is nothing to spread, and original[i] below would lie past the
    // end.
    if (i == n) return original;

    const float diff = edited[i] - original[i];
    original[i] += diff;
    // With weights 0.2, 0.4, 0.4 and the first edited to 0.4, diff is 0.2 and share 0.1, so the
    // others drop to 0.3. Lowering a weight makes share negative, and subtracting it raises the
    // others.
    float share = diff / static_cast<float>(n - 1);
    for (std::size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        if (original[j] < share)
            share += original[j];
        else
            original[j] -= share;
    }
    float error = std::fabs(sum - FindSum(original));
    for (int pass = 0; pass < 10 && error > kTolerance; ++pass) {
        std::vector<float> left;
        for (float v : original)
            if (v != original[i] && v > 0) left.push_back(v);
        // The added one keeps the divisor above zero when left is empty.
        share = error / static_cast<float>(left.size() + 1);
        for (float v : left) {
            float& k = *std::find(original.begin(), original.end(), v);
            if (k < share)
                share += k;
            else
                k -= share;
        }
        error = std::fabs(sum - FindSum(original));
    }
    return original;
}

engine::Color RandomColor(float a) {
    const float r = engine::Random::value();
    const float g = engine::Random::value();
    const float b = engine::Random::value();
    return {r, g, b, a};
}

std::string NormalizeFloat(float target) {
    if (target >= 1000000) return engine::FormatNumber(target / 1000000, "0.0M");
    if (target >= 1000) return engine::FormatNumber(target / 1000, "0.0K");
    if (target == 0) return "";
    return engine::FormatNumber(target, "0");
}

std::string SecondsTo_hh_mm_ss(int seconds) {
    if (seconds < 60) return engine::Format("0:{0:00}", seconds);
    if (seconds < 3600) return engine::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    // For 3725 seconds: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5.
    return engine::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace Gadrin::Helper
