#include "platform/audio/OutputDevices.h"
#include "platform/audio/Player.h"
#include "platform/audio/PortAudioOutput.h"
#include "tests/support/basics/Basics.h"
#include "tests/support/sound/Sounds.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace kv::test {
namespace {

constexpr int kPatience = 60'000;
constexpr int kSinkRate = 48'000;
/// A sink that has only just started may still drop what it is given.
constexpr int kSettleSeconds = 2;

/// Runs a program of the system with its output going to `output`, or nowhere. It is started without forking this
/// process, so that ThreadSanitizer keeps track of this process's own threads afterwards, and it ends with this
/// process, so that a test that dies leaves nothing running that holds on to its output.
pid_t Spawn(const QStringList& command, const QString& output = "/dev/null")
{
    if (QStandardPaths::findExecutable(command.first()).isEmpty())
        return 0;
    std::vector<QByteArray> words{"setpriv", "--pdeathsig", "KILL"};
    for (const QString& word : command)
        words.push_back(word.toLocal8Bit());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (QByteArray& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, output.toLocal8Bit().constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&redirection, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    const int failed = posix_spawnp(&process, arguments[0], &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    return failed ? 0 : process;
}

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

        m_server = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                          "--disable-shm", "-L", QString("module-null-sink sink_name=sink rate=%1").arg(kSinkRate),
                          "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        ASSERT_NE(m_server, 0) << "pulseaudio is not installed";
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, kPatience));

        m_recording.setFileName(Scratch.Path("recording.raw"));
        m_recorder = Spawn({"parec", "--device=sink.monitor", "--format=float32ne", "--channels=1", "--latency-msec=50",
                            QString("--rate=%1").arg(kSinkRate)},
                           m_recording.fileName());
        ASSERT_NE(m_recorder, 0) << "parec is not installed";
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_recording.open(QIODevice::ReadOnly); }, kPatience));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Recording().size() >= qsizetype{kSettleSeconds} * kSinkRate; }, kPatience))
            << "the sink does not deliver";
    }

    void TearDown() override
    {
        for (const pid_t process : {m_recorder, m_server}) {
            if (process != 0) {
                kill(process, SIGTERM);
                waitpid(process, nullptr, 0);
            }
        }
    }

    std::vector<float> Recording()
    {
        m_recorded += m_recording.readAll();
        std::vector<float> samples(size_t(m_recorded.size()) / sizeof(float));
        std::memcpy(samples.data(), m_recorded.constData(), samples.size() * sizeof(float));
        return samples;
    }

    ScratchFolder Scratch;

private:
    pid_t m_server = 0;
    pid_t m_recorder = 0;
    QFile m_recording;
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
