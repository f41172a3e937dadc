/*
 * Lets the user choose a MIDI file, has mf2t turn it into text, and writes the sequence made from
 * that text beside the MIDI file. MidiConvClick settles the choice and hands the path to
 * ConvertMidiToSequence, which does the work and reports its own failures. The text file is the
 * link between the two steps, and its presence after the run is the test of success.
 */
#include "runengine/tools/MidiConversion.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/process/ChildProcess.h"
#include "runengine/tools/MidiSequence.h"

namespace kv {
namespace {

const QString kHeading = "-------------- MIDI TO SEQUENCE --------------\n";

} // namespace

void MidiConversion::MidiConvClick()
{
    const QString chosen = m_dialogs.OpenFile({.Title = "Select MIDI File to Convert to Sequence format:",
                                               .Folder = m_state.Folders.UserDir,
                                               .Filter = "MIDI files (*.mid)|*.mid|Any files (*.*)|*"});
    if (chosen.isEmpty())
        return;
    // The filter also offers any other file, so one without .mid needs a plain Yes; No and Cancel
    // both end here.
    if (LowerExtensionOf(chosen) != ".mid") {
        m_state.Speech.SpeakText("Is this a Standard MIDI File? Yes or CANCEL?");
        if (m_dialogs.Ask(BoxKind::Confirmation, "Is this a Standard MIDI File?\nPlease confirm.",
                          Buttons::YesNoCancel) != Answer::Yes)
            return;
    }
    ConvertMidiToSequence(chosen);
}

QString MidiConversion::ConvertMidiToSequence(const QString& midiFile)
{
    const Folders& folders = m_state.Folders;
    const QString program = FindProgram(folders.HomeDir + "BIN", "mf2t.exe");
    if (program.isEmpty()) {
        m_dialogs.Error("The program mf2t, which reads MIDI files, is not in the BIN folder of your program folder (" +
                            folders.HomeDir + "BIN).\nIt is installed with Kelvarinote: reinstalling puts it back.",
                        kMainPlace);
        return {};
    }
    // The text is a scratch file, so it goes with the other scratch files rather than beside the user's MIDI file.
    const QString text = folders.TempDir + "~" + NameWithoutExt(midiFile) + ".txt";
    const QString sequence = PathWithoutExt(midiFile) + ".seq";
    // A text left from an earlier run would pass the FileExists test below and be converted in
    // place of this one.
    EraseFile(text);
    ChildProcess mf2t({.Program = program.toStdString(),
                       .Arguments = {midiFile.toStdString(), text.toStdString()},
                       .Folder = FolderOf(program).toStdString()});
    // A program that failed to start is not waited for. That case and a run that wrote nothing
    // both end at the test for the text file.
    if (mf2t.Failure().empty())
        mf2t.Wait();
    if (!FileExists(text)) {
        m_state.Speech.SpeakText("Message: Problem with MIDI text-file. Aborting conversion.");
        m_dialogs.Note("MIDI text-file has not been created.\nAborting conversion process.");
        return {};
    }

    const MidiSequence result = SequenceOfMidiText(LinesOf(text));
    EraseFile(text);
    // Problems do not stop the conversion; whatever could be read is still written.
    for (const QString& problem : result.Problems) {
        m_state.Speech.SpeakText("Message: " + problem);
        m_dialogs.Note(problem);
    }
    m_state.Status.State = kSelectProcessStatus;
    // Asked only after the text has been read and erased, so a No leaves the old sequence as it
    // was and no scratch file behind.
    if (FileExists(sequence) &&
        !m_dialogs.Confirm(kHeading + "Sequence file " + sequence + " exists already.\nDo you want to replace it?",
                           Buttons::YesNo, kMainPlace))
        return {};
    if (!m_dialogs.Check(WriteLines(sequence, result.Lines))) {
        m_dialogs.Note(kHeading + "SORRY! Sequence file has NOT been created.");
        return {};
    }
    m_dialogs.Note(kHeading + "Sequence file: \n" + sequence + "\nhas been created.");
    return sequence;
}

} // namespace kv
