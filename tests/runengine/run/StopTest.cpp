#include "RunTest.h"

#include "tests/support/cells/Cells.h"

#include <QDir>
#include <QElapsedTimer>

namespace kv::test {
namespace {

/// Stands in for the window: the user asks to stop once a run has gone on for a while, and the stop holds until
/// the test lets go of it, as it holds in the window until the user does something else.
struct PatientUser : RunWatch {
    void RunStarted() override
    {
        ++Runs;
        Started.start();
    }
    bool StopWanted() override { return Stopped = Stopped || (Started.isValid() && Started.elapsed() > 300); }
    void RunEnded() override { Started.invalidate(); }

    QElapsedTimer Started;
    bool Stopped = false;
    int Runs = 0;
};

/// `modify` hangs, with a child of its own, once the file "hang" exists beside the programs.
class Stopping : public RunTest {
protected:
    Stopping() : RunTest(Cdp::Starter) {}

    void SetUp() override
    {
        RunTest::SetUp();
        const QString starter = State.Folders.CDPDir;
        State.Folders.CDPDir = m_programs;
        for (const QFileInfo& entry : QDir(starter).entryInfoList(QDir::Files))
            QFile::link(entry.absoluteFilePath(), m_programs + entry.fileName());
        EraseFile(m_programs + "modify");
        ASSERT_TRUE(WriteBytes(m_programs + "modify", "#!/bin/sh\nif [ -e '" + m_programs.toUtf8() +
                                                          "hang' ]; then\n  sleep 1000 &\n  echo $! > '" +
                                                          m_programs.toUtf8() + "child'\n  wait\nfi\nexec '" +
                                                          starter.toUtf8() + "modify' \"$@\"\n"));
        QFile::setPermissions(m_programs + "modify", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Engine.Runner.SetRunWatch(&User_);
    }
    void TearDown() override { Engine.Runner.SetRunWatch(nullptr); }

    void Hang() { ASSERT_TRUE(WriteBytes(m_programs + "hang", "")); }
    /// Whether the child that the hanging program started is still there, and not merely waiting to be reaped, a
    /// moment after it was sent its end.
    bool ChildLives() const
    {
        const QString child = QString::fromUtf8(ReadBytes(m_programs + "child").value_or("")).trimmed();
        const auto lives = [&] {
            const QStringList stat = QString::fromUtf8(ReadBytes("/proc/" + child + "/stat").value_or("")).split(' ');
            return !child.isEmpty() && stat.size() > 2 && stat[2] != "Z";
        };
        QElapsedTimer waited;
        waited.start();
        while (lives() && waited.elapsed() < 2000)
            WaitMilliseconds(10);
        return lives();
    }

    const QString m_programs = Scratch.Folder("programs that hang");
    PatientUser User_;
};

TEST_F(Stopping, AStoppedRunEndsEveryProgramItStartedAndLeavesTheGridAsItWas)
{
    OpenSource(1);
    Hang();
    const QStringList before = CellFiles(Engine);

    EXPECT_FALSE(Engine.Direct.RunProcessDirect(process::Reverse));
    EXPECT_TRUE(User_.Stopped);
    EXPECT_FALSE(ChildLives());
    EXPECT_FALSE(Grid.CellOccupied({1, 1}));
    EXPECT_FALSE(FileExists(Temp("~A_1.wav")));
    EXPECT_EQ(Grid.RunList.Names(), QStringList{"A_0"});
    EXPECT_THAT(State.Status.State(), Holds("PROCESS STOPPED"));
    EXPECT_THAT(CellFiles(Engine), testing::IsSupersetOf(before));
}

TEST_F(Stopping, APatchWalkStopsAtTheCellThatRunsAndRunsNoneAfterIt)
{
    OpenSource(1);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    const QString stopped = *ReadBytes(Cell("A_1").OutFile);
    const QString last = *ReadBytes(Cell("A_3").OutFile);
    Hang();
    TakeCommands();

    Engine.PatchRuns.RunWholePatch();
    EXPECT_THAT(State.Status.State(), Holds("PATCH RUN STOPPED AT A_1"));
    EXPECT_FALSE(ChildLives());
    EXPECT_EQ(ReadBytes(Cell("A_1").OutFile), stopped) << "the stopped cell lost its sound";
    EXPECT_EQ(ReadBytes(Cell("A_3").OutFile), last) << "A_3 ran after the stop";

    // A stop that holds when a cell is due lets it start no program.
    EraseFile(m_programs + "hang");
    const int runs = User_.Runs;
    Engine.PatchRuns.RunWholePatch();
    EXPECT_THAT(State.Status.State(), Holds("PATCH RUN STOPPED AT A_0"));
    EXPECT_EQ(User_.Runs, runs) << "no program should start once the stop is asked for";
}

} // namespace
} // namespace kv::test
