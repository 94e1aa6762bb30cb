#include "engine/io/store.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/sqlite.h"
#include "engine/io/store_file.h"
#include "engine/io/temp_folder.h"
#include "support/deep_folder.h"
#include "support/few_descriptors.h"
#include "support/full_disk.h"
#include "support/no_memory.h"
#include "support/process.h"
#include "support/stuck_pipe.h"

namespace engine {

// As the test names read it.
static const char* nameOf(Store::Syncing syncing) {
    return syncing == Store::Syncing::Synced ? "Synced" : "Unsynced";
}

static void PrintTo(Store::Syncing syncing, std::ostream* out) {
    *out << nameOf(syncing);
}

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using OpenResult = Store::OpenResult;

constexpr int kItems = 300;

class StoreTest : public testing::Test {
protected:
    void open(Store::Syncing syncing = Store::Syncing::Synced, const std::string& at = "") {
        ASSERT_EQ(saved.open(at.empty() ? profile : at, syncing), OpenResult::Opened);
        troubles.clear();
        saved.onTrouble([this](StoreTrouble trouble) { troubles.push_back(trouble); });
        saved.endFrame();
    }

    void reopen() {
        ASSERT_TRUE(saved.close());
        open();
    }

    // A frame that flushes many times and touches many pages of the file.
    void playFrame(int number) {
        for (int item = 0; item < kItems; ++item) {
            saved.setString(format("Item_%d", item), format("%060d", number));
            saved.flush();
        }
        saved.setInt("Frame", number);
        saved.endFrame();
    }

    // Kills the game once it has said the line, and that many microseconds into what it does next.
    static void killAfter(Process& game, std::string_view line, int microseconds) {
        ASSERT_TRUE(game.awaitOutput(line));
        usleep(microseconds);
        game.send(SIGKILL);
        game.wait();
    }

    bool holdsOneWholeFrame() const {
        for (int item = 0; item < kItems; ++item) {
            if (saved.getString(format("Item_%d", item)) != format("%060d", saved.getInt("Frame"))) return false;
        }
        return true;
    }

    bool reachesDisk(int frame) {
        return eventually([&] {
            saved.endFrame();
            return store_file::read(file).values["Frame"] == StoreValue(std::int64_t{frame});
        });
    }

    bool awaitTrouble(std::optional<StoreTrouble> which = {}) {
        return eventually([&] {
            saved.endFrame();
            return which ? std::ranges::count(troubles, *which) > 0 : !troubles.empty();
        });
    }

    // The first save after opening makes the copy as well.
    bool copyReaches(int frame) const {
        return eventually([&] { return store_file::read(copy).values["Frame"] == StoreValue(std::int64_t{frame}); });
    }

    const TempFolder folder;
    const std::string profile = folder / "profile";
    const std::string file = profile + "/progress.db";
    const std::string copy = profile + "/progress-copy.db";
    std::vector<StoreTrouble> troubles;
    Store saved;
};

TEST_F(StoreTest, ValuesKeepTheirTypesAndReadAsEachOtherAfterARestart) {
    const std::string awkward("it's \0 \xff", 8);
    open();
    saved.setInt("Five", 5);
    saved.setBool("Yes", true);
    saved.setFloat("Volume", 0.1f);
    saved.setDouble("Whole", 2.0);
    saved.setDouble("MinusZero", -0.0);
    saved.setInt64("Large", 1LL << 40);
    saved.setString(awkward, awkward);
    saved.setString("Digits", "007");
    saved.setString("Empty", "");
    saved.setInt("Gone", 1);
    reopen();
    saved.remove("Gone");
    reopen();

    EXPECT_THAT(troubles, IsEmpty());
    EXPECT_TRUE(saved.getBool("Five"));
    EXPECT_EQ(saved.getInt("Yes"), 1);
    EXPECT_EQ(saved.getFloat("Volume"), 0.1f);
    EXPECT_EQ(saved.getInt("Whole"), 2);
    EXPECT_EQ(saved.getInt64("Large"), 1LL << 40);
    EXPECT_EQ(saved.getString(awkward), awkward);
    EXPECT_EQ(saved.getString("Digits"), "007");
    EXPECT_EQ(saved.getString("Empty", "fallback"), "");
    EXPECT_EQ(saved.getInt("Gone", -1), -1);
}

// A profile that is not synced is safe from kills all the same: only a power cut can cost it.
class StoreKillTest : public StoreTest, public testing::WithParamInterface<Store::Syncing> {};

TEST_P(StoreKillTest, AKillAtAnyMomentLeavesTheEndOfSomeFrame) {
    int reached = 0;
    for (int round = 0; round < 25; ++round) {
        Process game([&] {
            open(GetParam());
            playFrame(reached + 1);
            if (reachesDisk(reached + 1)) say("saving");
            for (int frame = reached + 2;; ++frame) playFrame(frame);
            return 0;
        });
        ASSERT_NO_FATAL_FAILURE(killAfter(game, "saving", round * 1700));

        open();
        ASSERT_THAT(troubles, IsEmpty());
        ASSERT_TRUE(holdsOneWholeFrame()) << "round " << round;
        ASSERT_GT(saved.getInt("Frame"), reached);
        reached = saved.getInt("Frame");
        saved.close();
    }
}

INSTANTIATE_TEST_SUITE_P(Syncing, StoreKillTest, testing::Values(Store::Syncing::Synced, Store::Syncing::Unsynced),
                         [](const testing::TestParamInfo<Store::Syncing>& info) { return nameOf(info.param); });

TEST_F(StoreTest, NothingIsSavedMidFrameAndWritesNobodyFlushedAreSavedToo) {
    open();
    playFrame(1);
    ASSERT_TRUE(reachesDisk(1));
    saved.setInt("Frame", 2);
    saved.flush();
    usleep(100'000);
    EXPECT_EQ(store_file::read(file).values["Frame"], StoreValue(std::int64_t{1}));
    saved.endFrame();

    saved.setInt("Frame", 3);
    EXPECT_TRUE(reachesDisk(3));
}

// What must not leave the game before the game's own record of it waits for its frame to be on the disk, and what
// waits is called in the order it was handed over, a call that waits again after those before it.
TEST_F(StoreTest, WhatWaitsForTheDiskIsCalledInOrderOnceItsFrameIsThere) {
    open();
    std::vector<int> calls;
    std::function<void(int)> wait = [&](int frame) {
        saved.afterSaved([&, frame] {
            const auto onDisk = std::get<std::int64_t>(store_file::read(file).values["Frame"]);
            EXPECT_GE(onDisk, std::min(frame, 5)) << "call " << frame;
            calls.push_back(frame);
            if (frame == 5) wait(6);
        });
    };
    for (int frame = 1; frame <= 5; ++frame) {
        saved.setInt("Frame", frame);
        wait(frame);
        EXPECT_THAT(calls, Not(Contains(frame))) << "called at once";
        saved.endFrame();
    }
    ASSERT_TRUE(eventually([&] {
        saved.endFrame();
        return calls.size() == 6;
    }));
    EXPECT_THAT(calls, ElementsAre(1, 2, 3, 4, 5, 6));

    // A store that saves nothing has nothing to wait for.
    Store inMemory;
    bool called = false;
    inMemory.afterSaved([&] { called = true; });
    EXPECT_TRUE(called);
}

// Whatever a call said it may say, for a kill cannot take its frame back; closing the store, like a kill, drops what
// still waits, though its frame is saved.
TEST_F(StoreTest, WhatWaitsForTheDiskIsCalledNeverBeforeAKillCannotTakeItBackAndNeverAfterTheEnd) {
    for (int round = 0; round < 5; ++round) {
        std::filesystem::remove_all(profile);
        Process game([&] {
            open();
            for (int frame = 1;; ++frame) {
                saved.setInt("Frame", frame);
                saved.afterSaved([frame] { say(format("called %d", frame)); });
                saved.endFrame();
                if (frame % 64 == 0) usleep(round * 300);
            }
            return 0;
        });
        ASSERT_NO_FATAL_FAILURE(killAfter(game, format("called %d", 50 + 40 * round), 0));
        while (game.awaitOutput("\n")) {
        }
        const auto said = game.output();
        const int last = std::atoi(said.substr(said.rfind("called ") + 7).c_str());
        open();
        EXPECT_GE(saved.getInt("Frame"), last) << "round " << round;
        ASSERT_TRUE(saved.close());
    }

    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        open();
        saved.setInt("Frame", killed ? 2 : 1);
        bool called = false;
        saved.afterSaved([&] { called = true; });
        if (killed) {
            saved.abandon();
        } else {
            ASSERT_TRUE(saved.close());
        }
        EXPECT_FALSE(called);
        open();
        EXPECT_EQ(saved.getInt("Frame"), killed ? 2 : 1);
        saved.setInt("Frame", 3);
        saved.flush();
        ASSERT_TRUE(reachesDisk(3));
        EXPECT_FALSE(called);
        ASSERT_TRUE(saved.close());
    }
}

// The save with a value that another program wrote, longer than SQLite may hold (`kMostHeld`): SQLite refuses it
// unread, which is damage.
std::string withValueBeyondWhatSqliteHolds(const std::string& bytes) {
    const TempFolder scratch;
    const std::string path = scratch / "save.db";
    files::write(path, bytes);
    const std::int64_t bound = setMostHeld(0);
    Sqlite(path).run("UPDATE store SET value = zeroblob(?) WHERE key = 'Frame'", {kMostHeld + (1 << 20)});
    setMostHeld(bound);
    return files::read(path).value_or("");
}

// What a file that other programs write makes SQLite hold, up to that file's bound, as for a row of a peer's far longer
// than any game's, never fails the save nor has it taken for damage: the profile is read, saved and copied all the
// same.
TEST_F(StoreTest, WhatAnotherProgramsFileMakesSqliteHoldNeverFailsTheSave) {
    open();
    playFrame(1);
    ASSERT_TRUE(saved.close());
    Sqlite peer(folder / "services.db", {.apart = true});
    // Held while the game starts and saves, as a row that SQLite takes whole to compare its key would be.
    auto held = peer.prepare("SELECT randomblob(?)", {kMostHeld - (64 << 10)});
    ASSERT_TRUE(held.step());
    open();
    EXPECT_THAT(troubles, IsEmpty());
    EXPECT_EQ(saved.getInt("Frame"), 1);
    playFrame(2);
    EXPECT_TRUE(reachesDisk(2));
    ASSERT_TRUE(saved.close());
    EXPECT_THAT(troubles, IsEmpty());
    EXPECT_EQ(store_file::read(copy).values["Frame"], StoreValue(std::int64_t{2}));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    const std::pair<const char*, void (*)(std::string&)> kDamages[] = {
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"not a database", [](std::string& bytes) { bytes.assign(5000, 'x'); }},
        {"a page of zeros", [](std::string& bytes) { bytes.replace(8192, 4096, 4096, '\0'); }},
        {"one bit of a value", [](std::string& bytes) { bytes[bytes.rfind("0007") + 3] ^= 1; }},
        {"a value longer than SQLite may hold",
         [](std::string& bytes) { bytes = withValueBeyondWhatSqliteHolds(bytes); }},
    };
    open();
    playFrame(7);
    int number = 0;
    for (const auto& [name, damage] : kDamages) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(saved.close());
        auto bytes = *files::read(file);
        damage(bytes);
        files::write(file, bytes);

        open();
        EXPECT_EQ(saved.getInt("Frame"), 7);
        EXPECT_TRUE(holdsOneWholeFrame());
        // The first save sets the damaged file aside, which the start has told of already.
        saved.setInt("Damages", number + 1);
        saved.flush();
        EXPECT_TRUE(eventually([this] {
            saved.endFrame();
            return store_file::read(file).state == store_file::State::Good;
        }));
        EXPECT_THAT(troubles, ElementsAre(StoreTrouble::RestoredFromCopy));
        reopen();
        EXPECT_THAT(troubles, IsEmpty());
        EXPECT_EQ(files::read(format("%s.damaged-%d", file, ++number)), bytes);
    }
}

TEST_F(StoreTest, WithNoGoodCopyBothFilesAreKeptAndThePlayerStartsAfresh) {
    files::write(file, "first ruin");
    files::write(copy, "second ruin");
    open();
    EXPECT_THAT(troubles, ElementsAre(StoreTrouble::StartedAfresh));
    playFrame(1);
    reopen();
    EXPECT_EQ(saved.getInt("Frame"), 1);
    EXPECT_EQ(files::read(file + ".damaged-1"), "first ruin");
    EXPECT_EQ(files::read(copy + ".damaged-1"), "second ruin");
}

TEST_F(StoreTest, AFolderInPlaceOfEitherFileIsSetAsideAndPlayGoesOnFromWhatIsGood) {
    open();
    playFrame(3);
    ASSERT_TRUE(saved.close());
    files::remove(file);
    files::write(file + "/inside", "kept");
    open();
    EXPECT_THAT(troubles, ElementsAre(StoreTrouble::RestoredFromCopy));
    EXPECT_EQ(saved.getInt("Frame"), 3);
    playFrame(4);
    reopen();
    EXPECT_THAT(troubles, IsEmpty());
    EXPECT_EQ(saved.getInt("Frame"), 4);
    EXPECT_EQ(files::read(file + ".damaged-1/inside"), "kept");

    ASSERT_TRUE(saved.close());
    files::remove(copy);
    files::write(copy + "/inside", "kept too");
    open();
    ASSERT_TRUE(awaitTrouble());
    EXPECT_THAT(troubles, ElementsAre(StoreTrouble::CopySetAside));
    EXPECT_EQ(store_file::read(copy).values["Frame"], StoreValue(std::int64_t{4}));
    EXPECT_EQ(files::read(copy + ".damaged-1/inside"), "kept too");
}

// A link is set aside as a link, also one that leads nowhere but to itself, and what it leads to is never written.
TEST_F(StoreTest, AnythingButAFileInPlaceOfTheSaveIsSetAsideAndPlayGoesOnFromTheCopy) {
    const std::string outside = folder / "another save.db";
    ASSERT_TRUE(store_file::writeWhole(outside, {{"Frame", std::int64_t{99}}}));
    const auto outsideBytes = files::read(outside);
    const std::pair<const char*, std::function<void()>> kStandIns[] = {
        {"a link to itself", [this] { std::filesystem::create_symlink(file, file); }},
        {"a pipe", [this] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a device", [this] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a link to a save outside", [&] { std::filesystem::create_symlink(outside, file); }},
    };
    open();
    int frame = 0;
    playFrame(++frame);
    for (const auto& [name, plant] : kStandIns) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(saved.close());
        files::remove(file);
        plant();
        open();
        EXPECT_THAT(troubles, ElementsAre(StoreTrouble::RestoredFromCopy));
        EXPECT_EQ(saved.getInt("Frame"), frame);
        playFrame(++frame);
        reopen();
        EXPECT_THAT(troubles, IsEmpty());
        EXPECT_EQ(saved.getInt("Frame"), frame);
    }
    EXPECT_EQ(files::read(outside), outsideBytes);
}

// A home or a profile folder moved to another disk and linked back, or a profile named by a link: the save and its copy
// are read and written through the folders' links, and a link at the save's own name is still set aside unfollowed.
TEST_F(StoreTest, AProfileReachedThroughLinkedFoldersIsPlayedAndSavedAsAnyOther) {
    const std::string outside = folder / "another save.db";
    ASSERT_TRUE(store_file::writeWhole(outside, {{"Frame", std::int64_t{99}}}));
    const auto outsideBytes = files::read(outside);
    ASSERT_TRUE(files::makeFolders(folder / "disk/home/profile"));
    std::filesystem::create_directory_symlink(folder / "disk/home", folder / "home");
    std::filesystem::create_directory_symlink(folder / "home/profile", folder / "named");
    int frame = 0;
    for (const std::string& linked : {folder / "home/profile", folder / "named"}) {
        SCOPED_TRACE(linked);
        open(Store::Syncing::Synced, linked);
        playFrame(++frame);
        ASSERT_TRUE(saved.close());
        for (const char* name : {"/progress.db", "/progress-copy.db"}) {
            EXPECT_EQ(store_file::read(linked + name).values["Frame"], StoreValue(std::int64_t{frame})) << name;
        }
        open(Store::Syncing::Synced, linked);
        EXPECT_THAT(troubles, IsEmpty());
        EXPECT_EQ(saved.getInt("Frame"), frame);
        ASSERT_TRUE(saved.close());
    }
    const std::string save = folder / "named/progress.db";
    files::remove(save);
    std::filesystem::create_symlink(outside, save);
    open(Store::Syncing::Synced, folder / "named");
    EXPECT_THAT(troubles, ElementsAre(StoreTrouble::RestoredFromCopy));
    EXPECT_EQ(saved.getInt("Frame"), frame);
    ASSERT_TRUE(saved.close());
    EXPECT_EQ(files::read(outside), outsideBytes);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "named/progress.db.damaged-1"));
}

// SQLite opens the journal beside its file to see whether a commit cut short is to be rolled back. A pipe there held
// the game at its start, or its saving thread for good, and a folder or a link refused the start or failed every save;
// a link would lead the journal out of the profile. Anything but a file there is set aside, at the start as in play.
TEST_F(StoreTest, AnythingButAFileInPlaceOfTheJournalIsSetAsideAndTheSaveGoesOn) {
    const std::string journal = file + "-journal";
    const std::string outside = folder / "outside";
    const std::string nowhere = folder / "nowhere";
    ASSERT_TRUE(files::write(outside, "not a journal"));
    const std::pair<const char*, std::function<std::unique_ptr<StuckPipe>()>> kStandIns[] = {
        {"a pipe", [&] { return std::make_unique<StuckPipe>(journal); }},
        {"a folder",
         [&] {
             files::write(journal + "/inside", "kept");
             return nullptr;
         }},
        {"a link to a file outside",
         [&] {
             std::filesystem::create_symlink(outside, journal);
             return nullptr;
         }},
        {"a link to nothing outside",
         [&] {
             std::filesystem::create_symlink(nowhere, journal);
             return nullptr;
         }},
    };
    for (const auto& [name, plant] : kStandIns) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(profile);
        open();
        playFrame(1);
        ASSERT_TRUE(saved.close());
        // In place of the journal that a commit leaves, which is emptied rather than removed.
        std::unique_ptr<StuckPipe> pipe;
        int waits = 0;
        const auto replant = [&] {
            waits += pipe && pipe->wasWaitedOn();
            pipe.reset();
            files::remove(journal);
            pipe = plant();
        };
        replant();
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_THAT(troubles, IsEmpty());
        EXPECT_EQ(saved.getInt("Frame"), 1);
        playFrame(2);
        EXPECT_TRUE(reachesDisk(2));
        // The file is held between saves now. Each step goes on after a failure, so that the game is closed before
        // its pipe goes.
        replant();
        playFrame(3);
        EXPECT_TRUE(reachesDisk(3));
        // And after the last save, as the game quits.
        replant();
        EXPECT_TRUE(saved.close());
        for (const char* aside : {".damaged-1", ".damaged-2", ".damaged-3"}) {
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(journal + aside))) << aside;
        }
        open();
        EXPECT_THAT(troubles, IsEmpty());
        EXPECT_EQ(saved.getInt("Frame"), 3);
        EXPECT_TRUE(saved.close());
        waits += pipe && pipe->wasWaitedOn();
        EXPECT_EQ(waits, 0) << "times the game waited on a pipe";
    }
    EXPECT_EQ(files::read(outside), "not a journal");
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

// A pipe may take the journal's place after the store's look and before SQLite's own, which opens whatever stands
// there to see whether it holds a commit to roll back. That must fail, as a file that cannot be opened does, rather
// than wait for a writer that never comes.
TEST_F(StoreTest, SqliteNeverWaitsOnAPipeInThePlaceOfAJournal) {
    ASSERT_TRUE(files::makeFolders(profile));
    ASSERT_TRUE(store_file::writeWhole(file, {{"Frame", std::int64_t{1}}}));
    const StuckPipe pipe(file + "-journal");
    EXPECT_THROW(Sqlite(file).number("SELECT count(*) FROM store"), SqlError);
    EXPECT_FALSE(pipe.wasWaitedOn());
}

TEST_F(StoreTest, AFileRuinedDuringPlayIsWrittenAnewFromMemory) {
    open();
    playFrame(1);
    reopen();
    files::write(file, "ruin");
    saved.setInt("Later", 1);
    reopen();
    EXPECT_THAT(troubles, IsEmpty());
    EXPECT_EQ(saved.keys().size(), kItems + 2);
    EXPECT_EQ(files::read(file + ".damaged-1"), "ruin");
}

// The file is held open between saves: each of these is noticed at the next save, which writes a whole file anew.
TEST_F(StoreTest, AFileMovedReplacedOrGarbledWhileItIsHeldIsWrittenAnew) {
    const std::pair<const char*, void (*)(const std::string&)> kMishaps[] = {
        {"moved away", [](const std::string& path) { std::filesystem::rename(path, path + ".moved"); }},
        {"replaced", [](const std::string& path) { files::write(path, "ruin"); }},
        {"garbled in place",
         [](const std::string& path) {
             std::FILE* opened = std::fopen(path.c_str(), "r+b");
             std::fwrite(std::string(100, 'x').data(), 1, 100, opened);
             std::fclose(opened);
         }},
    };
    for (const auto& [name, mishap] : kMishaps) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(profile);
        open();
        // The first save makes the file; those after it change the file held.
        for (int frame = 1; frame <= 2; ++frame) {
            playFrame(frame);
            ASSERT_TRUE(reachesDisk(frame));
        }
        mishap(file);
        playFrame(3);
        ASSERT_TRUE(reachesDisk(3));
        reopen();
        EXPECT_THAT(troubles, IsEmpty());
        EXPECT_EQ(saved.getInt("Frame"), 3);
        EXPECT_TRUE(holdsOneWholeFrame());
        ASSERT_TRUE(saved.close());
        // What was moved away is left as it was.
        if (std::filesystem::exists(file + ".moved")) {
            EXPECT_EQ(store_file::read(file + ".moved").values["Frame"], StoreValue(std::int64_t{2}));
        }
    }
}

// A backup, a sync tool or a restore may put an older save in the file's place while the game runs. Committing the
// game's later changes into it would take the player back to the older coins: it is kept aside, and the player told.
// Every file written whole passes through the same counters in its header, which is all that SQLite looks at to tell
// that someone else changed the file, so an older one copied over a file that the game has just written anew (after
// a ruin, here) must be noticed all the same.
TEST_F(StoreTest, AnOlderSavePutInTheFilesPlaceIsSetAsideToldAndTheWholeStateWrittenAnew) {
    const std::string older = folder / "older.db";
    const auto rename = [](const std::string& from, const std::string& to) { std::filesystem::rename(from, to); };
    const auto copyInPlace = [](const std::string& from, const std::string& to) {
        std::ofstream(to, std::ios::binary | std::ios::trunc) << *files::read(from);
    };
    const auto counters = [](const std::string& path) { return files::read(path).value_or("").substr(24, 16); };
    const struct {
        const char* name;
        void (*put)(const std::string&, const std::string&);
        bool writtenAnew;
    } kWays[] = {
        {"renamed over it", rename, false},
        {"copied onto it in place", copyInPlace, false},
        {"copied onto a file written anew, with the same counters", copyInPlace, true},
    };
    for (const auto& [name, put, writtenAnew] : kWays) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(profile);
        open();
        playFrame(1);
        ASSERT_TRUE(reachesDisk(1));
        std::filesystem::copy_file(file, older, std::filesystem::copy_options::overwrite_existing);
        if (writtenAnew) files::write(file, "ruin");
        playFrame(2);
        ASSERT_TRUE(reachesDisk(2));
        if (writtenAnew) {
            ASSERT_EQ(counters(file), counters(older));
            ASSERT_TRUE(awaitTrouble());  // The ruin's.
            troubles.clear();
        }
        ASSERT_THAT(troubles, IsEmpty());
        put(older, file);
        saved.setInt("Later", 1);
        ASSERT_TRUE(awaitTrouble());
        EXPECT_THAT(troubles, ElementsAre(StoreTrouble::FileSetAside));
        reopen();
        EXPECT_EQ(saved.getInt("Frame"), 2);
        EXPECT_EQ(saved.getInt("Later"), 1);
        EXPECT_TRUE(holdsOneWholeFrame());
        const std::string aside = file + (writtenAnew ? ".damaged-2" : ".damaged-1");
        EXPECT_EQ(store_file::read(aside).values["Frame"], StoreValue(std::int64_t{1}));
        ASSERT_TRUE(saved.close());
    }
}

// SQLite writes a file in place, so a backup that shares the save's file by a hard link (`cp -al` of the profile,
// journal and all) would take in every later commit. Such a link is looked for before each commit, whether it was made
// before the game held the file or while it did, and the file written whole anew.
TEST_F(StoreTest, ASaveHardLinkedByABackupIsWrittenAnewAndTheBackupKeptAsItWas) {
    const std::string backup = folder / "backup";
    for (const bool whilePlaying : {false, true}) {
        SCOPED_TRACE(whilePlaying ? "linked while the game holds the file" : "linked before the game holds it");
        std::filesystem::remove_all(profile);
        std::filesystem::remove_all(backup);
        open();
        playFrame(1);
        ASSERT_TRUE(reachesDisk(1));
        playFrame(2);  // A commit, after the file was first written whole, leaves its emptied journal.
        ASSERT_TRUE(reachesDisk(2));
        if (!whilePlaying) saved.abandon();  // A killed game leaves the journal beside the file.
        ASSERT_TRUE(std::filesystem::exists(file + "-journal"));
        std::filesystem::create_directory(backup);
        for (const char* name : {"/progress.db", "/progress.db-journal", "/progress-copy.db"}) {
            std::filesystem::create_hard_link(profile + name, backup + name);
        }
        const auto before = files::read(backup + "/progress.db");

        if (!whilePlaying) open();
        EXPECT_EQ(saved.getInt("Frame"), 2);
        for (int frame = 3; frame <= 4; ++frame) {
            playFrame(frame);
            ASSERT_TRUE(reachesDisk(frame));
        }
        ASSERT_TRUE(saved.close());
        EXPECT_THAT(troubles, IsEmpty());
        EXPECT_TRUE(files::read(backup + "/progress.db") == before) << "the backup was written into";
        EXPECT_EQ(files::read(backup + "/progress.db-journal"), "");
        EXPECT_EQ(store_file::read(backup + "/progress.db").values["Frame"], StoreValue(std::int64_t{2}));
        EXPECT_EQ(std::filesystem::hard_link_count(file), 1u);
        open();
        EXPECT_EQ(saved.getInt("Frame"), 4);
        ASSERT_TRUE(saved.close());
    }
}

// The file is written anew beside the one that shares its name, and put in its place: a kill at any moment of that
// leaves one or the other.
TEST_F(StoreTest, AKillWhileASaveLinkedByABackupIsWrittenAnewLeavesAWholeSave) {
    const std::string backup = folder / "backup";
    for (int round = 0; round < 15; ++round) {
        std::filesystem::remove_all(profile);
        std::filesystem::remove_all(backup);
        Process game([&] {
            open();
            for (int frame = 1; frame <= 2; ++frame) {
                playFrame(frame);
                if (!reachesDisk(frame)) return 1;
            }
            std::filesystem::create_directory(backup);
            for (const char* name : {"/progress.db", "/progress.db-journal"}) {
                std::filesystem::create_hard_link(profile + name, backup + name);
            }
            say("linked");
            for (int frame = 3;; ++frame) playFrame(frame);
            return 0;
        });
        ASSERT_NO_FATAL_FAILURE(killAfter(game, "linked", round * 700));

        open();
        ASSERT_THAT(troubles, IsEmpty()) << "round " << round;
        ASSERT_TRUE(holdsOneWholeFrame()) << "round " << round;
        ASSERT_GE(saved.getInt("Frame"), 2);
        ASSERT_TRUE(saved.close());
        ASSERT_EQ(files::read(backup + "/progress.db-journal"), "") << "round " << round;
        ASSERT_EQ(store_file::read(backup + "/progress.db").values["Frame"], StoreValue(std::int64_t{2}));
    }
}

// The lock is on the folder, and a game keeps writing the folder that it locked whatever the profile's path comes to
// lead to in play: another player's profile there, which another game may own, is neither written nor set aside.
TEST_F(StoreTest, AGameWritesTheFolderItLockedWhateverItsPathComesToLeadTo) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool linked;
    };
    for (const auto& [name, linked] : {Case{"a link swapped for one to another profile", true},
                                       Case{"the folder moved away and another put at its path", false}}) {
        SCOPED_TRACE(name);
        const fs::path round = folder / (linked ? "linked" : "moved");
        const std::string locked = round / "A";
        const std::string path = round / "profile";
        std::string other = round / "B";
        ASSERT_TRUE(files::makeFolders(linked ? locked : path));
        if (linked) fs::create_directory_symlink(locked, path);
        {
            Store another;
            ASSERT_EQ(another.open(other), OpenResult::Opened);
            another.setInt("Frame", 100);
            ASSERT_TRUE(another.close());
        }
        open(Store::Syncing::Synced, path);
        playFrame(1);
        const auto reached = [&](const std::string& at, int frame) {
            return store_file::read(at + "/progress.db").values["Frame"] == StoreValue(std::int64_t{frame});
        };
        ASSERT_TRUE(eventually([&] {
            saved.endFrame();
            return reached(path, 1);
        }));
        if (linked) {
            fs::create_directory_symlink(other, path + ".new");
            fs::rename(path + ".new", path);
        } else {
            fs::rename(path, locked);
            fs::rename(other, path);
            other = path;
        }
        playFrame(2);
        eventually([&] {
            saved.endFrame();
            return reached(locked, 2) || !troubles.empty();
        });
        EXPECT_TRUE(reached(locked, 2));
        EXPECT_THAT(troubles, IsEmpty());
        for (const char* kept : {"/progress.db", "/progress-copy.db"}) {
            EXPECT_EQ(store_file::read(other + kept).values["Frame"], StoreValue(std::int64_t{100})) << kept;
        }
        EXPECT_FALSE(fs::exists(other + "/progress.db.damaged-1"));
        Store third;
        EXPECT_EQ(third.open(locked), OpenResult::InUse);
        ASSERT_TRUE(saved.close());
        EXPECT_EQ(store_file::read(locked + "/progress-copy.db").values["Frame"], StoreValue(std::int64_t{2}));
    }
}

// SQLite takes names of at most 512 bytes, and the longest of the store's is the folder's followed by
// "/progress-copy.db.new-journal": a profile at a far longer path is saved, copied and read back all the same.
TEST_F(StoreTest, AProfileAtAPathLongerThanSqliteTakesIsSavedAndReadBack) {
    std::string deep = folder.path();
    while (deep.size() < 1500) deep += "/" + std::string(200, 'p');
    open(Store::Syncing::Synced, deep);
    playFrame(1);
    ASSERT_TRUE(saved.close());
    EXPECT_THAT(troubles, IsEmpty());
    open(Store::Syncing::Synced, deep);
    EXPECT_THAT(troubles, IsEmpty());
    EXPECT_EQ(saved.getInt("Frame"), 1);
    EXPECT_TRUE(holdsOneWholeFrame());
    ASSERT_TRUE(saved.close());
    EXPECT_EQ(Store::peekInt(deep, "Frame"), 1);
    // And the copy is good to fall back on.
    ASSERT_TRUE(files::remove(deep + "/progress.db"));
    open(Store::Syncing::Synced, deep);
    EXPECT_THAT(troubles, ElementsAre(StoreTrouble::RestoredFromCopy));
    EXPECT_EQ(saved.getInt("Frame"), 1);
}

// The store reaches its files through the folder with a slash; a folder one byte longer than the system takes then is
// refused before anything is made.
TEST_F(StoreTest, AProfileAtAPathTooLongForTheSystemIsRefusedAndNothingMade) {
    const std::string top = folder / "deep";
    constexpr std::size_t kLongest = PATH_MAX - 2;
    EXPECT_EQ(saved.open(deepFolder(top, kLongest + 1)), OpenResult::TooLong);
    EXPECT_FALSE(std::filesystem::exists(top));
    const std::string deep = deepFolder(top, kLongest);
    ASSERT_EQ(deep.size(), kLongest);
    open(Store::Syncing::Synced, deep);
    playFrame(1);
    EXPECT_TRUE(saved.close());
    EXPECT_EQ(Store::peekInt(deep, "Frame"), 1);
}

TEST_F(StoreTest, AFullDiskIsToldOnceAndSavingResumesByItself) {
    open();
    playFrame(1);
    ASSERT_TRUE(reachesDisk(1));
    ASSERT_TRUE(copyReaches(1));
    {
        const FullDisk full;
        playFrame(2);
        awaitTrouble();
        for (int frame = 3; frame <= 15; ++frame) {
            playFrame(frame);
            usleep(100'000);
        }
    }
    EXPECT_TRUE(reachesDisk(15));
    EXPECT_THAT(troubles, ElementsAre(StoreTrouble::CannotSave));

    {
        const FullDisk full;
        playFrame(16);
        EXPECT_FALSE(saved.close());
    }
    open();
    EXPECT_EQ(saved.getInt("Frame"), 15);
    EXPECT_TRUE(holdsOneWholeFrame());
}

// However few descriptors are left, at the start or in play, the good file stays as it is and nothing is set aside:
// the save fails, is told as one that fails, and goes through once descriptors are back.
TEST_F(StoreTest, AShortageOfDescriptorsIsAFailureToSaveAndNeverDamage) {
    constexpr int kFewest = 0;
    constexpr int kMost = 12;
    const auto nothingSetAside = [this] {
        return std::ranges::none_of(files::list(profile),
                                    [](const auto& name) { return name.find(".damaged") != std::string::npos; });
    };
    open();
    playFrame(1);
    ASSERT_TRUE(reachesDisk(1) && copyReaches(1));
    int frame = 1;
    for (int free = kFewest; free <= kMost; ++free) {
        {
            // A save that fails lets go of the file, and may go through on the descriptor that this gives back: the
            // next is made with as few free.
            FewDescriptors few(free);
            for (int again = 0; again < 2; ++again) {
                playFrame(++frame);
                saved.settle();
                few.again();
            }
        }
        EXPECT_TRUE(nothingSetAside()) << free << " free: " << testing::PrintToString(files::list(profile));
        EXPECT_TRUE(reachesDisk(frame)) << free << " free";
    }
    EXPECT_THAT(troubles, AllOf(Contains(StoreTrouble::CannotSave), Each(StoreTrouble::CannotSave)));
    ASSERT_TRUE(saved.close());

    for (int free = kFewest; free <= kMost; ++free) {
        {
            const FewDescriptors few(free);
            Store opened;
            const auto result = opened.open(profile);
            EXPECT_THAT(result, AnyOf(OpenResult::Opened, OpenResult::Unreadable)) << free << " free";
            if (result == OpenResult::Opened) {
                EXPECT_EQ(opened.getInt("Frame"), frame) << free << " free";
            } else {
                EXPECT_THAT(opened.unreadableBecause(), testing::HasSubstr(std::strerror(EMFILE))) << free << " free";
            }
        }
        EXPECT_TRUE(nothingSetAside()) << free << " free: " << testing::PrintToString(files::list(profile));
    }
    open();
    EXPECT_THAT(troubles, IsEmpty());
    EXPECT_EQ(saved.getInt("Frame"), frame);
    EXPECT_TRUE(holdsOneWholeFrame());
}

// A save written whole while too few descriptors were left to hold the file after is still watched: another program's
// file put in its place before the next save is set aside and told, as it is while the file is held.
TEST_F(StoreTest, AFileSwappedInAfterASaveWithTooFewDescriptorsIsSetAsideAndTold) {
    constexpr int kMost = 12;
    const std::string other = folder / "other";
    {
        Store another;
        ASSERT_EQ(another.open(other), OpenResult::Opened);
        another.setInt("Frame", -1);
        ASSERT_TRUE(another.close());
    }
    open();
    int frame = 0;
    int setAside = 0;
    for (int free = 0; free <= kMost; ++free) {
        {
            const FewDescriptors few(free);
            playFrame(++frame);
            saved.settle();
        }
        if (store_file::read(file).values["Frame"] != StoreValue(std::int64_t{frame})) continue;
        ASSERT_TRUE(files::write(profile + "/swapped.db", files::read(other + "/progress.db").value_or("")));
        ASSERT_EQ(std::rename((profile + "/swapped.db").c_str(), file.c_str()), 0);
        troubles.clear();
        playFrame(++frame);
        EXPECT_TRUE(reachesDisk(frame)) << free << " free";
        EXPECT_THAT(troubles, Contains(StoreTrouble::FileSetAside)) << free << " free";
        EXPECT_EQ(store_file::read(format("%s.damaged-%d", file, ++setAside)).values["Frame"],
                  StoreValue(std::int64_t{-1}))
            << free << " free";
    }
    EXPECT_GT(setAside, 0);
}

// A file that cannot be read for want of memory is not damaged: it is kept, and read once there is memory again.
TEST_F(StoreTest, AShortageOfMemoryIsAFailureToReadAndNeverDamage) {
    open();
    playFrame(1);
    ASSERT_TRUE(saved.close());
    const files::HeldFolder held(profile);
    const std::string path = held.name() + "progress.db";
    const int status = Process([&path] {
                           store_file::Contents read;
                           try {
                               const NoMemory none;
                               read = store_file::read(path);
                           } catch (const std::bad_alloc&) {
                               return 3;
                           }
                           return static_cast<int>(read.state) + 10;
                       }).wait();
    EXPECT_EQ(status, 10 + static_cast<int>(store_file::State::Unreadable));
    open();
    EXPECT_THAT(troubles, IsEmpty());
    EXPECT_TRUE(holdsOneWholeFrame());
}

TEST_F(StoreTest, AProfileThatCannotBeMadeIsToldAndSavedOnceItCan) {
    files::write(profile, "a file in the folder's place");
    open();
    playFrame(1);
    ASSERT_TRUE(awaitTrouble());
    files::remove(profile);
    EXPECT_TRUE(reachesDisk(1));
    EXPECT_THAT(troubles, ElementsAre(StoreTrouble::CannotSave));
}

// A folder removed in play holds no profile: the save makes it again at the path. But another profile put there in
// its place meanwhile is left as it is, and saving fails until it goes.
TEST_F(StoreTest, AProfileFolderRemovedInPlayIsMadeAgainUnlessAnotherProfileTookItsPlace) {
    open();
    playFrame(1);
    ASSERT_TRUE(reachesDisk(1) && copyReaches(1));
    ASSERT_TRUE(files::remove(profile));
    playFrame(2);
    EXPECT_TRUE(reachesDisk(2) && copyReaches(2));
    EXPECT_THAT(troubles, IsEmpty());

    ASSERT_TRUE(files::remove(profile));
    {
        Store another;
        ASSERT_EQ(another.open(profile), OpenResult::Opened);
        another.setInt("Frame", 100);
        ASSERT_TRUE(another.close());
    }
    playFrame(3);
    ASSERT_TRUE(awaitTrouble());
    EXPECT_THAT(troubles, ElementsAre(StoreTrouble::CannotSave));
    EXPECT_EQ(store_file::read(file).values["Frame"], StoreValue(std::int64_t{100}));
    EXPECT_EQ(store_file::read(copy).values["Frame"], StoreValue(std::int64_t{100}));
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged-1"));
    ASSERT_TRUE(files::remove(profile));
    EXPECT_TRUE(reachesDisk(3));
}

TEST_F(StoreTest, AReadOnlyProfileIsPlayedAndAnUnreadableOneLeftAlone) {
    open();
    playFrame(4);
    saved.close();
    chmod(folder.path().c_str(), 0755);
    // A journal that a game made before the folder became read-only.
    const std::string journal = file + "-journal";
    files::write(journal, "");
    chmod(journal.c_str(), 0666);
    chmod(profile.c_str(), 0555);
    const auto asOrdinaryUser = [](const std::function<bool()>& check) {
        constexpr int kNobody = 65534;
        return Process([&] { return (getuid() != 0 || setuid(kNobody) == 0) && check() ? 0 : 1; }).wait() == 0;
    };

    chmod(file.c_str(), 0444);
    EXPECT_TRUE(asOrdinaryUser([this] {
        open();
        const bool loaded = saved.getInt("Frame") == 4;
        playFrame(5);
        // The copy fails too, and may be told first.
        return loaded && awaitTrouble(StoreTrouble::CannotSave);
    }));

    // The file itself takes the saves, but no copy can be made beside it.
    chmod(file.c_str(), 0666);
    EXPECT_TRUE(asOrdinaryUser([this] {
        open();
        playFrame(5);
        return awaitTrouble() && troubles == std::vector{StoreTrouble::CannotCopy} && reachesDisk(5);
    }));

    chmod(profile.c_str(), 0777);
    files::remove(journal);
    chmod(file.c_str(), 0);
    EXPECT_TRUE(asOrdinaryUser([this] { return saved.open(profile) == OpenResult::Unreadable; }));
    EXPECT_THAT(files::list(profile), ElementsAre("progress-copy.db", "progress.db"));
}

}  // namespace
}  // namespace engine
