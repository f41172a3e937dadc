#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/preview/Previews.h"
#include "processform/previewview/PagePlayerPanel.h"

#include <QWidget>

namespace kv {

/// The PREVIEW button, the number of the preview shown, their menu items, and the report of a preview that failed.
class PreviewControls : public QWidget {
public:
    PreviewControls(Page& page, PageFrame& frame, Previews& previews, PagePlayerPanel& player);

private:
    void AddButton(PageFrame& frame, QBoxLayout* row);
    void AddNumber(QBoxLayout* row);
    void AddReport(PageFrame& frame);
    void Preview();

    Page& m_page;
    Previews& m_previews;
    PagePlayerPanel& m_player;
};

} // namespace kv
