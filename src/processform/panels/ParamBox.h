#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/page/Page.h"
#include "processform/panels/ParamPanel.h"

#include <QList>
#include <QScrollArea>

class QGridLayout;
class QLabel;

namespace kv {

/// The panels of the current mode's parameters, and the Parameters menu. A few parameters get wide panels with their
/// help; many get three columns and a scroll bar.
class ParamBox : public QScrollArea {
public:
    ParamBox(Page& page, PageFrame& frame);

    /// For 1 to kMaxParams.
    ParamPanel& Panel(int param) const { return *m_panels.at(param - 1); }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddMenuItems(const PageFrame& frame);
    void ShowDescription();
    void LayOutPanels();
    void ShowCurrentParam();

    Page& m_page;
    QGridLayout* m_grid;
    QLabel* m_noParams;
    QList<ParamPanel*> m_panels;
    QList<QAction*> m_items;
};

} // namespace kv
