#include "runengine/tools/OutsideTools.h"

#include "platform/files/TextFile.h"
#include "tests/support/engine/EngineTest.h"

namespace kv::test {
namespace {

using OutsideToolsTest = EngineTest;

TEST_F(OutsideToolsTest, AFavouriteThatIsGoneIsLookedUpAgainThenReported)
{
    const QString file = Scratch.Path("Favorites.txt");
    ASSERT_TRUE(WriteLines(file, {"KELVARINOTE FAVOURITE PROGRAMS LIST", "Editor", "/gone/editor", "Odd"}));
    State.Settings.FavouritesFile = file;
    Engine.Tools.LoadFavourites();
    EXPECT_EQ(Engine.Tools.Favourite.Titles, QStringList{"Editor"});

    Engine.Tools.RunFavourite(1);
    EXPECT_EQ(User.Shown, QStringList{"Sorry! Program /gone/editor does not exist"});

    // Without a viewer of its own or CDP's, and with no sound to open, the editor command says nothing.
    User.Shown.clear();
    Engine.Tools.OpenSoundfileViewer();
    EXPECT_THAT(User.Shown, testing::IsEmpty());
}

} // namespace
} // namespace kv::test
