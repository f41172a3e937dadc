/*
 * Runs two engines side by side in one thread and checks that neither takes in the sound facts or
 * the channel counts of the other. While the first engine waits for a program, the event loop
 * turns, a timer fires, and one queued job of the second engine runs from start to end inside that
 * wait. The jobs therefore have to be queued before the first engine starts its own work. The
 * first engine handles mono sounds and the second stereo ones, so a mixed-up answer shows as a
 * wrong count.
 */
#include "RunTest.h"

#include <QDir>
#include <QTimer>

#include <functional>

namespace kv::test {
namespace {

/// A second instance on the same program folder, whose work happens while the first one waits for a program: the
/// first one's `sndinfo len` takes a while, so each of its queries holds a whole query or run of the second.
class TwoInstances : public RunTest {
protected:
    TwoInstances() : RunTest(Cdp::Starter) {}

    void SetUp() override
    {
        RunTest::SetUp();
        ASSERT_TRUE(Other.StartUp(Home)) << User.Shown.join('\n').toStdString();
        // Set after Other has started and only in the state of the first engine, so the second one
        // does not get the slow programs.
        State.Folders.CDPDir = SlowPrograms(State.Folders.CDPDir);
        // A zero interval fires whenever the event loop has nothing else to handle.
        m_interleave.setInterval(0);
        QObject::connect(&m_interleave, &QTimer::timeout, [this] {
            // A job of the second engine waits for programs too, and the timer fires again in that
            // wait. Without the flag the next job would start inside the one still running.
            if (m_nested || m_otherWork.empty())
                return;
            m_nested = true;
            std::function<void()> work = std::move(m_otherWork.front());
            m_otherWork.erase(m_otherWork.begin());
            work();
            m_nested = false;
        });
        m_interleave.start();
    }

    /// The same programs, with a pause before `sndinfo len` answers.
    QString SlowPrograms(const QString& programs)
    {
        const QString slow = Scratch.Folder("slow programs");
        for (const QFileInfo& entry : QDir(programs).entryInfoList(QDir::Files))
            QFile::link(entry.absoluteFilePath(), slow + entry.fileName());
        // The entry is a link by now. Writing without erasing it first would go through the link
        // and replace the real sndinfo.
        EraseFile(slow + "sndinfo");
        // Only the len query pauses; exec then hands all arguments on unchanged, so the answers
        // stay the real ones.
        EXPECT_TRUE(WriteBytes(slow + "sndinfo", "#!/bin/sh\n[ \"$1\" = len ] && sleep 0.04\nexec '" +
                                                     (programs + "sndinfo").toUtf8() + "' \"$@\"\n"));
        QFile::setPermissions(slow + "sndinfo", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return slow;
    }

    QString Sound(const QString& name, int channels)
    {
        return WriteSound(Scratch.Path(name), {441, kRate, channels, Encoding::Bits16}, Chirp);
    }

    kv::Engine Other{User, BuildInstallation(), &Speakers};
    std::vector<std::function<void()>> m_otherWork;
    bool m_nested = false;
    // Declared last and so destroyed first: it cannot fire once the queue or the second engine is
    // gone.
    QTimer m_interleave;
};

TEST_F(TwoInstances, NeitherReadsTheAnswersOfTheOther)
{
    constexpr int kQueries = 300;
    int otherWrong = 0;
    int otherDone = 0;
    for (int query = 0; query < kQueries; ++query) {
        // The number is captured by value, since the loop has moved on by the time the job runs.
        m_otherWork.push_back([&, query] {
            const SoundFileInfo info = Other.InfoFm.QuerySoundFileInfo(Sound("b" + QString::number(query) + ".wav", 2));
            otherWrong += info.Channels != 2;
            ++otherDone;
        });
    }
    int wrong = 0;
    for (int query = 0; query < kQueries; ++query)
        wrong += Engine.InfoFm.QuerySoundFileInfo(Sound("a" + QString::number(query) + ".wav", 1)).Channels != 1;

    // Each job needs a wait of the first engine to run in, so a smaller count means that the two
    // did not overlap and the test proved nothing.
    EXPECT_EQ(otherDone, kQueries) << "the queries did not overlap";
    EXPECT_EQ(std::pair(wrong, otherWrong), std::pair(0, 0));
}

TEST_F(TwoInstances, EachRecordsTheChannelsOfItsOwnRuns)
{
    constexpr int kRows = 4;
    constexpr int kRunsPerRow = 10;
    const auto runRow = [this](kv::Engine& engine, int row, int channels) {
        engine.Navigator.SelectGridCell({row, 0});
        EXPECT_TRUE(engine.Loader.LoadFile(LoadKind::RowSource,
                                           Sound(QString("row %1 of %2.wav").arg(row).arg(channels), channels)));
        // The source stands in column 0 and each run fills the next column, so ten runs reach
        // columns 1 to 10, which are read back below.
        for (int run = 0; run < kRunsPerRow; ++run)
            EXPECT_TRUE(engine.Direct.RunProcessDirect(process::Reverse));
    };
    for (int row = 1; row <= kRows; ++row)
        m_otherWork.push_back([&, row] { runRow(Other, row, 2); });
    for (int row = 1; row <= kRows; ++row)
        runRow(Engine, row, 1);
    while (!m_otherWork.empty())
        m_otherWork.front()(), m_otherWork.erase(m_otherWork.begin());

    QStringList wrong;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kRunsPerRow; ++column) {
            if (Grid.Cell({row, column}).ChannelCount() != 1)
                wrong << "first " + CellName({row, column}) + ": " + Grid.Cell({row, column}).Channels;
            if (Other.Grid.Cell({row, column}).ChannelCount() != 2)
                wrong << "second " + CellName({row, column}) + ": " + Other.Grid.Cell({row, column}).Channels;
        }
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
}

} // namespace
} // namespace kv::test
