#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QDialog>

class QPlainTextEdit;

namespace kv {

/// The file in `batDir` that holds the usage of a process; empty when there can be none.
QString UsageFileFor(int process, const QString& batDir);

/// The quick-usage window.
class TUsageFm : public QDialog {
public:
    explicit TUsageFm(Dialogs& dialogs);

    /// Fills the window without showing it.
    void ShowUsage(int process, const QString& fileName);

private:
    void ChangeFontSize(int step);

    Dialogs& m_dialogs;
    QPlainTextEdit* m_memo;
};

} // namespace kv
