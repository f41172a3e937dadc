#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/page/Page.h"

#include <QButtonGroup>
#include <QList>

namespace kv {

/// The mode buttons and the Modes menu.
class ModeBox : public PageCard {
public:
    ModeBox(Page& page, PageFrame& frame);

private:
    void RadioButton1Click(int mode);
    void ShowDescription();
    void ShowMode();

    Page& m_page;
    const int m_width;
    QButtonGroup m_buttons;
    QList<QAction*> m_items;
};

} // namespace kv
