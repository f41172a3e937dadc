#pragma once

#include "workspace/report/Report.h"

#include <QWidget>

class QFrame;

namespace kv {

class MainFrame;

/// The report window, which opens beside the player. This widget only holds its place in the layout: where the window
/// is too narrow for both, the report keeps its width and lies over the player's edge.
class ReportPanel : public QWidget {
public:
    ReportPanel(MainFrame& frame, Report& report);

    QSize sizeHint() const override;

protected:
    void moveEvent(QMoveEvent*) override { PlaceCard(); }
    void resizeEvent(QResizeEvent*) override { PlaceCard(); }

private:
    void PlaceCard();

    const Report& m_report;
    QFrame* m_card;
};

} // namespace kv
