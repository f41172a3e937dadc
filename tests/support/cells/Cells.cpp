/*
 * Prepares sounds and finished cells for tests without running a process: files go into the
 * temporary folder first, then the engine's grid, run list and patch are brought in line with
 * them.
 */
#include "tests/support/cells/Cells.h"

#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"
#include "starter/signal/SignalFile.h"

namespace kv::test {

QString WriteLevels(const QString& path, int channels, double seconds)
{
    const starter::Header header{.Channels = channels};
    starter::Signal sound(header, header.FrameAt(seconds));
    // Samples are interleaved: in stereo, indexes 0 and 2 get 1/32, and indexes 1 and 3 get 2/32.
    for (size_t index = 0; index < sound.Samples.size(); ++index)
        sound.Samples[index] = float(int(index) % channels + 1) / 32;
    starter::WriteSignal(path.toStdString(), sound, starter::Existing::Replace);
    return path;
}

void AddProcessCell(Engine& engine, int process)
{
    const CellPos input = engine.Grid.Current();
    const QString name = CellName(input.Right());
    const QString base = engine.State.Folders.TempDir + '~' + name;
    CopyFilePlain(engine.Grid.Cell(input).OutFile, base + ".wav");
    WriteLines(base + ".bat", {"copysfx %2_%3.wav ~" + name + ".wav"});
    WriteLines(base + ".prm", {"made as " + name});

    engine.State.Process.ProcessNo = process;
    engine.Loader.LoadFile(LoadKind::CellOutput, base + ".wav");
    engine.Grid.Edit(input.Right()).ProgId = QString::number(process);
    engine.Grid.Edit(input.Right()).Mode = "1";
    engine.Grid.RunList.AddToRunList(name);
    // For name A_1, row letter A and column 0 this is "call ~A_1.bat %inchans% ~A 0 :: A_1". The
    // batch written above then joins its second and third arguments into ~A_0.wav.
    engine.Writer.PatchMemo.AddCall(
        name, {QString("call ~%1.bat %inchans% ~%2 %3 :: %1").arg(name, RowLetter(input.Row)).arg(input.Col)});
}

QStringList CellFiles(const Engine& engine)
{
    return FileNamesIn(engine.State.Folders.TempDir, {"~?_*", "~old*"});
}

} // namespace kv::test
