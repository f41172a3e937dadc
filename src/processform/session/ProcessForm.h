#pragma once

#include "processform/exchange/ProcessFormHost.h"
#include "processform/page/Page.h"

#include <QObject>

#include <functional>

namespace kv {

/// Opens the page for a caller, and turns the way the user leaves it into the caller's result.
class ProcessForm : public QObject, public ProcessFormHost {
    Q_OBJECT

public:
    ProcessForm(const Folders& folders, SpeechChannel& speech, Dialogs& dialogs, Snapshots& snapshots);

    kv::Page Page;

    /// Stands for the user while the page is open: the window's event loop, or a script that sets values and calls
    /// Render. A page that it leaves open is cancelled.
    std::function<void()> Operate;

    FormResult ShowProcessForm(const FormSetup& setup) override;

    /// The first half of ShowProcessForm.
    void PrepareForProcess(const FormSetup& setup);
    bool IsOpen() const { return m_open; }
    const FormResult& Result() const { return m_result; }

    /// Checks the page, builds its commands and closes it. False when a check keeps it open.
    bool Render();
    void Cancel();
    /// Every default again.
    void Reset();

signals:
    /// The previews were made for another process or input, or the page is being cancelled.
    void PreviewsObsolete();
    void WasReset();
    /// RENDER has built its commands; a preview that differs from them must now withdraw.
    void Rendered(const kv::FormResult& result);
    /// The result is complete, and the page is about to be emptied.
    void Closing();

private:
    bool MayWriteOutput();
    void TakeCommands();
    void TakeDefaults();
    void ClosePage();

    FormResult m_result;
    bool m_open = false;
    int m_renderedProcess = 0;
    QString m_renderedInfile;
    QString m_envelopeThreshold;
};

} // namespace kv
