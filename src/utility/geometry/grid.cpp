/*
 * Keeps the coordinates of evenly spaced lines in two arrays and answers every lookup from them.
 * Recalculate replaces both arrays and the cell size together, so results taken before a new
 * layout no longer match it. The nearest-line lookups scan a whole array.
 */
#include "utility/geometry/grid.h"

#include <algorithm>
#include <cmath>

namespace Gadrin {

namespace {

constexpr int kMinLines = 3;
constexpr int kMaxLines = 512;

float At(const std::vector<float>& lines, int i) {
    return i >= 0 && i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : 0;
}

float Closest(const std::vector<float>& lines, float value) {
    float best = 0;
    float bestDistance = INFINITY;
    for (float line : lines) {
        if (std::fabs(line - value) < bestDistance) {
            best = line;
            bestDistance = std::fabs(line - value);
        }
    }
    return best;
}

}  // namespace

void Grid::Recalculate(int columns, int rows, float size, engine::Vector2 origin) {
    m_size = size;
    m_columns.resize(static_cast<std::size_t>(std::clamp(columns, kMinLines, kMaxLines)));
    m_rows.resize(static_cast<std::size_t>(std::clamp(rows, kMinLines, kMaxLines)));
    // Multiplying by the index, rather than adding the size repeatedly, keeps rounding errors from
    // piling up along the grid.
    for (std::size_t i = 0; i < m_rows.size(); ++i) m_rows[i] = origin.y + static_cast<float>(i) * size;
    for (std::size_t i = 0; i < m_columns.size(); ++i) m_columns[i] = origin.x + static_cast<float>(i) * size;
}

float Grid::GetRow(int i) const {
    return At(m_rows, i);
}

float Grid::GetColumn(int i) const {
    return At(m_columns, i);
}

float Grid::GetClosetRow(float row) const {
    return Closest(m_rows, row);
}

float Grid::GetClosetColumn(float col) const {
    return Closest(m_columns, col);
}

engine::Vector2 Grid::GetPoint(engine::Vector2 point) const {
    // With origin 0 and size 2, x = 2.9 snaps to the line at 2 and gives 3.
    return {GetClosetColumn(point.x) + m_size * 0.5f, GetClosetRow(point.y) + m_size * 0.5f};
}

}  // namespace Gadrin
