#include "state/pack_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "engine/core/format.h"
#include "engine/gfx/frame_cache.h"
#include "engine/gfx/sheet_format.h"
#include "engine/io/files.h"

using namespace engine;

namespace {

// Pictures and sheet pages; then sheets, property lists (lists and particles), fonts, sounds and rigs.
constexpr std::array<std::string_view, 4> kPictureKinds{".png", ".jpg", ".jpeg", ".pvr.ccz"};
constexpr std::array<std::string_view, 8> kOtherKinds{".plist", ".ttf", ".otf", ".ttc",
                                                      ".mp3",   ".ogg", ".wav", ".skel"};

// The largest pack, the event restaurant's, unpacks to 13 MB.
constexpr std::uint64_t kLargestPack = 64 << 20;
// A receipt has a short line for each file of its pack; the largest, of 35 files, takes under 1 kB.
constexpr std::size_t kLargestReceipt = 1 << 20;

bool isOfKind(std::string_view name, const auto& kinds) {
    return std::ranges::any_of(kinds, [name](std::string_view kind) { return name.ends_with(kind); });
}

// The start of a picture's file, which holds its header: a page's in 12 bytes, a PNG's or a JPEG's ahead of the pixels.
// The rest, which may be tens of megabytes, is not read.
std::string headerOf(const std::string& path) {
    constexpr std::size_t kHeaderBytes = 64 << 10;
    return files::readStart(path, kHeaderBytes);
}

struct Inspection {
    std::string fault;  // Empty when nothing is wrong.
    // The folder or one of its pictures could not be read for want of descriptors or memory: nothing is known of them.
    bool unreadableNow = false;
};

// The 64 MB count bytes on the disk, and a picture becomes what its header claims. One that claims more than any art of
// the game is refused before anything decodes it. A picture that cannot be looked at now is not taken for one that
// passes.
Inspection inspect(const std::string& folder) {
    namespace fs = std::filesystem;
    const auto unreadableNow = [](const std::string& what, int reason) {
        return Inspection{format("cannot read %s now: %s", what, std::strerror(reason)), true};
    };
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string path = entry->path().string();
        std::error_code unreadable;
        if (!isOfKind(path, kPictureKinds) || !entry->is_regular_file(unreadable)) continue;
        const std::string header = headerOf(path);
        if (header.empty() && files::isShortage(errno)) return unreadableNow(path, errno);
        if (isOversized(path, header)) {
            return {
                format("%s is larger than any picture of the game", entry->path().lexically_relative(folder).string())};
        }
    }
    if (error && files::isShortage(error.value())) return unreadableNow(folder, error.value());
    return {};
}

const UnzipRules kPackRules{
    .admits = [](std::string_view name) { return isOfKind(name, kPictureKinds) || isOfKind(name, kOtherKinds); },
    .largestContents = kLargestPack,
    .inspect = [](const std::string& folder) { return inspect(folder).fault; },
};

std::string archivePath(const std::string& archive) {
    return files::find("packs/" + archive);
}

// Not a kind that a pack may hold, so no file of the pack can take its place.
std::string receiptPath(const std::string& archive) {
    return packFolder(archive) + "edition.receipt";
}

// Packs were once unpacked into the profile itself, beside a receipt named for the archive. Those of its files that are
// still as that receipt has them are of no more use.
void removeEarlierLayout(const std::string& archive) {
    const std::string receipt = files::writablePath() + archive + ".receipt";
    std::istringstream lines(files::read(receipt, kLargestReceipt).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(line.find(' ') + 1);
        const bool ours = kPackRules.admits(name) && name.find('/') == std::string::npos;
        if (ours && holdsEdition(files::writablePath(), line) == Holds::Yes)
            files::remove(files::writablePath() + name);
    }
    files::remove(receipt);
}

}  // namespace

std::string packFolder(const std::string& archive) {
    const std::string_view name(archive);
    return files::writablePath() + "packs/" + std::string(name.substr(0, name.rfind(".zip"))) + "/";
}

UnzipResult unpackPack(const std::string& archive) {
    const std::string path = archivePath(archive);
    const std::string edition = archiveEdition(path);
    UnzipResult result = unzip(path, packFolder(archive), kPackRules);
    // Without its receipt a pack is merely unpacked once more.
    if (!result) return result;
    files::write(receiptPath(archive), edition);
    removeEarlierLayout(archive);
    return result;
}

bool isUnpacked(const std::string& archive) {
    const std::string edition = archiveEdition(archivePath(archive));
    return !edition.empty() && files::read(receiptPath(archive), kLargestReceipt) == edition;
}

PackState refreshPack(const std::string& archive) {
    const std::string edition = archiveEdition(archivePath(archive));
    if (edition.empty() && files::isShortage(errno)) return PackState::UnreadableNow;
    if (!edition.empty()) {
        const auto receipt = files::read(receiptPath(archive), kLargestReceipt);
        if (!receipt && files::isShortage(errno)) return PackState::UnreadableNow;
        if (receipt != edition) {
            const UnzipResult unpacked = unpackPack(archive);
            if (unpacked) return PackState::Sound;
            return unpacked.unreadableNow ? PackState::UnreadableNow : PackState::Damaged;
        }
    }
    const std::string folder = packFolder(archive);
    if (!edition.empty()) {
        const Holds holds = holdsEdition(folder, edition);
        if (holds != Holds::Yes) return holds == Holds::No ? PackState::Damaged : PackState::UnreadableNow;
    }
    // A pack installed by an earlier game was not inspected.
    const Inspection inspection = inspect(folder);
    if (inspection.unreadableNow) return PackState::UnreadableNow;
    return inspection.fault.empty() ? PackState::Sound : PackState::Damaged;
}

void removePack(const std::string& archive) {
    files::remove(packFolder(archive));
}
