// Installed packs that are damaged, or that an update of the game has overtaken.
#include "state/packs.h"

#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>

#include "engine/gfx/frame_cache.h"
#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "engine/io/store_file.h"
#include "engine/io/temp_folder.h"
#include "engine/io/zip.h"
#include "playtest/damage/hostile_files.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "state/pack_files.h"
#include "state/progress.h"
#include "state/stored.h"
#include "support/archive.h"
#include "support/few_descriptors.h"
#include "support/stuck_pipe.h"

using namespace engine;
using playtest::play;

namespace {

class InstalledPack : public testing::Test {
protected:
    // As at the next start of the game.
    InstalledPack() {
        play("launch\n reach 3 1");
        saveBool("ResLoaded_3", false);
    }

    static std::string installed(const std::string& file) { return packFolder("N2KQ2Truck3.zip") + file; }
    static std::string inProfile(const std::string& file) { return files::writablePath() + file; }

    // The installed pack as an archive, with one of its files changed.
    std::string archiveWith(const std::string& name, const std::string& bytes) const {
        ArchiveFiles contents;
        for (const std::string& file : files::list(installed(""))) {
            if (file != "edition.receipt") {
                contents.emplace_back(file, file == name ? bytes : files::read(installed(file)).value());
            }
        }
        return writeArchive(elsewhere / "N2KQ2Truck3.zip", contents);
    }

    static std::string hugeClaim(const std::string& picture) {
        return playtest::claimingSide(files::read(installed(picture)).value(), kMaxImageSide);
    }

    playtest::Session session;
    const TempFolder elsewhere;
};

TEST_F(InstalledPack, DamageIsToldAndADownloadMendsIt) {
    const std::string page = installed("Z2Truck3_1.pvr.ccz");
    const std::string whole = files::read(page).value();
    std::string garbled = whole;
    garbled[whole.size() / 2] ^= 1;
    files::write(page, garbled);

    play("map 3\n wait 3\n level 1\n wait 1");
    EXPECT_THAT(playtest::texts(), testing::Contains(testing::HasSubstr("damaged")));
    play("press OK\n wait 1\n level 1\n press Download This Truck\n press Yes\n wait 3\n level 1\n wait 1");
    EXPECT_THAT(playtest::screens(), testing::Contains("LevelStart"));
    EXPECT_TRUE(files::read(page) == whole);
}

// The pack's folder is a link to a folder of the player's own: the damaged pack goes, and the player's file stays.
TEST_F(InstalledPack, ADamagedPackBehindALinkTakesNothingWithIt) {
    const TempFolder elsewhere;
    const std::string folder = packFolder("N2KQ2Truck3.zip");
    for (const std::string& name : files::list(folder))
        files::write(elsewhere / name, files::read(folder + name).value());
    files::write(elsewhere / "mine.txt", "the player's own");
    files::write(elsewhere / "Z2Truck3_1.pvr.ccz", "garbled");
    ASSERT_TRUE(files::remove(folder));
    std::filesystem::create_symlink(elsewhere.path(), folder.substr(0, folder.size() - 1));

    play("map 3\n wait 3\n level 1\n wait 1");
    EXPECT_THAT(playtest::texts(), testing::Contains(testing::HasSubstr("damaged")));
    play("press OK\n wait 1\n level 1\n press Download This Truck\n press Yes\n wait 3\n level 1\n wait 1");
    EXPECT_THAT(playtest::screens(), testing::Contains("LevelStart"));
    EXPECT_EQ(files::read(elsewhere / "mine.txt"), "the player's own");
    EXPECT_EQ(files::read(elsewhere / "Z2Truck3_1.pvr.ccz"), "garbled");
}

// The files of a pack are compared with its edition as its kitchen opens: a pipe in the place of its backdrop held the
// game there for good. It is a file missing from the pack, which a download mends.
TEST_F(InstalledPack, APipeInPlaceOfAPictureIsDamageThatHoldsNothingUp) {
    const std::string picture = installed("T1CakeBG.png");
    const std::string whole = files::read(picture).value();
    files::remove(picture);
    const StuckPipe pipe(picture);
    play("map 3\n wait 3\n level 1\n wait 1");
    EXPECT_THAT(playtest::texts(), testing::Contains(testing::HasSubstr("damaged")));
    play("press OK\n wait 1\n level 1\n press Download This Truck\n press Yes\n wait 3\n level 1\n wait 1");
    EXPECT_THAT(playtest::screens(), testing::Contains("LevelStart"));
    EXPECT_EQ(files::read(picture), whole);
    EXPECT_FALSE(pipe.wasWaitedOn());
}

TEST_F(InstalledPack, AnEarlierEditionIsReplacedWithoutAWord) {
    const std::string current = files::read(installed("Z2Truck3_1.plist")).value();
    const TempFolder earlierGame;
    files::makeFolders(earlierGame / "packs");
    writeArchive(earlierGame / "packs/N2KQ2Truck3.zip", {"Z2Truck3_1.plist"});
    files::setSearchPaths({earlierGame.path()});
    ASSERT_TRUE(unpackPack("N2KQ2Truck3.zip"));
    files::setSearchPaths({files::resourceRoot()});

    EXPECT_TRUE(loadTruckResource(3));
    EXPECT_TRUE(files::read(installed("Z2Truck3_1.plist")) == current);
    EXPECT_THAT(playtest::texts(), testing::Not(testing::Contains(testing::HasSubstr("damaged"))));
}

TEST_F(InstalledPack, OneUnpackedIntoTheProfileItselfMovesIntoItsFolder) {
    const std::vector<std::string> packed = files::list(installed(""));
    for (const std::string& name : packed) {
        if (name != "edition.receipt") files::write(inProfile(name), files::read(installed(name)).value());
    }
    files::write(inProfile("N2KQ2Truck3.zip.receipt"), files::read(installed("edition.receipt")).value());
    files::write(inProfile("Z2Truck3_1.plist"), "changed since, so kept");
    removePack("N2KQ2Truck3.zip");

    EXPECT_TRUE(loadTruckResource(3));
    EXPECT_EQ(files::list(installed("")), packed);
    for (const std::string& name : packed) {
        EXPECT_EQ(files::exists(inProfile(name)), name == "Z2Truck3_1.plist") << name;
    }
    EXPECT_FALSE(files::exists(inProfile("N2KQ2Truck3.zip.receipt")));
}

TEST_F(InstalledPack, APackThatHoldsASaveCannotReplaceThePlayersOwn) {
    const TempFolder elsewhere;
    ASSERT_TRUE(store_file::writeWhole(elsewhere / "progress.db", {{"HsetTruckStatus_2", std::int64_t{0}}}));
    const std::string planted = files::read(elsewhere / "progress.db").value();
    const std::string sheet = files::read(installed("Z2Truck3_1.plist")).value();
    writeArchive(elsewhere / "pack.zip", {{"Z2Truck3_1.plist", "another sheet"}, {"progress.db", planted}});
    const auto keys = store().keys().size();

    play("host pack 3 " + elsewhere / "pack.zip" + "\n wait 2");
    EXPECT_THAT(playtest::texts(), testing::Contains(testing::HasSubstr("could not be installed")));
    EXPECT_EQ(files::read(installed("Z2Truck3_1.plist")), sheet);
    const std::string save = files::writablePath() + "progress.db";
    session.end();
    const auto saved = store_file::read(save);
    EXPECT_EQ(saved.state, store_file::State::Good);
    EXPECT_GE(saved.values.size(), keys);
    EXPECT_EQ(saved.values.at("HsetTruckStatus_2"), StoreValue(std::int64_t{kTruckOpen}));
}

// A background and a page of 8,192 by 8,192 pixels fit in a pack of a few hundred kilobytes.
TEST_F(InstalledPack, APictureLargerThanAnyOfTheGameIsRefusedBeforeItIsDecoded) {
    for (const char* picture : {"T1CakeBG.png", "Z2Truck3_1.pvr.ccz"}) {
        SCOPED_TRACE(picture);
        const std::string kept = files::read(installed(picture)).value();
        play("host pack 3 " + archiveWith(picture, hugeClaim(picture)) + "\n wait 2");
        EXPECT_THAT(playtest::texts(), testing::Contains(testing::HasSubstr("could not be installed")));
        play("press OK");
        EXPECT_EQ(files::read(installed(picture)), kept);
    }

    // As a game that did not look inside installed it, from an archive that is still served.
    const std::string archive = archiveWith("T1CakeBG.png", hugeClaim("T1CakeBG.png"));
    files::setSearchPaths({elsewhere.path(), files::resourceRoot()});
    files::makeFolders(elsewhere / "packs");
    files::write(elsewhere / "packs/N2KQ2Truck3.zip", files::read(archive).value());
    ASSERT_TRUE(
        unzip(archive, installed(""), {.admits = [](std::string_view) { return true; }, .largestContents = 1 << 30}));
    files::write(installed("edition.receipt"), archiveEdition(archive));
    play("map 3\n wait 3\n level 1\n wait 1");
    EXPECT_THAT(playtest::texts(), testing::Contains(testing::HasSubstr("damaged")));
    EXPECT_FALSE(files::exists(installed("T1CakeBG.png")));
}

// Each scan is a pass over the whole picture: a backdrop of thousands held the game for minutes as its kitchen opened.
TEST_F(InstalledPack, ABackdropOfEndlessScansIsDamagedBeforeItHoldsUpTheGame) {
    const auto progressive = Image::decode(playtest::repeatedScans(64, 0));
    ASSERT_TRUE(progressive);
    EXPECT_EQ(progressive->size(), (PixelSize{64, 64}));

    play("host pack 3 " + archiveWith("T1CakeBG.png", playtest::repeatedScans(2048, 5'000)) + "\n wait 2");
    // It is left out, as any picture that cannot be read.
    const std::clock_t started = std::clock();
    play("kitchen 3 1 1\n shot " + elsewhere / "kitchen.png");
    EXPECT_LT(std::clock() - started, 5 * CLOCKS_PER_SEC) << "reading the backdrop takes over 20 s of one core";
    EXPECT_THAT(playtest::screens(), testing::Contains("T3_Cake"));
}

TEST_F(InstalledPack, ASheetNestedDeeperThanAnyIsADamagedPack) {
    const std::string sheet = files::read(installed("Z2Truck3_1.plist")).value();
    play("host pack 3 " + archiveWith("Z2Truck3_1.plist", playtest::nestedDeep(sheet, 30'000)) + "\n wait 2");
    // The sheet is read again at the next start.
    removeSheet(installed("Z2Truck3_1.plist"));
    play("map 3\n wait 3\n level 1\n wait 1");
    EXPECT_THAT(playtest::texts(), testing::Contains(testing::HasSubstr("damaged")));
    play("press OK\n wait 1\n level 1");
    EXPECT_THAT(playtest::texts(), testing::Contains(testing::HasSubstr("Download")));
}

// However few descriptors are left as its kitchen opens, a sound pack is never taken for damaged: it stays installed as
// it is, the player is told that it cannot be read now, and it loads at the next asking once they are back.
TEST_F(InstalledPack, AShortageOfDescriptorsNeverTakesAPackForDamaged) {
    constexpr int kMost = 12;
    const std::vector<std::string> packed = files::list(installed(""));
    const std::string page = files::read(installed("Z2Truck3_1.pvr.ccz")).value();
    int unreadable = 0;
    for (int free = 0; free <= kMost; ++free) {
        SCOPED_TRACE(testing::Message() << free << " free");
        removeSheet(installed("Z2Truck3_1.plist"));
        saveBool("ResLoaded_3", false);
        bool loaded = false;
        {
            const FewDescriptors few(free);
            loaded = loadTruckResource(3);
        }
        play("wait 1");
        EXPECT_THAT(playtest::texts(), testing::Not(testing::Contains(testing::HasSubstr("damaged"))));
        EXPECT_TRUE(store().getBool(getDownloadFileName(3)));
        EXPECT_EQ(files::list(installed("")), packed);
        EXPECT_EQ(files::read(installed("Z2Truck3_1.pvr.ccz")), page);
        if (!loaded) {
            ++unreadable;
            EXPECT_THAT(playtest::texts(), testing::Contains(testing::HasSubstr("cannot be read right now")));
            play("press OK");
        }
    }
    EXPECT_GT(unreadable, 0);
    removeSheet(installed("Z2Truck3_1.plist"));
    saveBool("ResLoaded_3", false);
    EXPECT_TRUE(loadTruckResource(3));
}

TEST(GameFiles, ACutCommonSheetIsToldOnce) {
    const TempFolder damaged;
    for (const char* sheet : {"Common_UI-1.plist", "Common_UI-2.plist"}) {
        files::write(damaged / sheet, files::read(sheet).value().substr(0, 900));
    }
    files::setSearchPaths({damaged.path(), files::resourceRoot()});
    playtest::Session session;
    EXPECT_THAT(play("launch\n messages"),
                testing::ElementsAre(testing::StartsWith("title: "), testing::HasSubstr("damaged")));
}

// A sheet of the game's own that cannot be read for want of descriptors is not damaged, and the player is not told to
// install the game again.
TEST(GameFiles, ACommonSheetThatCannotBeReadNowIsNotToldAsDamaged) {
    playtest::Session session;
    play("launch");
    removeSheet("Common_UI-1.plist");
    {
        const FewDescriptors none(0);
        addGameSheet("Common_UI-1.plist");
    }
    EXPECT_THAT(play("messages"),
                testing::ElementsAre(testing::StartsWith("title: "), testing::HasSubstr("cannot be read right now")));
    EXPECT_TRUE(addSheet("Common_UI-1.plist"));
}

}  // namespace
