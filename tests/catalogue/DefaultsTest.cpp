#include "platform/files/TextFile.h"
#include "processform/description/DescriptionReader.h"
#include "processform/validation/Validation.h"
#include "tests/support/page/PageTest.h"

#include <gmock/gmock.h>

namespace kv {
namespace {

class Defaults : public test::PageTest {
protected:
    Defaults()
    {
        Folders.HomeDir = test::BuildInstallation().ShippedDataDir();
        Folders.BatDir = Folders.HomeDir + "BAT/";
        Setup.Infile2 = "~B_0.wav";
    }

    QList<int> ProcessesWithPages() const
    {
        QList<int> numbers;
        for (const QString& line : LinesOf(Folders.BatDir + "CmdData.txt") + LinesOf(Folders.BatDir + "CmdData2.txt")) {
            if (line.startsWith('['))
                numbers << line.mid(1).section(']', 0, 0).toInt();
        }
        return numbers;
    }

    /// What the page has to say against the defaults of each mode, or of one, optional parameters included.
    QStringList Objections(int process, int onlyMode = 0)
    {
        QStringList objections;
        Setup.ProcessNo = process;
        Form.PrepareForProcess(Setup);
        Page.Quietly([&] {
            for (int param = 1; param <= Page.Description().ParamCount(); ++param)
                Page.SetParamOn(param, true);
        });
        if (Page.Description().ModeCount() == 0)
            objections << "no page";
        for (int mode = 1; mode <= Page.Description().ModeCount(); ++mode) {
            if (onlyMode != 0 && mode != onlyMode)
                continue;
            User.Shown.clear();
            if (Page.SwitchMode(mode) && !NeedsTheUser(process, mode) && !ValidateParams(Page))
                objections << QString("mode %1: ").arg(mode) + User.Shown.join(" / ");
        }
        Form.Cancel();
        return objections;
    }

    /// Modes whose rules contradict those of another mode of the same page, or ask for another input.
    static bool NeedsTheUser(int process, int mode)
    {
        const QList<std::pair<int, int>> modes = {
            {12, 5},   // A negative interval, where mode 4 wants a positive one.
            {2017, 2}, // More than the one channel of the input here.
            {2159, 4}, // The same: it exchanges two channels.
        };
        return modes.contains({process, mode});
    }
};

TEST_F(Defaults, PassThePagesChecksOnShortAndLongSounds)
{
    const QList<int> processes = ProcessesWithPages();
    ASSERT_FALSE(processes.isEmpty());
    for (const int seconds : {2, 10}) {
        Setup.InfileLength = Setup.Infile2Length = QString::number(seconds);
        Setup.Analysis = {"3", 1024, 128, 44100, seconds * 344};
        for (const int process : processes)
            EXPECT_THAT(Objections(process), testing::IsEmpty()) << "process " << process << ", " << seconds << " s";
    }
}

TEST_F(Defaults, OfSampleCountsFitASecondOfSound)
{
    Setup.InfileLength = Setup.Infile2Length = "1";
    Setup.Analysis = {"3", 1024, 128, 44100, 344};
    const QList<std::pair<int, int>> modes = {{206, 2}, {206, 3}, {207, 2}, {207, 3},
                                              {208, 2}, {209, 2}, {209, 3}, {228, 2}};
    for (const auto& [process, mode] : modes)
        EXPECT_THAT(Objections(process, mode), testing::IsEmpty()) << "process " << process << " mode " << mode;
}

} // namespace
} // namespace kv
