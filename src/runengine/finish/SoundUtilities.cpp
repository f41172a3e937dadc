/*
 * Copies sounds by writing a small batch script and running it in the temporary folder. Both the
 * copy of a recording into a source cell and the header conversion end in RunCopyScript, which
 * runs nothing if the script could not be written.
 */
#include "runengine/finish/SoundUtilities.h"

#include "platform/files/Paths.h"

namespace kv {

namespace {

// The sound is overwritten only if copysfx reported no error and left a copy, so a failed
// conversion keeps the original. The first erase stops an older ~X.wav from passing for the new
// one.
const QString kWaveExScript = R"bat(
if exist ~X.wav erase ~X.wav
if exist {sound} (
  copysfx -t1 {sound} ~X.wav
  if NOT errorlevel 1 if exist ~X.wav copy ~X.wav {sound}
  if exist ~X.wav erase ~X.wav
)
)bat";

} // namespace

QString SoundUtilities::RecordedFileToSource(const QString& file)
{
    if (!m_use.User.Confirm("Copy recorded file to Patchgrid as new Source?"))
        return {};

    CellPos source = m_use.Grid.Selected().Source();
    while (m_use.Grid.CellOccupied(source))
        ++source.Row;
    if (!m_use.Grid.Contains(source)) {
        m_use.User.Note("Sorry! No free source cells available.");
        return {};
    }
    if (!FileExists(file)) {
        m_use.User.Note("Sorry! File to be recorded\n" + file + "\ndoes not exist.");
        return {};
    }

    const QString name = CellFileBase(source) + ".wav";
    const QString target = m_use.State.Folders.TempDir + name;
    // A recording that already bears the target's name must skip the script, whose first line
    // would erase it.
    if (!IsSameFile(file, target))
        RunCopyScript({"if exist " + name + " erase " + name, "copysfx " + Literal(file) + ' ' + name});
    m_use.Navigator.SetCurrentCell(source);
    return target;
}

void SoundUtilities::ConvertSelectedToWaveEx()
{
    const TCellRec& cell = m_use.Grid.Cell(m_use.Grid.Selected());
    if (!FileExists(cell.OutFile) || LowerExtensionOf(cell.OutFile) != ".wav")
        return;
    if (cell.ChannelCount() > 2)
        ConvertToWaveEx(cell.OutFile);
    else
        m_use.User.Note("This utility is for sounds of more than 2 channels.");
}

void SoundUtilities::ConvertToWaveEx(const QString& file)
{
    // Only the bare name goes into the script, so the file has to lie in the temporary folder.
    RunCopyScript(FillTemplate(kWaveExScript, {{"sound", Literal(FileNameOnly(file))}}));
}

void SoundUtilities::RunCopyScript(const QStringList& lines)
{
    if (m_use.Writer.WriteBatch(kCopyScript, lines))
        m_use.Runner.RunScript(m_use.State.Folders.TempDir, kCopyScript, RunKind::Utility);
}

} // namespace kv
