/*
 * Tests how the engine reads, writes, unpacks and removes files, mostly with real ones in the
 * fixture's profile folder. Many tests plant something awkward there, such as a link, a pipe, an
 * altered archive or a folder swapped for another, then make a call and check both what it gave
 * back and what it left untouched. A read that gives nothing leaves its reason in errno, and an
 * unpacking carries its own in its result, so that a passing shortage is not taken for a missing
 * or damaged file.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/plist.h"
#include "engine/io/sqlite.h"
#include "engine/io/zip.h"
#include "engine/platform/system.h"
#include "support/archive.h"
#include "support/engine_test.h"
#include "support/few_descriptors.h"
#include "support/no_memory.h"
#include "support/process.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

class IoTest : public EngineTest {
protected:
    // Archives share one path, so each call replaces the last. The tests count on every entry
    // holding the 8 bytes "contents".
    std::string makeArchive(std::initializer_list<const char*> names) {
        return writeArchive(profile / "pack.zip", names);
    }
};

TEST_F(IoTest, NamesAreSearchedInOrderAndOnlyFilesCount) {
    files::write(profile / "first/both", "1");
    files::write(profile / "second/both", "2");
    files::write(profile / "second/sub/only", "");
    files::write(profile / "written", "3");
    files::setSearchPaths({profile / "first", profile / "second/"});

    EXPECT_EQ(files::read("both"), "1");
    EXPECT_EQ(files::read("sub/only"), "");
    EXPECT_EQ(files::read(files::writablePath() + "written"), "3");
    // "written" lies in the profile but in neither search path, so its bare name finds nothing,
    // though its full path did. "sub" is found but is a folder.
    for (const char* name : {"written", "sub", ""}) EXPECT_EQ(files::read(name), std::nullopt) << name;
    EXPECT_FALSE(files::write(profile / "second/sub", "over a folder"));
    EXPECT_THAT(files::list(profile / "second"), ElementsAre("both"));
}

TEST_F(IoTest, PropertyListsSurviveARoundTripAndReadLeniently) {
    const Plist written = Plist::Dictionary{
        {"a < b", Plist::Array{"Größe & more", " ", "", 3, 0.25, true}}, {"size", "12.5"}, {"none", Plist::Array{}}};
    const Plist read = Plist::parse(written.toXml());

    const auto& items = read["a < b"].asArray();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0].asString(), "Größe & more");
    // A string of one space must come back as it was, not trimmed away as the blank between
    // elements.
    EXPECT_EQ(items[1].asString(), " ");
    EXPECT_EQ(items[3].asInt(), 3);
    EXPECT_EQ(items[4].asFloat(), 0.25f);
    EXPECT_TRUE(items[5].asBool());
    EXPECT_EQ(read["size"].asInt(), 12);
    EXPECT_THAT(read["none"].asArray(), IsEmpty());
    // A missing key gives a null value that can itself be indexed, so a chain of lookups ends in
    // the caller's default.
    EXPECT_EQ(read["absent"]["deeper"].asInt(-1), -1);
    // The first 120 bytes end before the elements are closed. What was read up to there is
    // dropped, not returned in part.
    EXPECT_TRUE(Plist::parse(written.toXml().substr(0, 120)).isNull());
}

// A property list of arrays nested `levels` deep inside its root.
std::string nestedArrays(int levels) {
    std::string xml = "<plist>";
    for (int level = 0; level < levels; ++level) xml += "<array>";
    for (int level = 0; level < levels; ++level) xml += "</array>";
    return xml + "</plist>";
}

TEST_F(IoTest, APropertyListBeyondItsLimitsIsDamagedAndNeverRecursedInto) {
    std::string wide = "<plist><array>";
    // These elements alone reach the limit; the array around them takes the list past it.
    for (std::size_t item = 0; item < kPlistLimits.elements; ++item) wide += "<true/>";
    wide += "</array></plist>";
    const struct {
        const char* what;
        std::string xml;
        bool read;
    } kCases[] = {
        {"as deep as allowed, the root counted", nestedArrays(kPlistLimits.depth - 1), true},
        {"a level deeper", nestedArrays(kPlistLimits.depth), false},
        {"as deep as a hostile pack nested its sheet", nestedArrays(30'000), false},
        {"too many elements", wide, false},
    };
    // The root counts as a level, so depth - 1 arrays inside it are just allowed and one more is
    // not. The 30,000 levels must be refused without a call for each, which could use up the
    // stack.
    for (const auto& [what, xml, read] : kCases) EXPECT_EQ(Plist::parse(xml).isNull(), !read) << what;
}

TEST_F(IoTest, AnArchiveIsUnpackedWholeOrNotAtAll) {
    // Entries of 8 bytes against a limit of 20: two make 16 and fit, three make 24 and do not,
    // though each is small enough alone.
    const UnzipRules rules{.admits = [](std::string_view name) { return !name.ends_with(".db"); },
                           .largestContents = 20};
    const auto target = profile / "out";
    const auto absolute = profile / "escaped";
    // The entry "harmless" comes first, so an unpacking that wrote as it went would leave it in
    // the target, which must not exist at the end.
    for (const char* name : {"../escaped", "sub/../../escaped", absolute.c_str(), "save.db", "line\nbreak"}) {
        EXPECT_FALSE(unzip(makeArchive({"harmless", name}), target, rules)) << name;
    }
    EXPECT_FALSE(unzip(makeArchive({"first", "second", "third"}), target, rules)) << "24 bytes";
    const auto damaged = makeArchive({"first", "second"});
    auto bytes = *files::read(damaged);
    // The last "contents" in the file is the second entry's data. One changed letter no longer
    // matches the entry's checksum, while the first entry is still whole.
    bytes[bytes.rfind("contents")] = 'C';
    files::write(damaged, bytes);
    EXPECT_FALSE(unzip(damaged, target, rules));
    EXPECT_FALSE(unzip(profile / "absent.zip", target, rules));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(files::exists(absolute));

    // Two dots within a name are not a step to the parent folder, so this one is admitted.
    EXPECT_TRUE(unzip(makeArchive({"top..png", "sub/deep"}), target, rules));
    EXPECT_EQ(files::read(target + "/top..png"), "contents");
    EXPECT_EQ(files::read(target + "/sub/deep"), "contents");
    EXPECT_EQ(holdsEdition(target, archiveEdition(profile / "pack.zip")), Holds::Yes);
    // The same length as before, so the size alone could not tell the change.
    files::write(target + "/sub/deep", "Contents");
    EXPECT_EQ(holdsEdition(target, archiveEdition(profile / "pack.zip")), Holds::No);
}

TEST_F(IoTest, AnEntryThatUnpacksToMoreThanItSaysIsRefused) {
    const std::string path = profile / "bomb.zip";
    const std::string zeros(1 << 20, '\0');
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The 0 leaves the buffer with the caller: libzip reads it only in zip_close(), so `zeros` has
    // to live until then.
    zip_file_add(archive, "page", zip_source_buffer(archive, zeros.data(), zeros.size(), 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    // Both headers claim a size of 16 bytes.
    std::string bytes = files::read(path).value();
    // 16 as four little-endian bytes. The length is given because three of them are zero.
    const auto claim = [&bytes](std::size_t at) { bytes.replace(at, 4, std::string("\x10\0\0\0", 4)); };
    // In the ZIP format the unpacked size stands 22 bytes into an entry's local header, which
    // opens this file, and 24 bytes into its central directory record, which starts with the
    // signature searched for below.
    claim(22);
    claim(bytes.find("PK\x01\x02") + 24);
    files::write(path, bytes);

    // The claimed 16 bytes fit the limit of 1,024 and the real 1,048,576 do not, so the check has
    // to hold while unpacking, not just against the headers.
    const UnzipRules rules{.admits = [](std::string_view) { return true; }, .largestContents = 1 << 10};
    EXPECT_FALSE(unzip(path, profile / "out", rules));
    EXPECT_FALSE(fs::exists(profile / "out"));
}

// What is removed, replaced or set aside is the link itself; what it leads to, outside the profile, stays whole.
TEST_F(IoTest, NothingRemovedFollowsALink) {
    const TempFolder elsewhere;
    files::write(elsewhere / "folder/mine", "the player's own");
    files::write(elsewhere / "file", "kept");
    const auto intact = [&] {
        return files::read(elsewhere / "folder/mine") == "the player's own" &&
               files::read(elsewhere / "file") == "kept";
    };
    const std::string inside = profile / "packs/pack";
    const struct {
        const char* name;
        std::function<void()> plant;
        std::string removed;
    } kCases[] = {
        {"a link to a folder, named with a slash", [&] { fs::create_symlink(elsewhere / "folder", inside); },
         inside + "/"},
        {"a link to a file", [&] { fs::create_symlink(elsewhere / "file", inside); }, inside},
        {"links inside a folder",
         [&] {
             files::write(inside + "/deep/own", "");
             fs::create_symlink(elsewhere / "folder", inside + "/deep/folder");
             fs::create_symlink(elsewhere / "file", inside + "/file");
         },
         inside + "/"},
    };
    for (const auto& [name, plant, removed] : kCases) {
        SCOPED_TRACE(name);
        files::makeFolders(profile / "packs");
        plant();
        EXPECT_TRUE(files::remove(removed));
        // symlink_status looks at the link itself; a plain exists() would follow it and so miss
        // one that leads nowhere.
        EXPECT_FALSE(fs::exists(fs::symlink_status(inside)));
        EXPECT_TRUE(intact());
    }

    // A new edition takes the place of a link, and a draft's name taken by a link leads no bytes out.
    fs::create_symlink(elsewhere / "folder", inside);
    files::write(profile / "draft/new", "new");
    EXPECT_TRUE(files::replaceFolder(profile / "draft", inside + "/"));
    EXPECT_EQ(files::read(inside + "/new"), "new");
    // The name that write() gives its draft holds the thread's id, so the link is planted at the
    // very name that this thread's next write will use.
    fs::create_symlink(elsewhere / "file", profile / format("window.plist.%d.part", gettid()));
    EXPECT_TRUE(files::write(profile / "window.plist", "written"));
    EXPECT_EQ(files::read(profile / "window.plist"), "written");
    EXPECT_TRUE(intact());

    fs::create_symlink(elsewhere / "folder", profile / "save");
    // Takes the first free name, so that setting aside has to go on to 2 and not replace an
    // earlier folder.
    files::write(profile / "save.damaged-1", "");
    EXPECT_EQ(files::setAside(profile / "save"), profile / "save.damaged-2");
    // The link itself was renamed and still points where it did. With nothing left at "save", a
    // second call has nothing to set aside.
    EXPECT_EQ(fs::read_symlink(profile / "save.damaged-2"), elsewhere / "folder");
    EXPECT_EQ(files::setAside(profile / "save"), std::nullopt);
    EXPECT_TRUE(intact());
}

// A held folder's name leads to the folder it opened, moved or not, and SQLite takes it as it stands: a file in it is
// opened by that short name, and a link at the file's own name is refused as it is on the folder's path.
TEST_F(IoTest, AHeldFolderIsReachedByItsNameWhereverItGoes) {
    files::makeFolders(profile / "held");
    const files::HeldFolder held(profile / "held");
    ASSERT_TRUE(held.held());
    EXPECT_TRUE(held.name().starts_with(files::kHeldFolderNames));
    fs::rename(profile / "held", profile / "moved");
    // A new folder at the old path would catch any write that looked the path up again.
    files::makeFolders(profile / "held");
    ASSERT_TRUE(files::write(held.name() + "note", "kept"));
    EXPECT_EQ(files::read(profile / "moved/note"), "kept");
    EXPECT_FALSE(fs::exists(profile / "held/note"));

    Sqlite(held.name() + "file.db").script("CREATE TABLE kept (value)");
    EXPECT_TRUE(fs::is_regular_file(profile / "moved/file.db"));
    fs::create_symlink(profile / "moved/file.db", profile / "moved/link.db");
    EXPECT_THROW(Sqlite(held.name() + "link.db", {.followsLinks = false}), SqlError);
    EXPECT_FALSE(files::HeldFolder(profile / "nowhere").held());
}

// The profile's packs and pictures go where its path led as it was set: a link on the path swapped in play for one to
// another player's profile leads none of them there.
TEST_F(IoTest, TheWritablePathStaysWithTheFolderThatItsLinksLedTo) {
    files::makeFolders(profile / "A");
    files::makeFolders(profile / "B");
    fs::create_directory_symlink(profile / "A", profile / "named");
    files::setWritablePath(profile / "named");
    fs::create_directory_symlink(profile / "B", profile / "swapped");
    // A rename puts the new link in place of the old in one step, so the name leads to B from here
    // on.
    fs::rename(profile / "swapped", profile / "named");
    ASSERT_TRUE(files::write(files::writablePath() + "photo.png", "mine"));
    EXPECT_EQ(files::read(profile / "A/photo.png"), "mine");
    EXPECT_FALSE(fs::exists(profile / "B/photo.png"));
}

// Nor does the folder moved in play, with another player's profile put at its path: the game goes on with its own.
TEST_F(IoTest, TheWritablePathStaysWithTheFolderMovedInPlay) {
    files::makeFolders(profile / "named");
    files::setWritablePath(profile / "named");
    // Taken before the move: this is the path as it was when set, with links resolved, which is
    // why the comparison below starts from a canonical path.
    const std::string shown = files::shownWritablePath();
    fs::rename(profile / "named", profile / "moved");
    files::makeFolders(profile / "named");
    ASSERT_TRUE(files::write(files::writablePath() + "photo.png", "mine"));
    EXPECT_EQ(files::read(profile / "moved/photo.png"), "mine");
    EXPECT_FALSE(fs::exists(profile / "named/photo.png"));
    EXPECT_EQ(shown, fs::canonical(profile / "moved").parent_path().string() + "/named/");
}

// A file of the profile may be anything that someone put there: it is read only as a file, and only up to its cap.
TEST_F(IoTest, OnlyAFileWithinItsCapIsRead) {
    const std::string huge = profile / "huge";
    files::write(huge, "");
    // Only the length is set, so the file takes next to no room on the disk while a read without a
    // cap would ask for all of it.
    ASSERT_EQ(::truncate(huge.c_str(), std::int64_t{100} << 30), 0) << "a sparse file of 100 GB";
    EXPECT_EQ(files::read(huge), std::nullopt);
    const std::string pipe = profile / "pipe";
    // Opening a pipe to read normally blocks until someone opens it to write, which nobody does
    // here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(files::read(pipe), std::nullopt) << "without waiting for a writer";
    // A link to itself can never be resolved, so the open fails.
    fs::create_symlink(profile / "loop", profile / "loop");
    EXPECT_EQ(files::read(profile / "loop"), std::nullopt);
    EXPECT_EQ(files::read("/dev/zero"), std::nullopt);

    files::write(profile / "small", "12345");
    EXPECT_EQ(files::read(profile / "small", 5), "12345");
    // The cap is inclusive, and a file past it is refused whole rather than cut: 5 bytes are read
    // with a cap of 5, none with 4.
    EXPECT_EQ(files::read(profile / "small", 4), std::nullopt);
}

// A file or an archive that cannot be read for want of descriptors or memory reads as nothing with a reason that tells
// it from one that is not there, not a file or no archive: the reason is a shortage, and only then.
TEST_F(IoTest, AShortageIsToldApartFromWhatAFileHolds) {
    const std::string file = profile / "file";
    files::write(file, std::string(std::size_t{1} << 20, 'x'));
    const std::string archive = makeArchive({"first", "second"});
    const std::string target = profile / "unpacked";
    const UnzipRules rules{.admits = [](std::string_view) { return true; }, .largestContents = 1 << 20};
    ASSERT_TRUE(unzip(archive, target, rules));
    const std::string edition = archiveEdition(archive);

    // The argument is evaluated before the body runs, so errno is still what the call left. 0
    // stands for a call that did not fail, which the checks below do not accept as a reason.
    const auto reasonOf = [](bool failed) { return failed ? errno : 0; };
    std::vector<std::pair<const char*, int>> reasons;
    Holds holds = Holds::Yes;
    UnzipResult unzipped;
    {
        // No descriptor can be opened while this lives. Results are only gathered in the block and
        // judged after it, once files can be opened again.
        const FewDescriptors none(0);
        reasons.emplace_back("a file", reasonOf(!files::read(file)));
        reasons.emplace_back("a file's start", reasonOf(files::readStart(file, 4).empty()));
        reasons.emplace_back("an archive", reasonOf(archiveEdition(archive).empty()));
        holds = holdsEdition(target, edition);
        unzipped = unzip(archive, profile / "again", rules);
    }
    for (const auto& [what, reason] : reasons) EXPECT_TRUE(files::isShortage(reason)) << what << ": " << reason;
    // Neither Yes nor No: answering No for want of descriptors would condemn an unpacked folder
    // that is whole.
    EXPECT_EQ(holds, Holds::UnreadableNow);
    EXPECT_FALSE(unzipped);
    EXPECT_TRUE(unzipped.unreadableNow) << unzipped.error;

    files::write(profile / "no archive.zip", "no archive");
    const std::pair<const char*, int> notShort[] = {
        {"a file that is not there", reasonOf(!files::read(profile / "absent"))},
        {"a folder", reasonOf(!files::read(target))},
        {"/dev/zero", reasonOf(!files::read("/dev/zero"))},
        {"a file past its cap", reasonOf(!files::read(file, 1))},
        {"no archive", reasonOf(archiveEdition(profile / "no archive.zip").empty())},
    };
    for (const auto& [what, reason] : notShort) {
        EXPECT_NE(reason, 0) << what;
        EXPECT_FALSE(files::isShortage(reason)) << what << ": " << std::strerror(reason);
    }
    // This file can be read but is no archive, so trying again later would not help, and the flag
    // must stay off.
    EXPECT_FALSE(unzip(profile / "no archive.zip", profile / "again", rules).unreadableNow);
    files::write(target + "/first", "changed");
    EXPECT_EQ(holdsEdition(target, edition), Holds::No);

    // Out of memory, a file is not read and the game goes on.
    const int status = Process([&file] {
                           std::optional<std::string> read;
                           int reason = 0;
                           try {
                               const NoMemory none;
                               read = files::read(file);
                               // Kept before `none` goes out of scope, as what runs then might
                               // change errno.
                               reason = errno;
                           } catch (const std::bad_alloc&) {
                               return 3;
                           }
                           return read ? 1 : reason == ENOMEM ? 0 : 2;
                       }).wait();
    EXPECT_EQ(status, 0) << "3: the read threw";
}

TEST_F(IoTest, OnlyWebAndMailAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "javascript:1", "https://a\nb", ""}) {
        EXPECT_FALSE(openUrl(url)) << url;
    }
    // Characters that a shell would act on are part of a valid address and must not get it
    // refused.
    EXPECT_TRUE(openUrl("https://example.org/?a=1&b=$(x)"));
    EXPECT_TRUE(openUrl("mailto:chef@example.org"));
    // Just the two accepted addresses were passed on; the refused ones asked the system for
    // nothing.
    EXPECT_EQ(systemRequests().urls.size(), 2);
}

// Without a HOME that names a folder, the profile still goes under the player's own home, not where the game started.
TEST(HomeFolder, IsHomeOrElseThatOfThePasswdEntry) {
    const char* given = std::getenv("HOME");
    // Copied because setenv() and unsetenv() may invalidate the pointer that getenv() gave.
    const std::optional<std::string> saved = given ? std::optional<std::string>(given) : std::nullopt;
    const passwd* entry = getpwuid(getuid());
    // Checked before HOME is changed, since a failure here leaves the test without reaching the
    // line that restores it.
    ASSERT_TRUE(entry && entry->pw_dir);
    // Unset, empty and relative all count as no home. A relative one would depend on the folder
    // that the game was started in.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/folder"}) {
        home ? setenv("HOME", home, 1) : unsetenv("HOME");
        EXPECT_EQ(homeFolder(), std::string(entry->pw_dir)) << (home ? home : "unset");
    }
    setenv("HOME", "/elsewhere", 1);
    EXPECT_EQ(homeFolder(), "/elsewhere");
    saved ? setenv("HOME", saved->c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace engine
