/*
 * Picks the usage file for a process number and shows that process's section of it in a read-only
 * window. UsageFileFor only builds a path; ShowUsage reads the file it is given and fills the
 * memo, and showing the window is left to the caller.
 */
#include "workspace/notices/TUsageFm.h"

#include "platform/files/TextFile.h"
#include "platform/text/TaggedText.h"
#include "platform/ui/Controls.h"

#include <QBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>

namespace kv {

QString UsageFileFor(int process, const QString& batDir)
{
    // A three-digit process is filed with its four-digit variants.
    const int key = process >= 100 && process <= 999 ? process * 10 : process;
    if (key < 1 || key > 9999)
        return {};
    // Process 45 is in Usage1.txt, 105 becomes key 1050 and Usage2.txt, and 200 becomes 2000 and
    // Usage3.txt. `batDir` must end in a separator, as the name is simply appended.
    return batDir + (key < 100 ? "Usage1.txt" : key < 2000 ? "Usage2.txt" : "Usage3.txt");
}

TUsageFm::TUsageFm(Dialogs& dialogs) : m_dialogs(dialogs), m_memo(new QPlainTextEdit)
{
    setObjectName("UsageFm");
    setWindowTitle("Usage");
    m_memo->setObjectName("UsageMemo");
    m_memo->setAccessibleName("Usage");
    m_memo->setReadOnly(true);
    m_memo->setFrameShape(QFrame::NoFrame);
    SetLook(m_memo, Look::Console);

    auto* menu = new QMenuBar;
    menu->addAction("&Close (Esc)", QKeySequence(Qt::Key_Escape), this, [this] {
        m_memo->clear();
        close();
    });
    menu->addAction("Larger Font (Ctrl +)", this, [this] { ChangeFontSize(1); })
        ->setShortcuts({QKeySequence("Ctrl+="), QKeySequence("Ctrl++")});
    menu->addAction("Smaller Font (Ctrl - )", QKeySequence("Ctrl+-"), this, [this] { ChangeFontSize(-1); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setMenuBar(menu);
    layout->addWidget(m_memo);
    ResizeWithinScreen(this, {848, 348});
}

void TUsageFm::ShowUsage(int process, const QString& fileName)
{
    // Cleared first, so that an unreadable file does not leave the previous process's text
    // standing.
    m_memo->clear();
    const std::optional<QStringList> lines = ReadLines(fileName);
    if (!lines) {
        m_dialogs.Note("UsageFile: " + fileName + "\ndoes not exist.");
        return;
    }
    // Looked up by the process number itself, not by the tenfold key that chose the file.
    const QStringList usage = TaggedSection(*lines, process);
    m_memo->setPlainText(usage.isEmpty()
                             ? "Usage not available yet.\n"
                               "Please see Mode and Parameter decriptions or click on CDP name for CDP Help."
                             : usage.join('\n'));
}

void TUsageFm::ChangeFontSize(int step)
{
    QFont font = m_memo->font();
    // QFont rejects point sizes of zero or less.
    font.setPointSize(std::max(1, font.pointSize() + step));
    m_memo->setFont(font);
}

} // namespace kv
