/*
 * Turns batch files, typed CDP commands and Csound scripts into cells of the grid. Each route
 * places a script in the temp folder under the base name of the cell that will receive the result,
 * then has DirectRoad or the Dispatcher run a process number. What the run must know about Csound
 * goes through Launcher.ScriptCell, which is cleared at the start of a request so that nothing
 * from an earlier one remains. A script with several inputs takes two steps: the chosen naming
 * waits in m_naming until the inputs panel is confirmed.
 */
#include "runengine/tools/ScriptCells.h"

#include "platform/command/CommandLine.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QRegularExpression>

namespace kv {
namespace {

const QString kCsoundHeading = "---------- RUN CSOUND SCRIPT -----------\n";
const QString kNewSourceNote = "Csound output will be treated as a new source.\nPlease select an empty source cell "
                               "(column 0)\nfor this and try again.";

const ChoiceRequest kNamingQuestion{
    .Caption = "RUN CSOUND SCRIPT",
    .Heading = "Choose the main file read by Csound Script:",
    .Choices = {{"CSIN", "   CSIN  - csin.wav (csin2.wav, csin3.wav, etc.)"},
                {"SOUNDIN", "SOUNDIN  - soundin.1 (soundin.2, soundin.3, etc.)"},
                {"SOURCE", " SOURCE  - Column 0 only: the original source file"},
                {"SAVED", "  SAVED  - Current cell's saved filename"},
                {"NONE", "   NONE  - None of the above"}},
    .Place = kMainPlace,
};

// Cancelling gives no value at all, whereas "NONE" and any text not in the table give
// CsoundNaming::None, which is a real answer. Callers have to keep the two apart.
std::optional<CsoundNaming> NamingOf(const QString& answer)
{
    static const std::pair<const char*, CsoundNaming> kAnswers[] = {{"CSIN", CsoundNaming::Csin},
                                                                    {"SOUNDIN", CsoundNaming::Soundin},
                                                                    {"SOURCE", CsoundNaming::Source},
                                                                    {"SAVED", CsoundNaming::Saved}};
    if (answer == kChoiceCancelled)
        return std::nullopt;
    for (const auto& [text, naming] : kAnswers) {
        if (answer == text)
            return naming;
    }
    return CsoundNaming::None;
}

} // namespace

// Numbers in the names start at 1 while `index` starts at 0. Index 0 gives csin.wav or soundin.1,
// index 1 gives csin2.wav or soundin.2. Source and Saved ignore the index, so they tell inputs
// apart only by the file names passed in.
QString CsoundInputName(CsoundNaming naming, int index, const QString& sourceFile, const QString& savedAs)
{
    switch (naming) {
    case CsoundNaming::Csin:
        return index == 0 ? QString("csin.wav") : "csin" + QString::number(index + 1) + ".wav";
    case CsoundNaming::Soundin:
        return "soundin." + QString::number(index + 1);
    case CsoundNaming::Source:
        return FileNameOnly(sourceFile);
    case CsoundNaming::Saved:
        return FileNameOnly(savedAs);
    case CsoundNaming::None:
        break;
    }
    return {};
}

// `window` is pasted in as the digits after the decimal point: "25" becomes 0.25. `stretch` goes
// into the instrument as typed, and as a number it also sets the length of the note.
QStringList PaulstretchScript(const QString& stretch, const QString& window, double seconds)
{
    // The note must last as long as the stretched sound: 10 seconds with a stretch of 8 give
    // 80.000 in the score. A stretch that is not a number counts as 1 here.
    const double duration = seconds * ToReal(stretch).value_or(1.0);
    // The three rates depend on each other: ksmps must equal sr / kr, here 44100 / 441 = 100. The
    // table takes its size from the sound file and reads its first channel only, so the two output
    // channels carry the same signal.
    return {"<CsoundSynthesizer>",
            "<CsOptions>",
            "-o csout.wav -W",
            "</CsOptions>",
            "<CsInstruments>",
            "sr = 44100",
            "kr = 441",
            "ksmps = 100",
            "0dbfs = 1",
            "nchnls = 2",
            "",
            R"(giwav ftgen 0, 0, 0, 1, "~csin.wav", 0, 0, 1)",
            "",
            "instr 1",
            "aout paulstretch " + stretch + ", 0." + window + ", giwav",
            "outs aout, aout",
            "endin",
            "",
            "</CsInstruments>",
            "",
            "<CsScore>",
            "i1 0 " + Fixed(duration, 3),
            "</CsScore>",
            "</CsoundSynthesizer>"};
}

// Results go to the cell on the right of the current one, so scripts and data folders bear that
// cell's name.
QString ScriptCells::OutputBase() const
{
    const CellPos current = m_use.Grid.Current();
    return CellFileBase(current.Right());
}

void ScriptCells::RunUserBAT1Click()
{
    const CellPos current = m_use.Grid.Current();
    if (!m_use.Grid.CellOccupied(current)) {
        m_use.User.Error("---------- RUN USER-BATCH SCRIPT -----------\nCurrent cell is empty!", kMainPlace);
        return;
    }
    const QString chosen = m_use.User.OpenFile({.Title = "Load Batch File (.bat)",
                                                .Folder = m_use.State.Folders.UserDir,
                                                .Filter = "Batch files (*.bat)|*.bat|Any files (*.*)|*"});
    if (chosen.isEmpty()) {
        m_use.User.Error("---------- CHOOSE USER-BATCH FILE -----------\nFailed to select Batch File.", kMainPlace);
        return;
    }
    // The extension is compared in lower case, so .BAT passes without a question. Any other needs
    // an explicit Yes; No and Cancel both end the request.
    if (LowerExtensionOf(chosen) != ".bat" &&
        m_use.User.Ask(BoxKind::Confirmation,
                       "---------- CHOOSE USER-BATCH FILE -----------\nSelected file is not a recognized Batch File "
                       "(.bat)\nAre you sure it is a Batch File?",
                       Buttons::YesNoCancel, kMainPlace) != Answer::Yes)
        return;
    // The user's file is copied under the output cell's name and its data folder after it, both
    // before the process starts, as the run works from the copies.
    const QString base = OutputBase();
    if (!CopyFilePlain(chosen, Temp() + base + ".bat"))
        return;
    CopyDataFolder(chosen, base);
    m_use.Launcher.ScriptCell = {};
    m_use.Direct.RunProcessDirect(process::UserBatch);
}

void ScriptCells::CommandLine1Click()
{
    SpeechChannel& speech = m_use.State.Speech;
    speech.SpeakText("Message: Command Line. Sourcefile and Outfile must be of the same type.");
    if (m_use.User.Ask(BoxKind::Confirmation,
                       "  C D P  C O M M A N D  L I N E  \n"
                       "  To operate this process, both  \n"
                       "  Sourcefile and Outfile must be \n"
                       "             of the same type.    \n\n"
                       "OK: type a CDP program and its parameters, to run on the current sound;\n"
                       "its result fills the next cell.\n"
                       "Cancel: nothing runs.",
                       Buttons::OkCancel) != Answer::Ok)
        return;
    // Besides being occupied, the cell must hold a sound that is still on disk.
    const TCellRec& current = m_use.Grid.Cell(m_use.Grid.Current());
    if (!m_use.Grid.CellOccupied(m_use.Grid.Current()) || FileTypeOf(current.OutFile) != FileType::Sound ||
        !FileExists(current.OutFile)) {
        m_use.User.Note("Please select a Source File");
        return;
    }

    speech.SpeakText("Input Query: Enter program name and any mode number");
    // A cancelled question and an empty answer are treated alike here, unlike the parameters
    // below, which may be left empty.
    const QString program =
        m_use.User.InputQuery("ENTER PROGRAM NAME", "Enter Program name including any Mode number", {})
            .value_or(QString())
            .simplified();
    if (program.isEmpty())
        return;
    speech.SpeakText("Input Query: Enter full parameter string");
    const std::optional<QString> params = m_use.User.InputQuery("ENTER PARAMETERS", "Enter full parameter string", {});
    if (!params)
        return;

    // The words go into a batch as they are, so nothing in them may redirect or chain another command.
    static const QRegularExpression batchSyntax(R"([&|<>^%"])");
    // Only the first word is the program. In "modify speed 2" the rest is the mode, which must not
    // take part in the search for the program.
    const QString name = program.section(' ', 0, 0);
    if (program.contains(batchSyntax) || params->contains(batchSyntax)) {
        m_use.User.Error("A command line may not hold any of  & | < > ^ % \"", kMainPlace);
        return;
    }
    if (FindProgram(m_use.State.Folders.CDPDir, name).isEmpty()) {
        m_use.User.Error("There is no CDP program \"" + name + "\" in " + m_use.State.Folders.CDPDir, kMainPlace);
        return;
    }
    // The files are named by batch variables, placed between mode and parameters. "modify speed 2"
    // with the parameter "-3" is written as: modify speed 2 %inf% %outf% -3. The check above keeps
    // percent signs out of the typed text, so these two variables are the only ones in the line.
    const QString base = OutputBase();
    if (!m_use.User.Check(WriteLines(Temp() + base + ".bat", {program + " %inf% %outf% " + params->simplified()}),
                          kMainPlace))
        return;
    m_use.Launcher.ScriptCell = {};
    m_use.Direct.RunProcessDirect(process::UserBatch);
}

bool ScriptCells::CsoundEnabled()
{
    if (m_use.State.Options.RunCsd())
        return true;
    m_use.User.Error(kCsoundHeading + "Please check Options | Run Csound Scripts\nto enable Csound and try again.",
                     kMainPlace);
    return false;
}

// Synthesis has no input, so its result becomes a new source. That is why the current cell itself
// must be empty and in column 0.
void ScriptCells::RunCsnd0Click()
{
    if (!CsoundEnabled())
        return;
    const CellPos current = m_use.Grid.Current();
    if (!current.IsSource() || m_use.Grid.CellOccupied(current)) {
        m_use.User.Error(kCsoundHeading +
                             "For synthesis, please select an empty\nsource cell (column 0) and try again.",
                         kMainPlace);
        return;
    }
    m_use.Launcher.ScriptCell = {};
    RunCsoundScript(0);
}

// The answer is kept in m_naming as well as returned, because PrepareCsoundInputs needs it later,
// after the inputs panel has closed. Cancelling clears it.
std::optional<CsoundNaming> ScriptCells::ChooseCsoundInput()
{
    m_naming = NamingOf(m_use.User.Choose(kNamingQuestion));
    return m_naming;
}

// Only a source cell has an original file to offer. Elsewhere the Source naming yields an empty
// name, which ChooseMainInput answers with a note.
QString ScriptCells::MainInputName(CsoundNaming naming) const
{
    const CellPos current = m_use.Grid.Current();
    const QString source = current.IsSource() ? m_use.Grid.Cell(current).InFile : QString();
    return CsoundInputName(naming, 0, source, m_use.Grid.Cell(current).SavedAs);
}

// With numbered namings the file does not matter. Otherwise the name comes from the grid cell that
// holds the file: its saved name, or for a source never saved the file it was loaded from. A file
// outside the grid keeps its own name without a leading tilde, so ~voice.wav becomes voice.wav.
QString ScriptCells::ExtraInputName(CsoundNaming naming, int index, const QString& file) const
{
    if (naming != CsoundNaming::Source && naming != CsoundNaming::Saved)
        return CsoundInputName(naming, index, {}, {});
    const CellPos cell = m_use.Grid.CellOfFileName(file);
    if (!cell.IsValid()) {
        QString name = FileNameOnly(file);
        return name.startsWith('~') ? name.mid(1) : name;
    }
    const TCellRec& record = m_use.Grid.Cell(cell);
    return FileNameOnly(cell.IsSource() && record.SavedAs.isEmpty() ? record.InFile : record.SavedAs);
}

std::optional<QString> ScriptCells::ChooseMainInput(int process)
{
    if (!CsoundEnabled())
        return std::nullopt;
    m_use.State.Process.ProcessNo = process;
    const CellPos current = m_use.Grid.Current();
    m_use.Launcher.ScriptCell = {};
    // An old naming must not survive, or a later OK of the inputs panel would act on a request
    // that has ended.
    m_naming.reset();
    // On an empty source cell the synthesis script is run right here. The empty return then tells
    // the caller not to start a second run.
    if (!m_use.Grid.CellOccupied(current)) {
        if (current.IsSource())
            RunCsoundScript(0);
        return std::nullopt;
    }
    const std::optional<CsoundNaming> naming = ChooseCsoundInput();
    if (!naming)
        return std::nullopt;
    const QString name = MainInputName(*naming);
    // The name is empty for the answer None, for Source outside column 0 and for Saved on a cell
    // without a saved name. The naming is dropped again so that the inputs panel cannot continue
    // with it.
    if (name.isEmpty()) {
        m_use.User.Note(kNewSourceNote);
        m_naming.reset();
        return std::nullopt;
    }
    m_use.Launcher.ScriptCell.CsoundInput = name;
    return name;
}

void ScriptCells::RunCsnd1Click()
{
    if (ChooseMainInput(process::CsoundOneInput))
        RunCsoundScript(1);
}

// This only opens the panel. The script is chosen and run from PrepareCsoundInputs once the user
// has confirmed the inputs.
void ScriptCells::RunCsnd2Click()
{
    if (ChooseMainInput(process::CsoundSeveralInputs))
        m_use.Inputs.ShowInputsPanel(process::CsoundSeveralInputs, 1, false, 11);
}

// Needs the naming left by ChooseMainInput and does nothing without it. The folder has to be made
// here, because RunCsoundScript makes one only for scripts with a single input.
void ScriptCells::PrepareCsoundInputs()
{
    if (!m_naming)
        return;
    const QString folder = Temp() + OutputBase() + "/";
    EnsureFolder(folder);
    QList<CsoundInputFile>& extras = m_use.Launcher.ScriptCell.CsoundExtraInputs;
    extras.clear();
    const QStringList entries = m_use.Inputs.List.Entries();
    for (int i = 0; i < entries.size(); ++i) {
        // Index 0 belongs to the main input, so the first entry gets index 1: csin2.wav or
        // soundin.2.
        const QString name = ExtraInputName(*m_naming, i + 1, entries[i]);
        if (i < 4) {
            // The cell's batch copies the first four; it passes over those without a name.
            extras << CsoundInputFile{name, entries[i]};
            continue;
        }
        EraseFile(folder + name);
        if (name.isEmpty() || !CopyFilePlain(entries[i], folder + name))
            m_use.User.Note("WARNING: File " + entries[i] + " was not copied.");
    }
    m_use.Inputs.List.ClearInputs();
    m_use.Inputs.HideInputsPanel();
    RunCsoundScript(2);
    m_use.State.Status.Caption = kCaptionBase;
    m_use.State.Status.State = QString();
}

// Returns an empty string both when the dialog is cancelled and when the user does not confirm an
// unfamiliar extension. `extensions` must be in lower case, since the file's own is lowered before
// the comparison. The word "Score" in `kindText` decides how the question ends.
QString ScriptCells::ChooseFile(const FileRequest& request, const QStringList& extensions, const QString& heading,
                                const QString& kindText)
{
    const QString chosen = m_use.User.OpenFile(request);
    if (chosen.isEmpty() || extensions.contains(LowerExtensionOf(chosen)))
        return chosen;
    const Answer answer =
        m_use.User.Ask(BoxKind::Confirmation,
                       heading + "Selected file is not a recognized " + kindText + "\nAre you sure it is a " +
                           (kindText.contains("Score") ? "Csound Score file?" : "Csound File?"),
                       Buttons::YesNoCancel, kMainPlace);
    return answer == Answer::Yes ? chosen : QString();
}

// `kind` is 0 for synthesis, 1 for one input and 2 for several, and it is also the index into
// kProcesses, so the order of that table must match.
void ScriptCells::RunCsoundScript(int kind)
{
    const CellPos current = m_use.Grid.Current();
    if (current.Col > 0 && !m_use.Grid.CellOccupied(current)) {
        m_use.User.Error(kCsoundHeading + "Current cell is empty!", kMainPlace);
        return;
    }
    // Synthesis fills the current cell itself, the other kinds the cell to its right.
    const QString base = kind == 0 ? CellFileBase(current) : OutputBase();
    if (kind == 1)
        EnsureFolder(Temp() + base);

    const QString heading = "---------- CHOOSE CSOUND FILE -----------\n";
    const QString script = ChooseFile({.Title = "Load Csound File (.csd or .orc)",
                                       .Folder = m_use.State.Folders.UserDir,
                                       .Filter = "Csound files (*.csd)|*.csd|Csound instr. (*.orc)|*.orc| Any files "
                                                 "(*.*)|*"},
                                      {".csd", ".orc"}, heading, "Csound File (.csd / .orc)");
    if (script.isEmpty()) {
        m_use.User.Error(heading + "Failed to select Csound File.", kMainPlace);
        return;
    }
    m_use.State.Status.State = "RUNNING PROCESS: CSOUND - PLEASE WAIT...";
    const bool orchestra = LowerExtensionOf(script) == ".orc";
    // A synthesis script lies directly in the temp folder. The others lie in the cell's own
    // folder, which must exist by now.
    const QString targetFolder = kind == 0 ? Temp() : Temp() + base + "/";
    if (!CopyFilePlain(script, targetFolder + base + (orchestra ? ".orc" : ".csd")))
        return;
    // Tells the launcher whether the run has one .csd file or an orchestra with a separate score.
    // It must be set before the process is started below.
    m_use.Launcher.ScriptCell.CsoundUsesCsd = !orchestra;

    if (orchestra) {
        const QString score =
            ChooseFile({.Title = "Load Csound Score (.sco)",
                        .Folder = FolderOf(script),
                        .Filter = "Csound score (*.sco)|*.sco|Csound score (*.sc)|*.sc| Any files "
                                  "(*.*)|*"},
                       {".sco", ".sc"}, "---------- CHOOSE CSOUND SCORE -----------\n", "Csound Score (.sco)");
        if (score.isEmpty())
            return;
        if (LowerExtensionOf(score) == ".sco" && !CopyFilePlain(score, targetFolder + base + ".sco"))
            return;
    }
    CopyDataFolder(script, base);

    constexpr int kProcesses[] = {process::CsoundSynthesis, process::CsoundOneInput, process::CsoundSeveralInputs};
    m_use.Direct.RunProcessDirect(kProcesses[kind], "Csound");
}

// For a script loop.csd this is the folder loop beside it; without such a folder nothing happens.
// The switches take subfolders along, empty ones too. If either path cannot be quoted, the copy is
// skipped.
void ScriptCells::CopyDataFolder(const QString& file, const QString& cellBase)
{
    const QString folder = PathWithoutExt(file);
    if (!FolderExists(folder))
        return;
    const std::optional<QString> from = QuoteArgument(NativePath(folder));
    const std::optional<QString> to = QuoteArgument(NativePath(Temp() + cellBase));
    if (from && to && m_use.Writer.WriteCopyScript("robocopy " + *from + " " + *to + " /s /e"))
        m_use.Runner.RunScript(Temp(), kCopyScript, RunKind::Utility);
}

void ScriptCells::Pstretch1Click()
{
    if (CsoundEnabled())
        m_use.Dispatch.RunProcess(process::Paulstretch, 1);
}

// Takes stretch and window from the first two values of the working copy. The script is named
// after `outputCell`, which the caller supplies, and not after the cell that is current by now. A
// length that is not a number counts as 0 seconds.
void ScriptCells::WritePaulstretchCsd(const QString& inputLength, CellPos outputCell)
{
    const QStringList& values = m_use.Snapshots.Slot(Snapshots::kWorkingCopy);
    const QString stretch = values.value(Snapshots::ValueIndex(1)).trimmed();
    const QString window = values.value(Snapshots::ValueIndex(2)).trimmed();
    if (stretch == "N" || window == "N")
        m_use.User.Note("Did not get params");
    const QStringList script = PaulstretchScript(stretch, window, ToReal(inputLength).value_or(0.0));
    m_use.User.Check(WriteLines(Temp() + CellFileBase(outputCell) + ".csd", script));
}

} // namespace kv
