#pragma once

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/processes/ProcessNumbers.h"

#include <cmath>

namespace kv::test {

/// Stands in for the parameter page: it renders `Result`, or cancels while that is empty.
struct ScriptedForm : ProcessFormHost {
    FormResult Result;
    FormSetup Setup;

    FormResult ShowProcessForm(const FormSetup& setup) override
    {
        Setup = setup;
        return std::exchange(Result, {});
    }
};

class RunTest : public EngineTest {
protected:
    static constexpr int kRate = 44100;

    explicit RunTest(Cdp cdp = Cdp::Double) : EngineTest(cdp) { Engine.Hosts.Form = &Form; }

    /// A rising tone, so that no stretch of it is like another.
    static double Chirp(Frames frame, int channel)
    {
        const double time = double(frame) / kRate;
        return 0.4 * std::sin((2000 + 300 * channel + 1500 * time) * time);
    }

    /// One second of sound outside the grid.
    QString MakeSound(const QString& name, int channels = 1)
    {
        return WriteSound(Scratch.Path(name), {kRate, kRate, channels, Encoding::Bits16}, Chirp);
    }

    /// Starts a row and makes it the current one.
    void OpenSource(int row, int channels = 1)
    {
        Engine.Navigator.SelectGridCell({row, 0});
        ASSERT_TRUE(Engine.Loader.LoadFile(LoadKind::RowSource, MakeSound(RowLetter(row) + " tone.wav", channels)));
        TakeCommands();
    }

    void Select(double start, double end)
    {
        TCellRec& cell = Grid.Edit(Grid.Current());
        cell.LoopStart = start;
        cell.LoopEnd = end;
        State.Patch.UseSelection = true;
    }

    void Render(int process, const QString& program, const QString& params, int mode = 1)
    {
        Form.Result.FormCommand = {.ProcessNo = process, .Mode = mode, .Program = program, .Params = params};
    }

    bool Run(int process, int mode = 1) { return Engine.Dispatch.RunProcess(process, mode); }

    /// Requests the process, clicks the cells and confirms.
    void RunWithInputs(int process, const QList<CellPos>& cells)
    {
        Run(process);
        for (const CellPos cell : cells)
            Engine.Navigator.CellClicked(cell);
        Engine.Inputs.Accept();
    }

    /// The command lines since the last call, without the queries for file information.
    QStringList Commands()
    {
        QStringList lines = TakeCommands();
        lines.removeIf([](const QString& line) { return line.startsWith("sndinfo ") || line.startsWith("sfprops "); });
        return lines;
    }

    QString Temp(const QString& name) const { return State.Folders.TempDir + name; }
    QStringList Files(const QString& pattern) const { return FileNamesIn(State.Folders.TempDir, {pattern}); }
    const TCellRec& Cell(const QString& name) const { return Grid.Cell(CellOfName(name)); }
    QString Current() const { return CellName(Grid.Current()); }

    ScriptedForm Form;
    GridModel& Grid = Engine.Grid;
};

} // namespace kv::test
