#pragma once

#include "editors/column/page/DataEditor.h"

#include <QWidget>

// The parts of the DATA EDITOR's window that show and work its files. They hold no state of their own.
namespace kv {

/// The text of the file with its counts and the buttons that open, save and tidy it.
QWidget* MakeDataDisplay(DataEditor& editor);
QWidget* MakeInOutPanel(DataEditor& editor);
QWidget* MakeNewInfilePanel(DataEditor& editor);
QWidget* MakeActiveColumnPanel(DataEditor& editor);

} // namespace kv
