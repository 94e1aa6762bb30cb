/*
 * These tests drive the downloading of truck packs, the keeping of player photos, the version
 * check and the opening of links through the running game, and judge them by the texts shown, the
 * files left behind and the state reported. A shared fixture puts a temporary folder ahead of the
 * game's resources, so a pack or settings file written there is found first. Downloads and photo
 * fetches move on as the tests run frames or seconds, so each check on a finished result follows
 * such a wait. Photos are served from a loopback site whose responses the tests spell out in full.
 */
#include <chrono>
#include <filesystem>

#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "engine/platform/system.h"
#include "online/download_state.h"
#include "online/links.h"
#include "online/online_test.h"
#include "online/popups/download_popups.h"
#include "online/profile_pictures.h"
#include "state/pack_files.h"
#include "state/packs.h"
#include "support/archive.h"
#include "support/full_disk.h"
#include "support/loopback_site.h"

using namespace engine;

namespace {

class Host : public OnlineTest {
protected:
    // Files put here stand in front of the game's own.
    Host() {
        files::makeFolders(beside / "packs");
        files::setSearchPaths({beside.path(), files::resourceRoot()});
    }

    // Returns as soon as the download is confirmed, so callers can look at it midway or cancel it,
    // and must run time themselves to see it end.
    void downloadThird() {
        offerDownload(screen, 3);
        settle();
        playtest::press("Download This Truck");
        playtest::press("Yes");
    }

    static std::string installed(const std::string& name) { return packFolder("N2KQ2Truck3.zip") + name; }

    // Must stay declared before archive, whose initializer reads it; members are initialized in
    // order of declaration.
    TempFolder beside;
    const std::string archive = beside / "packs/N2KQ2Truck3.zip";
};

TEST_F(Host, ABadPackIsRefusedWholeAndCanBeTriedAgain) {
    // The good entry comes first, so a pack unpacked entry by entry would already have left
    // kitchen.png behind when the bad path turns up.
    writeArchive(archive, {"kitchen.png", "../outside.png"});
    downloadThird();
    runSeconds(2);
    EXPECT_THAT(playtest::texts(), shows("could not be installed"));
    EXPECT_FALSE(isTruckDownloaded(3) || files::exists(installed("kitchen.png")));
    playtest::press("OK");

    writeArchive(archive, {"kitchen.png"});
    downloadThird();
    // Read before any more time is run, while the download is still under way; a finished one
    // would fail the upper bound.
    EXPECT_THAT(DW_Percentage, testing::AllOf(testing::Gt(0), testing::Lt(100)));
    runSeconds(2);
    EXPECT_TRUE(isTruckDownloaded(3) && files::exists(installed("kitchen.png")));
    EXPECT_EQ(screen->childCount(), 0);
}

// A full disk was told as a pack that could not be installed, and logged as a damaged file of it: a page longer than
// one read stopped short.
TEST_F(Host, AFullDiskIsToldAsSuchAndLeavesNothingHalfInstalled) {
    // The first entry holds 300 << 10 = 307200 bytes.
    writeArchive(archive, {{"Z2Truck3_1.pvr.ccz", std::string(300 << 10, 'p')}, {"kitchen.png", "picture"}});
    {
        // Lives only to the closing brace, so the second attempt below runs after it is gone.
        const FullDisk full;
        downloadThird();
        runSeconds(2);
    }
    EXPECT_THAT(playtest::texts(), shows("not enough room on the disk"));
    EXPECT_FALSE(isTruckDownloaded(3) || files::exists(installed("kitchen.png")));
    EXPECT_FALSE(std::filesystem::exists(packFolder("N2KQ2Truck3.zip") + ".part"));
    playtest::press("OK");

    downloadThird();
    runSeconds(2);
    EXPECT_TRUE(isTruckDownloaded(3) && files::exists(installed("Z2Truck3_1.pvr.ccz")));
}

TEST_F(Host, ACancelledDownloadInstallsNothingMore) {
    writeArchive(archive, {"kitchen.png"});
    downloadThird();
    // The progress shows its Cancel once it stands at its full size.
    runSeconds(0.2);
    playtest::press("Cancel");
    runSeconds(2);
    EXPECT_FALSE(isTruckDownloaded(3));
    EXPECT_EQ(screen->childCount(), 0);

    // Cancelling a run over all trucks keeps the packs already finished: truck 3 is in by 1.5
    // seconds, truck 4 is not.
    ASSERT_TRUE(demoClass::downloadAllTruck(false));
    runSeconds(1.5);
    demoClass::cancelDownload();
    runSeconds(2);
    EXPECT_TRUE(isTruckDownloaded(3));
    EXPECT_FALSE(isTruckDownloaded(4) || isDownloadStart || demoClass::isDownloadRunning());
}

TEST_F(Host, OnlyRealPhotosFromTheWebAreKept) {
    const std::string png = Image(8, 8, {200, 10, 10, 128}).encodePng();
    files::write(beside / "local.png", png);
    const LoopbackSite site({{"/photo", "200 OK\r\n\r\n" + png},
                             {"/text", "200 OK\r\n\r\nno picture"},
                             {"/huge", "200 OK\r\n\r\n" + Image(4000, 1).encodePng()}});
    // Each entry but the last has one reason to be refused: no image, 4000 pixels wide though
    // small in bytes, a valid picture but at a file address, and an id with a slash. The good one
    // stands last in the list and in alphabetical order, and is the one waited for.
    const host::Record addresses{{"atext", site.address() + "/text"},
                                 {"bhuge", site.address() + "/huge"},
                                 {"clocal", "file://" + beside / "local.png"},
                                 {"sub/dir", site.address() + "/photo"},
                                 {"zgood", site.address() + "/photo"}};
    for (const auto& [id, address] : addresses) {
        store({host::WriteFields{host::Collection::Players, id, {{"ID", id}, {"PhotoUrl", address}}}});
    }
    signIn("Ann");
    ASSERT_TRUE(eventually([] {
        runFrames(1);
        return savedProfilePicture("zgood").has_value();
    }));
    settle();
    // The source has an alpha of 128; the kept photo is opaque with its colour values unchanged.
    EXPECT_EQ(Image::load(*savedProfilePicture("zgood")), Image(8, 8, {200, 10, 10, 255}));
    EXPECT_THAT(files::list(profile.path()), testing::Contains(testing::EndsWith("_Photo.png")).Times(1));
    for (const char* id : {"", "..", "../up", "/etc/x", "sub/dir"}) EXPECT_FALSE(profilePicturePath(id)) << id;
}

// A hundred large photos filled the disk and held up the game while each was decoded and saved at full size.
TEST_F(Host, PhotosAreKeptAtAboutTheSizeTheyAreDrawnAndHeavyOnesAreNotRead) {
    Image noise(1100, 1000);
    // A fixed seed gives the same noise on each run, and noise hardly compresses, which is what
    // makes the file heavy. The assertion below makes sure it exceeds 2 << 20 = 2097152 bytes.
    std::uint32_t seed = 1;
    for (int pixel = 0; pixel < 1100 * 1000; ++pixel) {
        seed = seed * 1664525 + 1013904223;
        noise.at(pixel % 1100, pixel / 1100) = Color(seed >> 24, seed >> 16, seed >> 8, 255);
    }
    const std::string heavy = noise.encodePng();
    ASSERT_GT(heavy.size(), 2u << 20);
    const LoopbackSite site({{"/large", "200 OK\r\n\r\n" + Image(1000, 600, {10, 200, 10, 255}).encodePng()},
                             {"/heavy", "200 OK\r\n\r\n" + heavy}});
    for (const char* id : {"large", "heavy"}) {
        store(
            {host::WriteFields{host::Collection::Players, id, {{"ID", id}, {"PhotoUrl", site.address() + "/" + id}}}});
    }
    signIn("Ann");
    ASSERT_TRUE(eventually([] {
        runFrames(1);
        return savedProfilePicture("large").has_value();
    }));
    // Gives the heavy photo time to arrive too, so that its absence means it was refused, not
    // late.
    runSeconds(2);
    const auto photo = Image::load(*savedProfilePicture("large"));
    ASSERT_TRUE(photo);
    EXPECT_LT(photo->width(), 250);
    // Compares the proportions without division: 200 by 120, for example, gives 120000 on both
    // sides.
    EXPECT_EQ(photo->width() * 600, photo->height() * 1000);
    EXPECT_EQ(photo->at(10, 10), Color(10, 200, 10, 255));
    EXPECT_FALSE(savedProfilePicture("heavy"));
}

TEST_F(Host, OfOtherPlayersPhotosThoseShownLeastRecentlyGoFirst) {
    namespace fs = std::filesystem;
    const std::string small = Image(4, 4, {1, 2, 3, 255}).encodePng();
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    constexpr int kKept = 150;
    for (int photo = 0; photo < kKept; ++photo) {
        const std::string path = *profilePicturePath(format("old%03d", photo));
        files::write(path, small);
        // Age is set through the write time: old000 is a day old and each next one a minute older,
        // down to old149.
        fs::last_write_time(path, longAgo - std::chrono::minutes(photo));
    }
    // The oldest is shown, and so is the last to go.
    EXPECT_TRUE(shownProfilePicture(format("old%03d", kKept - 1)));

    const LoopbackSite site({{"/photo", "200 OK\r\n\r\n" + small}});
    store({host::WriteFields{
        host::Collection::Players, "fresh", {{"ID", "fresh"}, {"PhotoUrl", site.address() + "/photo"}}}});
    signIn("Ann");
    ASSERT_TRUE(eventually([] {
        runFrames(1);
        return savedProfilePicture("fresh").has_value();
    }));
    // The new photo makes 151, so exactly one must go. With old149 just shown, old148 is the one
    // least recently used, while old147 stays.
    EXPECT_THAT(files::list(profile.path()), testing::Contains(testing::EndsWith("_Photo.png")).Times(kKept));
    EXPECT_TRUE(savedProfilePicture(format("old%03d", kKept - 1)));
    EXPECT_FALSE(savedProfilePicture(format("old%03d", kKept - 2)));
    EXPECT_TRUE(savedProfilePicture(format("old%03d", kKept - 3)));
}

TEST_F(Host, AnUpdateIsAnnouncedOnlyWhenANewerVersionIsKnown) {
    // Must come before the first noteVersion call; true here means there is nothing to announce.
    EXPECT_TRUE(demoClass::isNewVersionOfAppInstalled()) << "no version is known yet";
    server.noteVersion("0.0.9");
    EXPECT_TRUE(demoClass::isNewVersionOfAppInstalled());
    server.noteVersion("99.0.0");
    EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
}

TEST_F(Host, OnlyWebAndMailAddressesAreOpened) {
    // Covers the parsing as well: the commented line is skipped, the value keeps its own equals
    // sign, and the blanks and carriage return around it are dropped. Community has no entry at
    // all.
    files::write(beside / "links.ini",
                 "# privacy = https://no\nprivacy = https://example.org/?a=b \r\nterms=file:///etc/passwd");
    for (const Link link : {Link::Privacy, Link::Terms, Link::Community}) openLink(link);
    runSeconds(1);
    EXPECT_THAT(systemRequests().urls, testing::ElementsAre("https://example.org/?a=b"));
    // Terms and Community both lack a usable address, yet the message stands on screen once.
    EXPECT_THAT(playtest::texts(), testing::Contains("There is no address for this yet.").Times(1));
}

}  // namespace
