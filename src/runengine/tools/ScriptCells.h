#pragma once

#include "processform/exchange/Snapshots.h"
#include "runengine/roads/DirectRoad.h"
#include "workspace/dispatch/Dispatcher.h"
#include "workspace/inputs/SecondaryInputs.h"

namespace kv {

/// The naming of the sounds that a Csound script reads, as the user chose it.
enum class CsoundNaming { Csin, Soundin, Source, Saved, None };

/// The name under which the input `index` (0 for the main one) is placed for the script; empty for none.
/// `sourceFile` is the file that the input's row was loaded from, `savedAs` the name it was saved under.
QString CsoundInputName(CsoundNaming naming, int index, const QString& sourceFile, const QString& savedAs);

/// The script that stretches a sound with Csound, for an input of `seconds` length.
QStringList PaulstretchScript(const QString& stretch, const QString& window, double seconds);

/// Cells that the user's own batch files and Csound scripts make.
class ScriptCells {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        SecondaryInputs& Inputs;
        TScriptFm& Writer;
        ScriptRunner& Runner;
        RunLauncher& Launcher;
        DirectRoad& Direct;
        Dispatcher& Dispatch;
        kv::Snapshots& Snapshots;
    };
    explicit ScriptCells(const Uses& uses) : m_use(uses) {}

    void RunUserBAT1Click();
    /// Runs a CDP command line that the user types on the current sound; its output, a sound too, fills the next
    /// cell, which runs again with the patch as a user batch cell does.
    void CommandLine1Click();
    void RunCsnd0Click();
    void RunCsnd1Click();
    void RunCsnd2Click();
    void Pstretch1Click();
    /// The OK of the inputs panel for a script with several inputs.
    void PrepareCsoundInputs();
    /// After the parameter page of the stretch has closed.
    void WritePaulstretchCsd(const QString& inputLength, CellPos outputCell);

private:
    bool CsoundEnabled();
    std::optional<CsoundNaming> ChooseCsoundInput();
    /// Names the current cell as a script's first input; nothing when the request ends here, after a synthesis
    /// script on an empty source cell or a note to the user.
    std::optional<QString> ChooseMainInput(int process);
    QString MainInputName(CsoundNaming naming) const;
    QString ExtraInputName(CsoundNaming naming, int index, const QString& file) const;
    void RunCsoundScript(int kind);
    QString ChooseFile(const FileRequest& request, const QStringList& extensions, const QString& heading,
                       const QString& kindText);
    /// Copies the folder named like `file`, without its extension, into the cell's data folder.
    void CopyDataFolder(const QString& file, const QString& cellBase);
    QString Temp() const { return m_use.State.Folders.TempDir; }
    QString OutputBase() const;

    Uses m_use;
    std::optional<CsoundNaming> m_naming;
};

} // namespace kv
