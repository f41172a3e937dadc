#include "platform/audio/OutputDevices.h"
#include "platform/audio/Player.h"
#include "platform/audio/PortAudioOutput.h"
#include "tests/support/basics/Basics.h"
#include "tests/support/sound/Sounds.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace kv::test {
namespace {

constexpr int kPatience = 60'000;
constexpr int kSinkRate = 48'000;

/// A PulseAudio server of the test's own as the only sound device, and a recording of all that it is given.
class NullSink : public testing::Test {
protected:
    void SetUp() override
    {
        const QString socket = Scratch.Path("socket");
        qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
        qputenv("ALSA_CONFIG_PATH", Scratch.Write("alsa.conf", "pcm.default { type pulse }\n").toUtf8());
        for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            qputenv(folder, Scratch.Path().toUtf8());

        m_server.start("pulseaudio",
                       {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm", "-L",
                        QString("module-null-sink sink_name=sink rate=%1").arg(kSinkRate), "-L",
                        "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        ASSERT_TRUE(m_server.waitForStarted(kPatience)) << "pulseaudio is not installed";
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, kPatience));

        // The sink has settled once it delivers.
        m_recorder.start("parec", {"--device=sink.monitor", "--format=float32ne", "--channels=1", "--latency-msec=50",
                                   QString("--rate=%1").arg(kSinkRate)});
        ASSERT_TRUE(m_recorder.waitForReadyRead(kPatience)) << m_recorder.readAllStandardError().toStdString();
    }

    void TearDown() override
    {
        for (QProcess* process : {&m_recorder, &m_server}) {
            process->kill();
            process->waitForFinished();
        }
    }

    std::vector<float> Recording()
    {
        m_recorded += m_recorder.readAllStandardOutput();
        std::vector<float> samples(size_t(m_recorded.size()) / sizeof(float));
        std::memcpy(samples.data(), m_recorded.constData(), samples.size() * sizeof(float));
        return samples;
    }

    ScratchFolder Scratch;

private:
    QProcess m_server;
    QProcess m_recorder;
    QByteArray m_recorded;
};

/// The places where the signal rises through `level`.
std::vector<size_t> Rises(std::span<const float> samples, float level)
{
    std::vector<size_t> rises;
    for (size_t index = 1; index < samples.size(); ++index) {
        if (samples[index - 1] < level && samples[index] >= level)
            rises.push_back(index);
    }
    return rises;
}

TEST_F(NullSink, ReceivesALoopAtItsPitchAndLength)
{
    // A loop of 0.25 s holds 110 cycles of 440 Hz, of which the first is loud. Around it lies another tone.
    constexpr int kRate = 44'100;
    constexpr Frames kStart = 4410;
    constexpr Frames kEnd = kStart + kRate / 4;
    const QString path =
        WriteSound(Scratch.Path("tone.wav"), {kRate, kRate, 2, Encoding::Bits24}, [](Frames frame, int) {
            const double hertz = frame >= kStart && frame < kEnd ? 440 : 1000;
            const double cycles = hertz * double(frame - kStart) / kRate;
            return (cycles >= 0 && cycles < 1 ? 0.9 : 0.3) * std::sin(2 * std::numbers::pi * cycles);
        });

    testing::internal::CaptureStderr();
    PortAudioOutput output;
    Player player(output);
    player.Load(path);
    player.SetCourse({.End = kEnd, .LoopStart = kStart});
    const bool playsOnMissingDevice = player.Start("7 No such card");
    const bool listed = OutputDeviceNames().contains("default");
    const bool plays = player.Start("default");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(playsOnMissingDevice);
    ASSERT_TRUE(listed && plays);

    // A busy machine may drop out now and then, so wait for a few rounds in a row that came through whole.
    constexpr size_t kLoopLength = kSinkRate / 4;
    constexpr size_t kRounds = 4;
    std::vector<float> rounds;
    const auto heardWhole = [&] {
        const std::vector<float> recording = Recording();
        const std::vector<size_t> marks = Rises(recording, 0.6f);
        for (size_t first = 0; first + kRounds < marks.size(); ++first) {
            if (marks[first + kRounds] - marks[first] == kRounds * kLoopLength)
                rounds.assign(&recording[marks[first]], &recording[marks[first + kRounds]]);
        }
        return !rounds.empty();
    };
    ASSERT_TRUE(QTest::qWaitFor(heardWhole, kPatience));
    EXPECT_EQ(Rises(rounds, 0).size(), 440u) << "cycles in one second";

    player.SetCourse({.End = kEnd});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.IsPlaying(); }, kPatience));
    EXPECT_EQ(player.Position(), kEnd);
}

} // namespace
} // namespace kv::test
