#pragma once

#include "editors/breakpoint/model/GraphData.h"

namespace kv {

/// The positions of a slider that adjusts a point, and the values they stand for.
class AdjustSteps {
public:
    static AdjustSteps ForX(const GraphScale& scale);
    static AdjustSteps ForY(const GraphScale& scale);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    double ValueAt(int position) const;
    int PositionOf(double value) const;

private:
    /// One step for each last decimal place, or fewer places where that would be too fine to handle.
    AdjustSteps(double low, double high, int decimals);

    /// The positions as an axis, on which 0 takes the place of a middle value.
    GraphScale Positions() const;

    GraphScale m_values;
    int m_min = 0;
    int m_max = 0;
};

} // namespace kv
