/*
 * Mirrors the speech channel in a small text window and puts each announcement on the clipboard.
 * Showing the window turns the channel on, and closing it turns it off again.
 */
#include "workspace/notices/TSpeechFm.h"

#include "platform/ui/Controls.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

namespace kv {

TSpeechFm::TSpeechFm(SpeechChannel& speech) : m_speech(speech)
{
    setObjectName("SpeechFm");
    setWindowTitle("Speech Window");
    // Qt leaves this window out when it decides whether the last window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* memo = new QPlainTextEdit;
    memo->setObjectName("Speechmemo");
    memo->setAccessibleName("Announcements");
    memo->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(memo);
    ResizeWithinScreen(this, {987, 97});
    PlaceWindow(this, nullptr, BoxPlace{7, 677});

    connect(&speech, &SpeechChannel::Announced, memo, [memo](const QString& text) {
        memo->setPlainText(text);
        // copy() takes only the selection, so the whole text is selected first.
        memo->selectAll();
        memo->copy();
    });
    connect(&speech, &SpeechChannel::Written, memo, [memo](const QString& text, bool append) {
        if (append)
            memo->appendPlainText(text);
        else
            memo->setPlainText(text);
    });
}

void TSpeechFm::ShowSpeechmemo1Click()
{
    // Switched on before the greeting below is sent.
    m_speech.SpeechOn = true;
    show();
    raise();
    m_speech.SpeakText("Showing Speech Window");
}

void TSpeechFm::closeEvent(QCloseEvent*)
{
    m_speech.SpeechOn = false;
}

} // namespace kv
