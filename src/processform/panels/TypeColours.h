#pragma once

#include "workspace/filetypes/FileColours.h"

#include <QColor>
#include <QWidget>

namespace kv {

/// Gives a control the colours by which the grid shows that type of file.
inline void ShowTypeColours(QWidget* control, FileType type, const QString& moreStyle = {})
{
    const FileColours colours = FileTypeEditColour(type);
    const QString sheet =
        QString("#%1 { background: %2; color: %3; %4 }")
            .arg(control->objectName(), QColor(colours.Background).name(), QColor(colours.Text).name(), moreStyle);
    if (control->styleSheet() != sheet)
        control->setStyleSheet(sheet);
}

} // namespace kv
