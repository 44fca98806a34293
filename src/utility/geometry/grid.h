#pragma once
// Evenly spaced rows and columns laid out from an origin, and snapping of points to them.

#include <vector>

#include "engine/base/vector2.h"

namespace Gadrin {

/// Rows and columns one cell size apart. Counts are clamped to 3..512 when laid out; the origin is not kept.
class Grid {
public:
    /// No rows and no columns; the snapping operations then give 0 coordinates.
    Grid() = default;
    Grid(int columns, int rows, float size, engine::Vector2 origin) {
        Recalculate(columns, rows, size, origin);
    }

    void Recalculate(int columns, int rows, float size, engine::Vector2 origin);

    float size() const { return m_size; }
    float columnCount() const { return static_cast<float>(m_columns.size()); }
    float rowCount() const { return static_cast<float>(m_rows.size()); }
    /// The coordinate of row or column `i`, or 0 outside the grid.
    float GetRow(int i) const;
    float GetColumn(int i) const;
    /// The nearest row or column coordinate; of two equally near, the lower one.
    float GetClosetRow(float row) const;
    float GetClosetColumn(float col) const;
    /// The centre of the cell whose lower-left corner is the nearest crossing.
    engine::Vector2 GetPoint(engine::Vector2 point) const;

private:
    std::vector<float> m_rows;
    std::vector<float> m_columns;
    float m_size = 1;
};

}  // namespace Gadrin
