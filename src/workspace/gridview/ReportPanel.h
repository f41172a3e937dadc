#pragma once

#include "workspace/report/Report.h"

#include <QFrame>

namespace kv {

class MainFrame;

/// The report window, which opens beside the player.
class ReportPanel : public QFrame {
public:
    ReportPanel(MainFrame& frame, Report& report);
};

} // namespace kv
