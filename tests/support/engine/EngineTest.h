#pragma once

#include "app/engine/Engine.h"
#include "tests/support/basics/Basics.h"
#include "tests/support/sound/FakeSpeakers.h"

/// For a test that makes the double fail or crash, which the real programs cannot be told to do.
#define KV_SKIP_ON_REAL_PROGRAMS()                                                                                     \
    if (OnRealPrograms())                                                                                              \
    GTEST_SKIP() << "it needs the test double"

namespace kv::test {

/// Which programs stand in for CDP.
enum class Cdp { Starter, Double };

/// A program folder with default settings. Its name is awkward on purpose: every script must cope with it.
class HomeTest : public testing::Test {
protected:
    explicit HomeTest(Cdp cdp);

    /// The command lines that the double has been given since the last call.
    QStringList TakeCommands() const;
    /// With KV_TEST_CDP naming a folder of the real CDP programs, the tests written for the double run against them,
    /// through stand-ins that log each command line as the double does. A test that makes the double fail or crash
    /// is skipped there.
    static bool OnRealPrograms();
    /// Makes the double fail, leaving an empty output, on the command lines that begin so.
    static void FailCommands(const QByteArray& beginning);
    /// Makes the double write a damaged output without a word, on the command lines that begin so.
    static void JunkCommands(const QByteArray& beginning);
    enum class Crash { MidOutput, AfterOutput };
    /// Makes the double crash on the command lines that begin so: half way through its output, or once it is whole.
    static void CrashCommands(const QByteArray& beginning, Crash when = Crash::MidOutput);

    ScratchFolder Scratch;
    const QString Home = Scratch.Folder("my sounds & 100% (é)");
    ScriptedDialogs User;
    FakeSpeakers Speakers;
};

class EngineTest : public HomeTest {
protected:
    explicit EngineTest(Cdp cdp = Cdp::Starter) : HomeTest(cdp) {}
    void SetUp() override { ASSERT_TRUE(Engine.StartUp(Home)) << User.Shown.join('\n').toStdString(); }

    kv::Engine Engine{User, BuildInstallation(), &Speakers};
    WorkspaceState& State = Engine.State;
};

} // namespace kv::test
