#pragma once

#include "workspace/state/SpeechChannel.h"

#include <QWidget>

namespace kv {

/// Repeats every announcement and copies it to the clipboard, for screen readers. The channel is on while it is open.
class TSpeechFm : public QWidget {
public:
    explicit TSpeechFm(SpeechChannel& speech);

    void ShowSpeechmemo1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SpeechChannel& m_speech;
};

} // namespace kv
