/*
 * Decides whether a process can go ahead with the installed programs, the channel count and the
 * type of the input file, and tells the user when it cannot. Most checks look the process number
 * up in a constant set or table; the file checks compare types and look for files in the temporary
 * folder, so their answer depends on what is on disk at that moment. The checks hold no results
 * and do not call one another, so the caller picks which to make and in what order. Two of the
 * channel refusals also put the status back to choosing a process.
 */
#include "workspace/processchecks/ProcessChecks.h"

#include "platform/files/Paths.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/processes/SelectionTables.h"

namespace kv {

namespace {

// Refuses returns true for a channel count that the process cannot take. Spoken goes to speech
// output and Shown to the dialog, so the two texts may differ. A row that leaves Place out gets
// the main place.
struct ChannelRule {
    ProcessSet Processes;
    bool (*Refuses)(int channels);
    const char* Spoken;
    const char* Shown;
    OptionalPlace Place = kMainPlace;
};

// interlx takes only mono and stereo sounds.
constexpr ProcessSet kNoMultichannelInput{"310, 322, 324, 2156"};

// Only the first row that holds a process is used, so a number belongs in one row. Process 2341,
// for example, is refused with 1 channel and with 3, and passes with 2.
constexpr ChannelRule kChannelRules[] = {
    {"310, 322, 2216", [](int channels) { return channels > 2; }, "ERROR: Process requires Stereo or Mono input.",
     "Process requires Stereo or Mono input."},
    {"100, 471, 1492, 2153, 2156, 2218", [](int channels) { return channels != 1; },
     "ERROR: Process requires MONO input.", "ERROR: Process requires MONO input.", std::nullopt},
    {"234, 323, 2341, 2821", [](int channels) { return channels != 2; }, "ERROR: Process requires Stereo input.",
     "Process requires Stereo input."},
    {"215, 231, 309, 2152", [](int channels) { return channels == 1; },
     "ERROR: Process requires Stereo or Multi-channel input.", "Process requires Stereo or Multi-channel input."},
    {"1792, 2217", [](int channels) { return channels <= 2; }, "ERROR: Process requires Multi-channel input.",
     "------ INVALID INPUT FILE ------\nProcess requires Multi-channel input (>2 chans)."},
};

constexpr ProcessSet kResynthesisedPitchProcesses{"4201, 4221, 4241, 4251, 4261, 4271, 4281, 4291"};

} // namespace

// An empty result has three causes: no program is known for the process, the program was found, or
// it is one of the two room processes, which are let through without their program.
QString MissingProgramOf(int process, const QString& cdpFolder)
{
    const QString program = ProgramOfProcess(process);
    if (program.isEmpty() || !FindProgram(cdpFolder, program).isEmpty() ||
        IsOneOf(process, {process::RoomReverb, process::RoomResponse}))
        return {};
    return program;
}

void ProcessChecks::CheckProcessProgram(int process) const
{
    const QString& folder = m_state.Folders.CDPDir;
    const QString program = MissingProgramOf(process, folder);
    if (program.isEmpty())
        return;

    // This process gets advice on renaming in place of the general message. The return keeps the
    // second warning from following the first.
    if (process == process::GrainExtend) {
        m_dialogs.Warn("The name of this CDP program has changed to: grainex.\n"
                       "Please rename it in your CDP programs folder " +
                           folder + "\ngrextend --> grainex",
                       kMainPlace);
        return;
    }
    m_dialogs.Warn("*** THIS PROCESS IS NOT AVAILABLE ***\nThe required program (" + program +
                       ")\nis not in your CDP programs folder (" + folder +
                       ").\nThe page opens, but cannot run it. Install CDP, or choose the folder that holds it on the "
                       "settings page (F5).",
                   kMainPlace);
}

bool ProcessChecks::CheckChannelCount(int process, int channels) const
{
    // This comes before the rule table, so it decides which message appears. Process 2156 is in
    // both: with 3 channels it is refused here, with 2 it passes here and is refused by the mono
    // rule below.
    if (channels > 2 && kNoMultichannelInput.Contains(process)) {
        m_dialogs.Error("ERROR: Process does not work with a multi-channel file (of > 2 chans).", kMainPlace);
        m_state.Status.State = kSelectProcessStatus;
        return false;
    }
    // Yes means that the user wants the other process, so this one is refused and the status goes
    // back to choosing. After another answer the table below still has its say.
    if (channels == 2 && process == process::MonoToMultichannel &&
        m_dialogs.Ask(BoxKind::Warning,
                      "MchStereo is normally used to expand stereo\ninto a multi-channel file.\n"
                      "Do you want to use MchStereo instead?",
                      Buttons::YesNo, kMainPlace) == Answer::Yes) {
        m_state.Status.State = kSelectProcessStatus;
        return false;
    }
    // A process without a row accepts every channel count that got this far.
    const ChannelRule* rule = RowOfProcess(kChannelRules, process);
    if (!rule || !rule->Refuses(channels))
        return true;
    m_state.Speech.SpeakText(rule->Spoken);
    m_dialogs.Error(rule->Shown, rule->Place);
    return false;
}

bool ProcessChecks::CheckSelectionChannels(int process, int channels) const
{
    // Mono and stereo pass for every process; the limit is looked up only above two channels.
    if (channels <= 2 || !SelectionLimitedToStereo(process))
        return true;
    m_dialogs.Error("------- PROCESS SELECTION INVALID -------\nSorry! Multi-Channel input is not yet supported\n"
                    "for this process, only Mono/Stereo input.\nAlternatively, select WHOLE FILE.",
                    kMainPlace);
    return false;
}

bool ProcessChecks::InputTypeCompatible(FileType input, FileType required) const
{
    // True also covers input that can be converted, so a caller must not take it to mean that the
    // file already has the required type.
    if (InputTypeFits(input, required))
        return true;
    m_dialogs.Error("Wrong type of input file: " + FileTypeName(input) +
                        ".\nAuto-Conversion is not possible with this input type.\nProcess requires a " +
                        FileTypeName(required) + ".\nPlease convert file type or choose a different input.",
                    kMainPlace);
    return false;
}

bool ProcessChecks::SelectionSuitable(int process, const QString& input) const
{
    const QString extension = LowerExtensionOf(input);
    const FileType type = FileTypeOfExt(extension);
    // The extension is tested as well as the type, so a .txt file is refused whatever type it maps
    // to.
    if (type == FileType::Breakpoint || extension == ".txt") {
        m_dialogs.Error("Process-Selection is not suitable for this type of file.", kMainPlace);
        return false;
    }

    const QString base = m_state.Folders.TempDir + BaseNameNoChannel(input);
    const bool hasSound = FileExists(base + ".wav");
    const bool hasSoundOrAnalysis = hasSound || FileExists(base + ".ana") || FileExists(base + "_c1.ana");
    const bool fromAnalysis = type == FileType::Formant || type == FileType::Pitch;
    // An envelope needs the .wav itself, while formant and pitch data are content with an analysis
    // file. If only the _c1.ana file exists, pitch input passes and envelope input is refused.
    if ((type == FileType::Envelope && !hasSound) || (fromAnalysis && !hasSoundOrAnalysis)) {
        m_dialogs.Error("Process-Selection is not suitable for this type of file: \n"
                        "there is no corresponding .wav file to cut.\n"
                        "Select the process directly from a Soundfile cell.",
                        kMainPlace);
        return false;
    }
    // Envelope, formant and pitch input that gets here has its source file, so this line decides
    // only for the other types. Without a sound or analysis they are turned down just for the
    // processes in the set.
    return hasSoundOrAnalysis || !kResynthesisedPitchProcesses.Contains(process);
}

} // namespace kv
