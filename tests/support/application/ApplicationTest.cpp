#include "tests/support/application/ApplicationTest.h"

#include "platform/ui/Theme.h"

namespace kv::test {

void ApplicationTest::Restart(const QString& file)
{
    App.reset();
    ApplyTheme();
    App = std::make_unique<Application>(BuildInstallation(), &User, &Speakers);
    ASSERT_TRUE(App->Start(Home, file)) << User.Shown.join('\n').toStdString();
    App->Launchfm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&App->Launchfm));
}

} // namespace kv::test
