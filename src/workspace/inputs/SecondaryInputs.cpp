/*
 * Carries a process request through the choice of its further inputs, from the opening of the
 * panel to the run. ShowInputsPanel stores the process, mode and input code; files then arrive
 * through AddSecondaryInput or ImportSpareFile, are checked by HasRoomFor and land in List. Accept
 * either signals one of two special receivers or calls ConfirmInputs, which has WriteInputsList
 * fill the command record and list file before it asks for the run. The sign of the input code
 * matters throughout: a negative one marks an optional input, so an empty list is then acceptable.
 */
#include "workspace/inputs/SecondaryInputs.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/inputs/InputFormats.h"
#include "workspace/processes/ProcessFileTypes.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ShortNames.h"

#include <utility>

namespace kv {

namespace {

// Consulted twice: RequestHint asks for mono inputs, and InputsAgree leaves the channel counts of
// these processes uncompared.
constexpr ProcessSet kMonoPairs{"117, 1171"};
constexpr ProcessSet kTextures{"124-137, 1243"};
constexpr ProcessSet kMixes{"179, 182, 1791"};

QString SpokenRequest(int code)
{
    // Indexed by the number of the FileType, so the order must follow that enumeration. value()
    // gives an empty string past the end, and ShowRequest then speaks nothing.
    static const QStringList kinds{"",        "Sound",    "Spectral",    "pitch", "transposition",
                                   "formant", "envelope", "break point", "text",  "mix"};
    const FileType type = InputTypeCode(code);
    const QString kind = kinds.value(int(type));
    if (kind.isEmpty())
        return {};
    if (code < 0)
        return "Add Optional Input , " + kind;
    return (type == FileType::Sound ? "Add Input , " : "Add Input, ") + kind;
}

QString RequestText(int code)
{
    // A negative code is optional, one above MultichannelMix invites several inputs, and the
    // remaining ones ask for a single cell of the grid.
    if (code < 0)
        return ": Select optional Input 2 (3,...).";
    return code > int(FileType::MultichannelMix) ? ": Select Input 2 (3,...)." : ": Select Input 2 from patchgrid.";
}

QString RequestHint(int process, int code)
{
    if (code > 0 && code <= int(FileType::MultichannelMix))
        return kMonoPairs.Contains(process) ? " Inputs must be MONO." : " Click on required cell.";
    // Only negative codes look into these two sets. The last text serves the other optional
    // requests and the codes above MultichannelMix.
    if (code < 0 && kTextures.Contains(process))
        return " Inputs must be MONO. If none wanted, click OK.";
    if (code < 0 && kMixes.Contains(process))
        return " Click on required cell(s) or select file";
    return " Click on required cell(s) or select file (not for Input 2).";
}

} // namespace

SecondaryInputs::SecondaryInputs(WorkspaceState& state, Dialogs& dialogs, const GridModel& grid, FileCopier& copier)
    : List(state, dialogs, copier), m_state(state), m_dialogs(dialogs), m_grid(grid)
{
}

FileType SecondaryInputs::RequiredType() const
{
    return InputTypeCode(InputCode());
}

// Opens a request. The process must be stored before ShowRequest, which reads it for the status
// text, and InputCode is set before InputsShowing, so the panel has its heading when it appears.
// The re-edit flag is reset here, so a caller that sets it before this call loses it.
void SecondaryInputs::ShowInputsPanel(int process, int mode, bool keepList, int code)
{
    if (!keepList)
        List.ClearInputs();
    m_state.Process.ProcessNo = m_process = process;
    m_state.Process.ProcessMode = m_mode = mode;
    m_state.Process.InputsChosen = false;
    InputsForReEdit = false;
    InputCode = code;
    m_state.Panels.InputsShowing = true;
    ShowRequest(code);
}

void SecondaryInputs::ShowRequest(int code)
{
    if (const QString spoken = SpokenRequest(code); !spoken.isEmpty())
        m_state.Speech.SpeakText(spoken);
    m_state.Status.State =
        ProcessShortName(m_state.Folders.BatDir, m_process) + RequestText(code) + RequestHint(m_process, code);
    m_state.Status.Caption = kCaptionBase + RequestText(code);
}

// The list, m_process and m_mode outlive the hiding; ConfirmInputs still needs the last two for
// its signal.
void SecondaryInputs::HideInputsPanel()
{
    m_state.Panels.InputsShowing = false;
    InputCode = 0;
    m_state.Status.Caption = kCaptionBase;
    m_state.Status.State = QString();
}

void SecondaryInputs::AddSecondaryInput(const QString& file)
{
    if (!HasRoomFor(file))
        return;
    // The first input has to be a file of the temporary folder. Once the list holds one, files
    // from elsewhere are welcome too, and List.Add copies them in.
    if (!List.IsEmpty() || List.IsTemporaryFile(file))
        return Append(file);
    m_dialogs.Error("The second input file must be chosen from the Patchgrid.\nPlease click on the required cell.\n\n"
                    "If the file is not already on the Patchgrid,\n"
                    "click CANCEL, copy the file to a free row (Column 0)\n and re-select the process.");
}

void SecondaryInputs::ImportSpareFile()
{
    const QString file = m_state.Panels.SpareFile();
    if (!FileExists(file))
        Tell("No valid SPARE FILE to Import", "No valid SPARE FILE to Import");
    else if (IsBinaryType(FileTypeOf(file)))
        AddSecondaryInput(file);
    else if (HasRoomFor(file))
        Append(file); // this is how a data file that is in no cell gets here
}

bool SecondaryInputs::HasRoomFor(const QString& file) const
{
    // Sounds of any format are copied as ".wav".
    const QString listed = FileTypeOf(file) == FileType::Sound ? WithExtension(file, ".wav") : file;
    // Tested under the name the file will have once listed, so an .aif sound is judged as the .wav
    // it becomes.
    if (!AcceptsInputType(listed, int(RequiredType()), m_process)) {
        const QString type = FileTypeName(RequiredType());
        Tell("secondary infile is of wrong type for this process. Please re-select the " + type +
                 " using File Selector.",
             "ERROR: Infile 2(,3,...) is of wrong type for this process.\nPlease re-select a " + type +
                 " using File Selector");
        return false;
    }
    if (TakesSingleInput(InputCode()) && !List.IsEmpty()) {
        Tell("Second file (of 2) already chosen!", "Second Infile (of 2) already chosen!");
        return false;
    }
    return true;
}

void SecondaryInputs::Append(const QString& file)
{
    // The ready message belongs to requests for a single input. Where several may follow, the
    // request text stays, and a failed Add changes nothing in the status.
    if (!List.Add(file) || !TakesSingleInput(InputCode()))
        return;
    const QString ready = "Infile2 chosen: click on OK BUTTON to proceed";
    m_state.Status.State = ready;
    m_state.Status.Caption = kCaptionBase + ready;
}

void SecondaryInputs::Accept()
{
    // These two process numbers bypass ConfirmInputs, so neither its checks nor the writing of the
    // list file take place on this path.
    if (m_process == process::CsoundSeveralInputs)
        emit CsoundInputsChosen();
    else if (m_process == process::PatchCell)
        emit PatchSourcesChosen();
    else
        ConfirmInputs();
}

void SecondaryInputs::ConfirmInputs()
{
    // An optional request goes on with an empty list. For the others the panel stays open after
    // the message, whichever button is pressed.
    if (List.IsEmpty() && InputCode() >= 0) {
        m_state.Speech.SpeakText("Message: Process requires second input file");
        m_dialogs.Ask(BoxKind::Warning,
                      "Process " + ProcessShortName(m_state.Folders.BatDir, m_process) +
                          " requires a second Input.\nPlease select by clicking on required cell.",
                      Buttons::OkCancel, kMainPlace);
        return;
    }
    if (!WriteInputsList())
        return;

    // Hiding comes before the signal: a receiver that opens the panel for another request would
    // otherwise see it closed again.
    HideInputsPanel();
    m_state.Process.InputsChosen = true;
    // The flag is read and cleared in one step, before the signal, so it holds for one OK.
    if (std::exchange(InputsForReEdit, false))
        emit ReEditResumed();
    else
        emit RunRequested(m_process, m_mode);
    // A request that was refused early must not let the next one skip the panel.
    m_state.Process.InputsChosen = false;
}

void SecondaryInputs::CancelInputs()
{
    List.ClearInputs();
    InputsForReEdit = false;
    HideInputsPanel();
    m_state.Speech.SpeakText("Cancelled");
    // Must follow HideInputsPanel, which blanks this text.
    m_state.Status.State = "PROCESS CANCELLED";
}

// Works from question to result: surplus entries, missing files and differing formats are settled
// first, and the command record and list file are touched only after that. Each refusal returns
// false, and ConfirmInputs then leaves the panel open.
bool SecondaryInputs::WriteInputsList()
{
    if (TakesSingleInput(InputCode()) && List.Entries().size() > 1) {
        // Puts the entry that would be kept on show before asking. Index 0 also stays valid after
        // the list is cut to one.
        List.ShowInputItem(0);
        m_state.Speech.SpeakText("Message: too many secondary Inputs.Use the top file of the list? Yes or No?");
        if (!m_dialogs.Confirm("Too many secondary Inputs.\nDo you want to use the top file of the list?"))
            return false;
        List.Entries = List.Entries().first(1);
    }

    const QStringList names = NamesToUse();
    // The list may hold entries and still yield no names, when the user bypassed each missing
    // file.
    if (names.isEmpty() && InputCode() > 0) {
        const QString request = "Please choose a Second Infile before proceeding.";
        Tell(request, request);
        return false;
    }

    if (!InputsAgree(names))
        return false;

    // The length comes from the cell of the first input and is blank when that file is in no cell.
    const CellPos firstCell = m_grid.CellOfFileName(names.value(0));
    m_state.Process.Input2Length = m_grid.Contains(firstCell) ? m_grid.Cell(firstCell).Length : QString();
    m_state.Process.CmdRec.Infile2 = InputsText(names);
    const QString listFile = m_state.Folders.TempDir + kInputsListName;
    // Without names the list file is erased, so that the names of an earlier request do not stay
    // behind.
    return names.isEmpty() ? EraseFile(listFile) : m_dialogs.Check(WriteScratchLines(listFile, names), kMainPlace);
}

// CDP reads the inputs together only when they agree; it says so only once the page has been filled in and run.
bool SecondaryInputs::InputsAgree(const QStringList& names) const
{
    const ProcessFileTypes types = GetProcessFileTypes(m_process, m_mode);
    const auto readsSound = [](FileType type) { return type == FileType::Sound || type == FileType::Analysis; };
    // Formats are compared only where both sides are sound or analysis files; a re-edit skips the
    // comparison.
    if (InputsForReEdit || !readsSound(types.InType) || !readsSound(RequiredType()))
        return true;

    QList<InputFormat> inputs;
    const CellPos main = m_grid.Current();
    // The current cell supplies the first input. A file whose format cannot be read is left out of
    // the comparison and does not stop the run.
    if (const auto format = ReadInputFormat(m_grid.Cell(main).OutFile, CellName(main)))
        inputs << *format;
    for (const QString& name : names) {
        const CellPos cell = m_grid.CellOfFileName(name);
        if (const auto format =
                ReadInputFormat(m_state.Folders.TempDir + name, m_grid.Contains(cell) ? CellName(cell) : name))
            inputs << *format;
    }
    // One analysis side is enough to compare sample types and ignore channels. Two sounds have
    // their channels compared, but for process 117 or 1171 both options are off.
    const bool spectral = types.InType == FileType::Analysis || RequiredType() == FileType::Analysis;
    const bool asTheyAre = !spectral && !kMonoPairs.Contains(m_process);
    const QStringList differences = InputFormatDifferences(inputs, {.Channels = asTheyAre, .SampleTypes = spectral});
    if (differences.isEmpty())
        return true;
    const QString process = ProcessShortName(m_state.Folders.BatDir, m_process);
    m_state.Speech.SpeakText("Message: The inputs of " + process + " differ. " + differences.join(". "));
    return m_dialogs.Ask(
               BoxKind::Warning,
               "The inputs of " + process + " differ, and CDP reads them together only when they agree:\n\n" +
                   differences.join('\n') +
                   "\n\nMake them alike first.\nYes goes on all the same; No returns to the choice of inputs.",
               Buttons::YesNo, kMainPlace) == Answer::Yes;
}

QStringList SecondaryInputs::NamesToUse() const
{
    QStringList names;
    for (const QString& entry : List.Entries()) {
        // Whatever folder the entry names, the file is looked for in the temporary folder, since
        // the command gets bare names.
        const QString name = FileNameOnly(entry);
        if (!FileExists(m_state.Folders.TempDir + name)) {
            const QString missing = "File: " + name + " does not exist!";
            m_state.Speech.SpeakText(missing + " Bypass this item? OK or Cancel?");
            // Yes leaves the name out of the command, though the entry stays in List. Any other
            // answer keeps the name, and it is passed on although the file is missing.
            if (m_dialogs.Confirm(missing + "\nBypass this item?"))
                continue;
        }
        names << name;
    }
    return names;
}

void SecondaryInputs::Tell(const QString& spoken, const QString& shown) const
{
    m_state.Speech.SpeakText("Message: " + spoken);
    m_dialogs.Note(shown);
}

} // namespace kv
