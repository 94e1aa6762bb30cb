// Installed packs that are damaged, or that an update of the game has overtaken.
#include "foundation/packs.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "foundation/stored.h"
#include "host/pack_files.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "support/archive.h"

using namespace engine;
using playtest::play;

namespace {

// Works on the files that a launched game has unpacked into the profile of its session, which each
// test then damages or replaces.
class InstalledPack : public testing::Test {
protected:
    // As at the next start of the game.
    InstalledPack() {
        play("launch\n reach 3 1");
        // Clears the mark that restaurant 3's pack is loaded, so the next use has to go through
        // its files again.
        saveBool("ResLoaded_3", false);
    }

    std::string inProfile(const char* file) { return files::writablePath() + file; }

    playtest::Session session;
};

TEST_F(InstalledPack, DamageIsToldAndADownloadMendsIt) {
    const std::string page = inProfile("Z2Truck3_1.pvr.ccz");
    const std::string whole = files::read(page).value();
    std::string garbled = whole;
    // Flips one bit and keeps the length, so the damage cannot be noticed by the file's size.
    garbled[whole.size() / 2] ^= 1;
    files::write(page, garbled);

    play("map 3\n wait 3\n level 1\n wait 1");
    EXPECT_THAT(playtest::texts(), testing::Contains(testing::HasSubstr("damaged")));
    play("press OK\n wait 1\n level 1\n press Download This Truck\n press Yes\n wait 3\n level 1\n wait 1");
    EXPECT_THAT(playtest::screens(), testing::Contains("LevelStart"));
    // Compared with == inside EXPECT_TRUE, so that a failure does not print the whole binary page.
    EXPECT_TRUE(files::read(page) == whole);
}

TEST_F(InstalledPack, AnEarlierEditionIsReplacedWithoutAWord) {
    const std::string current = files::read(inProfile("Z2Truck3_1.plist")).value();
    const TempFolder earlierGame;
    files::makeFolders(earlierGame / "packs");
    writeArchive(earlierGame / "packs/N2KQ2Truck3.zip", {"Z2Truck3_1.plist"});
    // Only the earlier game's folder is searched while its pack is unpacked, so the current one
    // cannot be taken instead. The usual path has to be back before the pack is loaded.
    files::setSearchPaths({earlierGame.path()});
    ASSERT_TRUE(host::unpackPack("N2KQ2Truck3.zip"));
    files::setSearchPaths({files::resourceRoot()});

    EXPECT_TRUE(loadTruckResource(3));
    EXPECT_TRUE(files::read(inProfile("Z2Truck3_1.plist")) == current);
    EXPECT_THAT(playtest::texts(), testing::Not(testing::Contains(testing::HasSubstr("damaged"))));
}

TEST(GameFiles, ACutCommonSheetIsToldOnce) {
    const TempFolder damaged;
    for (const char* sheet : {"Common_UI-1.plist", "Common_UI-2.plist"}) {
        files::write(damaged / sheet, files::read(sheet).value().substr(0, 900));
    }
    // The damaged folder comes first, so its two cut sheets hide the whole ones, while all other
    // files are still found. Two sheets are damaged, yet exactly one message is expected.
    files::setSearchPaths({damaged.path(), files::resourceRoot()});
    playtest::Session session;
    EXPECT_THAT(play("launch\n messages"), testing::ElementsAre(testing::HasSubstr("damaged")));
}

}  // namespace
