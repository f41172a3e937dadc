#pragma once

#include "platform/shell/Shell.h"

#include <QPlainTextEdit>
#include <QStringDecoder>

#include <memory>
#include <optional>

class QSocketNotifier;

namespace kv {

/// Shows a program's output as it comes and hands it the keys; Ctrl+C interrupts it. The window closes when the
/// program ends, and the program is ended when the window is closed.
class ConsoleWindow : public QPlainTextEdit {
public:
    ConsoleWindow();
    ~ConsoleWindow() override;

    Outcome Start(const CommandLine& command, const QString& workingFolder);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReadOutput();
    void Print(const QString& text);

    Descriptor m_terminal;
    std::optional<ChildProcess> m_program;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    /// The last line, which progress reports write over, and the place in it of the next character.
    QString m_line;
    qsizetype m_column = 0;
};

} // namespace kv
