#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/page/Page.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace kv {

/// The head of the page: the process's name and title, and the facts about its input.
class InfilePanel : public QWidget {
public:
    InfilePanel(Page& page, PageFrame& frame);

private:
    QLabel* AddLabel(const QString& name);
    void ShowInput();

    Page& m_page;
    QLabel* m_function;
    QLabel* m_title;
    QLabel* m_type;
    QLabel* m_length;
    QLabel* m_channels;
    QLabel* m_secondInput;
    QLabel* m_selection;
    QLabel* m_selectionLength;
    QCheckBox* m_showSelection;
};

} // namespace kv
