#pragma once

#include "workspace/report/Report.h"

#include <QFrame>

namespace kv {

class MainFrame;

/// The report window, which opens beside the grid.
class ReportPanel : public QFrame {
public:
    ReportPanel(MainFrame& frame, Report& report);

    QSize sizeHint() const override;

private:
    const Report& m_report;
};

} // namespace kv
