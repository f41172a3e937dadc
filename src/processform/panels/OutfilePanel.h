#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/page/Page.h"

#include <QFrame>

class QComboBox;
class QLineEdit;

namespace kv {

/// Name, extension and folder of the output, for the processes that write a named file.
class OutfilePanel : public QFrame {
public:
    OutfilePanel(Page& page, PageFrame& frame);

private:
    void OutfDir1Click();
    void ShowExtension();

    Page& m_page;
    QLineEdit* m_name;
    QComboBox* m_extension;
};

} // namespace kv
