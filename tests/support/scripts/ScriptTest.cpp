/*
 * Runs batch scripts through the engine's writer and runner and checks what they print and leave
 * behind. Run has the writer build a cell script from a request, while RunLines wraps plain lines;
 * both end in RunCleanly, which judges the printed report. Sounds are made in the temporary
 * folder, where the scripts run, so requests can name them without a path.
 */
#include "tests/support/scripts/ScriptTest.h"

#include "platform/audio/SoundFile.h"
#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/processes/ProcessFileTypes.h"

#include <QRegularExpression>

#include <cmath>

namespace kv::test {
namespace {

SoundFormat FormatOf(const QString& path)
{
    // A file that does not open yields a default format instead of a failure. Its rate is 1, so
    // that a length can still be divided by it.
    const auto sound = SoundFile::Open(path);
    return sound ? sound->Format() : SoundFormat{.SampleRate = 1};
}

} // namespace

void ScriptTest::RunLines(const QStringList& lines)
{
    // A failed assertion leaves only this method, not the test that called it, but it does keep
    // the script from being run.
    ASSERT_TRUE(Engine.Writer.WriteConversionScript(lines));
    RunCleanly(kConversionScript);
}

void ScriptTest::MakeSound(const QString& name, int channels)
{
    // A ramp, whose harmonics let a pitch be found in it.
    RunLines({"synth wave 4 " + name + " 44100 " + QString::number(channels) + " 1 220 -a0.5"});
}

void ScriptTest::MakePlucks(const QString& name, int channels)
{
    constexpr int kRate = 44100;
    // As many frames as the rate make one second: 44100 frames hold four notes of 11025 each. No
    // program is run for this.
    WriteSound(Temp(name), {kRate, kRate, channels, Encoding::Bits16}, Plucks(kRate));
}

ScriptRequest ScriptTest::RequestFor(int process, const QString& program, const QString& params, int channels, int mode)
{
    // With two input channels the output has 2 if its kind is AsInput, and 1 for any other kind.
    const ProcessFileTypes types = GetProcessFileTypes(process, mode);
    return {.Request = {.CellName = "A_0",
                        .ProgId = process,
                        .Mode = mode,
                        .CommandCount = 1,
                        .Program = program,
                        .Params = params,
                        .InChannels = channels,
                        .OutChannels = types.Channels == ChannelKind::AsInput ? channels : 1},
            .InFileKind = types.InType,
            .OutFileKind = types.OutType};
}

ScriptResult ScriptTest::Run(const ScriptRequest& request)
{
    const std::optional<ScriptResult> result = Engine.Writer.BuildCellScript(request);
    // The failure is recorded and the test goes on with an empty result, so a caller must not
    // count on an output name.
    if (!result) {
        ADD_FAILURE() << "refused: " << User.Shown.join('\n').toStdString();
        return {};
    }
    RunCleanly(kRunScript);
    // A request that is not recorded in the patch, or a result that names no output, is held only
    // to the printed report.
    if (request.RecordInPatch && !result->OutFile.isEmpty()) {
        EXPECT_GT(FileSize(result->OutFile), 0) << result->OutFile.toStdString();
    }
    return *result;
}

QMap<QString, QByteArray> ScriptTest::Files() const
{
    QMap<QString, QByteArray> files;
    for (const QString& name : FileNamesIn(Temp())) {
        // An unreadable file appears with empty contents, just as an empty one does.
        if (!name.endsWith(".bat"))
            files[name] = ReadBytes(Temp(name)).value_or(QByteArray());
    }
    return files;
}

int ScriptTest::ChannelsOf(const QString& name) const
{
    return FormatOf(Temp(name)).Channels;
}

double ScriptTest::LengthOf(const QString& name) const
{
    return FormatOf(Temp(name)).Seconds();
}

// The interpreter complains about a missing or existing file without the word ERROR.
void ScriptTest::RunCleanly(const QString& script)
{
    // The middle part matches both "not found" and "cannot find", in upper or lower case.
    static const QRegularExpression kComplaint("error|not f[io]u?nd|exists", QRegularExpression::CaseInsensitiveOption);
    const RunReport report = Engine.Runner.RunHidden(Temp(), script);
    EXPECT_THAT(report.Lines.filter(kComplaint), testing::IsEmpty());
    // Without this line a script that stopped early and silently would pass.
    EXPECT_THAT(report.Lines, testing::Contains(Holds("CDP FINISHED")));
}

} // namespace kv::test
