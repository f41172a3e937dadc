#include "tests/support/engine/EngineTest.h"

#include "workspace/settings/QuietSetup.h"

namespace kv::test {

HomeTest::HomeTest(Cdp cdp)
{
    const Installation build = BuildInstallation();
    EXPECT_TRUE(
        WriteSelfContainedSettings(Home, cdp == Cdp::Starter ? build.StarterDir() : build.Prefix + "tests/cdp/"));
}

} // namespace kv::test
