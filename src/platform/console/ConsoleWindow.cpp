#include "platform/console/ConsoleWindow.h"

#include "platform/ui/Controls.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTextBlock>

namespace kv {
namespace {

constexpr int kMostLines = 5000;
constexpr std::string_view kInterruptKey = "\x03";
constexpr std::string_view kEraseKey = "\x7f";

} // namespace

ConsoleWindow::ConsoleWindow()
{
    setWindowTitle("Console (Ctrl+C to stop)");
    setObjectName("ConsoleWindow");
    setAccessibleName("Console");
    SetLook(this, Look::Console);
    setReadOnly(true);
    setMaximumBlockCount(kMostLines);
    setAttribute(Qt::WA_QuitOnClose, false);
    ResizeWithinScreen(this, {720, 400});
}

ConsoleWindow::~ConsoleWindow() = default;

Outcome ConsoleWindow::Start(const CommandLine& command, const QString& workingFolder)
{
    std::optional<Channel> terminal = OpenTerminal();
    if (!terminal)
        return Outcome::Failure("The system has no terminal to spare.");
    Launch launch = LaunchOf(command, workingFolder);
    launch.Terminal = terminal->Terminal;
    m_program.emplace(launch);
    if (!m_program->Failure().empty())
        return Outcome::Failure(QString::fromStdString(m_program->Failure()));
    m_terminal = std::move(terminal->Near);
    m_notifier = std::make_unique<QSocketNotifier>(m_terminal.Number(), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ConsoleWindow::ReadOutput);
    return Outcome::Success();
}

bool ConsoleWindow::event(QEvent* event)
{
    // Every key belongs to the program, whatever it means in the other windows.
    if (event->type() != QEvent::ShortcutOverride)
        return QPlainTextEdit::event(event);
    event->accept();
    return true;
}

void ConsoleWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier)
        WriteAll(m_terminal.Number(), kInterruptKey);
    else if (event->key() == Qt::Key_Backspace)
        WriteAll(m_terminal.Number(), kEraseKey);
    else if (!event->text().isEmpty())
        WriteAll(m_terminal.Number(), event->text().toStdString());
    else
        QPlainTextEdit::keyPressEvent(event);
}

void ConsoleWindow::ReadOutput()
{
    const std::string bytes = m_terminal.Read();
    if (bytes.empty()) {
        m_notifier->setEnabled(false);
        close();
        return;
    }
    static const QRegularExpression kControlSequence("\x1b\\[[0-9;?]*[A-Za-z]");
    Print(QString(m_decoder.decode(QByteArray::fromStdString(bytes))).remove(kControlSequence));
}

void ConsoleWindow::Print(const QString& text)
{
    QString finished;
    for (const QChar c : text) {
        if (c == '\n') {
            finished += std::exchange(m_line, {}) + '\n';
            m_column = 0;
        } else if (c == '\r' || c == '\b') {
            m_column = c == '\r' ? 0 : std::max<qsizetype>(m_column - 1, 0);
        } else if (c >= ' ' || c == '\t') {
            m_line = m_line.leftJustified(m_column + 1);
            m_line[m_column++] = c;
        }
    }
    QTextCursor cursor(document()->lastBlock());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(finished + m_line);
    setTextCursor(cursor);
}

} // namespace kv
