#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/page/Page.h"

#include <QList>

class QCheckBox;

namespace kv {

/// The check boxes of the current mode's options, and the Checkboxes menu.
class OptionBox : public PageCard {
public:
    OptionBox(Page& page, PageFrame& frame);

private:
    void ShowOptions();

    Page& m_page;
    const int m_width;
    QList<QCheckBox*> m_boxes;
    QList<QAction*> m_items;
};

} // namespace kv
