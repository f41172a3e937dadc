#pragma once

#include "workspace/filetypes/FileType.h"

#include <QString>

class QWidget;

namespace kv {

/// Gives a named control the colours of that type of file.
void ShowTypeColours(QWidget* control, FileType type, const QString& moreStyle = {});

} // namespace kv
