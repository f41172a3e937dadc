/*
 * Declares the About dialog, which is complete once constructed.
 */
#pragma once

#include <QDialog>

namespace kv {

class TAboutBox : public QDialog {
public:
    TAboutBox();
};

} // namespace kv
