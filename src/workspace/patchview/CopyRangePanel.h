#pragma once

#include <QFrame>

namespace kv {

class CellCopier;

/// Asks for the first and last column of a row copy; it shows only while it does.
class CopyRangePanel : public QFrame {
public:
    explicit CopyRangePanel(CellCopier& copier);
};

} // namespace kv
