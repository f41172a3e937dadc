#pragma once

#include "workspace/selection/CellDisplay.h"

#include <QFrame>

class QBoxLayout;

namespace kv {

/// The position, file, length, channels and peaks of the selected cell, on one line.
class CellInfoStrip : public QFrame {
public:
    explicit CellInfoStrip(const CellDisplay& display);

private:
    void AddPosition(const CellDisplay& display);
    void AddFile(const CellDisplay& display);
    void AddFigures(const CellDisplay& display);

    QBoxLayout* m_line;
};

} // namespace kv
