#include "tests/support/application/ApplicationTest.h"

#include "platform/ui/Theme.h"

namespace kv::test {

void ApplicationTest::Restart(const QString& file)
{
    App.reset();
    ApplyTheme();
    App = std::make_unique<Application>(BuildInstallation(), &User, &Speakers);
    // The sound system's plugins keep memory until the program ends, which the leak checker would report; the
    // windows' tests need a list of devices, not the machine's.
    App->Engine.Devices.DeviceNames = [] { return QStringList{"Test speakers"}; };
    ASSERT_TRUE(App->Start(Home, file)) << User.Shown.join('\n').toStdString();
    App->Launchfm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&App->Launchfm));
}

} // namespace kv::test
