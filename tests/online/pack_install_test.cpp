// Packs from outside the game: what they may hold, how large they may be, and that each is installed whole or not at
// all, in a folder of its own.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/files.h"
#include "engine/io/store_file.h"
#include "online/online_test.h"
#include "online/popups/download_popups.h"
#include "state/pack_files.h"
#include "state/packs.h"
#include "support/archive.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds pack archives, has the game install them through its own popups, and checks what the
// profile folder holds afterwards. Each test writes an archive under the name of truck 3's pack in
// a folder that is searched before the game's resources, then runs `download()` and asks
// `wasRefused()` for the outcome. Because `wasRefused()` also dismisses the message, it comes
// before the next download. `installed()` and `profileFiles()` then show whether a pack arrived
// whole or left the disk as it was.
class PackInstall : public OnlineTest {
protected:
    // Archives put here stand in front of the game's own.
    PackInstall() {
        files::makeFolders(beside / "packs");
        files::setSearchPaths({beside.path(), files::resourceRoot()});
    }

    // Offered, chosen and installed as the player would.
    void download() {
        offerDownload(screen, 3);
        settle();
        playtest::press("Download This Truck");
        playtest::press("Yes");
        // The tests look at the disk right after this, so these frames have to cover the whole
        // install.
        runSeconds(2);
    }

    void download(const ArchiveFiles& contents) {
        writeArchive(archive, contents);
        download();
    }

    // The player is told, and a new try is offered.
    bool wasRefused() {
        // `testing::Value` gives a plain bool where an expectation would fail the test, since some
        // tests count on no refusal.
        const bool told = testing::Value(playtest::texts(), shows("could not be installed"));
        if (told) playtest::press("OK");
        return told;
    }

    // The name is appended without a separator, so an empty name gives the pack's folder itself.
    std::string installed(const std::string& name) const { return packFolder("N2KQ2Truck3.zip") + name; }

    // Every file under the profile, but the services file, which the host keeps open.
    std::vector<std::string> profileFiles() const {
        std::vector<std::string> found;
        // Folders are listed as well as files, so an empty folder left behind also shows up in a
        // comparison.
        for (const auto& entry : fs::recursive_directory_iterator(profile.path())) {
            const std::string name = entry.path().lexically_relative(profile.path());
            if (!name.starts_with("services")) found.push_back(name);
        }
        // The iterator's order is unspecified; sorting lets two listings be compared.
        std::ranges::sort(found);
        return found;
    }

    // Declared before `archive`, whose initializer builds its path from this folder.
    TempFolder beside;
    const std::string archive = beside / "packs/N2KQ2Truck3.zip";
};

// Zeros read from a file that takes no room, so that neither it nor its archive is ever held in memory.
void writeZeros(const std::string& path, off_t bytes) {
    const std::string zeros = path + ".zeros";
    const int file = ::open(zeros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_EQ(::ftruncate(file, bytes), 0);
    ::close(file);
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(archive, "Z2Truck3_1.pvr.ccz", zip_source_file(archive, zeros.c_str(), 0, -1), 0);
    // libzip reads the source file during the close, so the zeros may be removed only after it.
    ASSERT_EQ(zip_close(archive), 0);
    files::remove(zeros);
}

// The most memory the process has held since the last reset, in bytes.
long peakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB: "VmHWM: 2048 kB" is cut after its six-letter label,
        // read as 2048 and shifted to 2097152 bytes.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) << 10;
    }
    return 0;
}

void resetPeakMemory() {
    // Writing 5 sets the peak back to what is resident now. The temporary stream is flushed as the
    // statement ends, so the reset is done on return.
    std::ofstream("/proc/self/clear_refs") << "5";
}

TEST_F(PackInstall, APackHoldsOnlyWhatARestaurantDrawsAndPlays) {
    std::string save;
    ASSERT_TRUE(store_file::writeWhole(beside / "progress.db", {{"Planted", std::int64_t{1}}}));
    save = files::read(beside / "progress.db").value();
    const auto before = profileFiles();
    for (const char* stranger : {"progress.db", "progress-copy.db", "services.db", "start.sh", "game.so", "README"}) {
        SCOPED_TRACE(stranger);
        // The stranger travels with a permitted entry, so skipping it and installing the rest
        // would fail the test too.
        download({{"Z2Truck3_1.plist", "sheet"}, {stranger, save}});
        EXPECT_TRUE(wasRefused());
        EXPECT_FALSE(isTruckDownloaded(3));
        EXPECT_EQ(profileFiles(), before);
    }

    const ArchiveFiles kinds{{"Z2Truck3_1.plist", "sheet"}, {"Z2Truck3_1.pvr.ccz", "page"},
                             {"Loose.png", "picture"},      {"Photo.jpg", "picture"},
                             {"Chef.skel", "rig"},          {"Steam.plist", "particles"},
                             {"Sizzle.mp3", "sound"},       {"Label.ttf", "font"}};
    download(kinds);
    EXPECT_FALSE(wasRefused());
    EXPECT_TRUE(isTruckDownloaded(3));
    for (const auto& [name, bytes] : kinds) {
        EXPECT_EQ(files::read(installed(name)), bytes) << name;
        EXPECT_FALSE(files::exists(profile / name)) << name;
    }
}

TEST_F(PackInstall, AnEntryThatCannotBeWrittenLeavesTheEarlierEditionWhole) {
    download({{"Z2Truck3_1.plist", "first"}, {"Z2Truck3_1.pvr.ccz", "first"}});
    ASSERT_FALSE(wasRefused());

    // In each pack a good "second" sheet precedes the entry that fails, so an install that wrote
    // straight over the old edition would be caught with "second" in place of "first".
    const ArchiveFiles kFaults[] = {
        {{"Z2Truck3_1.plist", "second"}, {"Stand.png", "file"}, {"Stand.png/On.png", "file below a file"}},
        {{"Z2Truck3_1.plist", "second"}, {std::string(300, 'a') + ".png", "a name too long for any disk"}},
        {{"Z2Truck3_1.plist", "second"}, {"Link.png", "/"}, {"Link.png/etc/Passwd.png", "through a link"}},
    };
    for (const ArchiveFiles& fault : kFaults) {
        SCOPED_TRACE(fault.back().second);
        writeArchive(archive, fault);
        if (fault.back().second == "through a link") {
            zip_t* linked = zip_open(archive.c_str(), 0, nullptr);
            // The upper 16 bits of the attributes hold the Unix mode. This turns entry 1,
            // `Link.png`, into a symbolic link whose target is its content, "/".
            zip_file_set_external_attributes(linked, 1, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
            zip_close(linked);
        }
        download();
        EXPECT_TRUE(wasRefused());
        EXPECT_EQ(files::read(installed("Z2Truck3_1.plist")), "first");
        EXPECT_EQ(files::read(installed("Z2Truck3_1.pvr.ccz")), "first");
        EXPECT_FALSE(files::exists(installed("Stand.png")) || files::exists(installed("Link.png")));
    }
    EXPECT_THAT(profileFiles(),
                testing::ElementsAre("packs", "packs/N2KQ2Truck3", "packs/N2KQ2Truck3/Z2Truck3_1.plist",
                                     "packs/N2KQ2Truck3/Z2Truck3_1.pvr.ccz", "packs/N2KQ2Truck3/edition.receipt"))
        << "nothing half made is left beside the pack";
}

TEST_F(PackInstall, APackIsStreamedToTheDiskAndOneFarTooLargeIsRefused) {
    constexpr off_t kMegabyte = 1 << 20;
    writeZeros(archive, 100 * kMegabyte);
    download();
    EXPECT_TRUE(wasRefused());
    EXPECT_FALSE(fs::exists(installed("")));

    writeZeros(archive, 40 * kMegabyte);
    // Reset after the archive is written, so that neither that work nor the refused pack counts
    // towards the peak.
    resetPeakMemory();
    const long start = peakMemory();
    download();
    EXPECT_FALSE(wasRefused());
    EXPECT_EQ(fs::file_size(installed("Z2Truck3_1.pvr.ccz")), 40 * kMegabyte);
    // Holding the unpacked 40 MB entry in memory at once would go far past this bound.
    EXPECT_LT(peakMemory() - start, 8 * kMegabyte);
}

}  // namespace
