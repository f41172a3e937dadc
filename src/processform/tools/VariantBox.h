#pragma once

#include "processform/frame/PageFrame.h"

#include <QButtonGroup>

namespace kv {

/// CHOOSE PROCESS, shown for a process that has siblings.
class VariantBox : public PageCard {
public:
    VariantBox(Page& page, PageFrame& frame);

private:
    void SetUpProcessChoice(int processNo);

    QButtonGroup m_buttons;
    int m_width;
};

} // namespace kv
