#include "host/pack_files.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

#include "engine/io/files.h"

using namespace engine;

namespace host {
namespace {

// Pictures, sheets and their pages, property lists (lists and particles), fonts, sounds and rigs.
constexpr std::array<std::string_view, 12> kPackKinds{".png", ".jpg", ".jpeg", ".pvr.ccz", ".plist", ".ttf",
                                                      ".otf", ".ttc", ".mp3",  ".ogg",     ".wav",   ".skel"};

// The largest pack, the event restaurant's, unpacks to 13 MB.
constexpr std::uint64_t kLargestPack = 64 << 20;
// A receipt has a short line for each file of its pack; the largest, of 35 files, takes under 1 kB.
constexpr std::size_t kLargestReceipt = 1 << 20;

const UnzipRules kPackRules{
    .admits =
        [](std::string_view name) {
            return std::ranges::any_of(kPackKinds, [name](std::string_view kind) { return name.ends_with(kind); });
        },
    .largestContents = kLargestPack,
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
        if (ours && holdsEdition(files::writablePath(), line)) files::remove(files::writablePath() + name);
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

bool refreshPack(const std::string& archive) {
    const std::string edition = archiveEdition(archivePath(archive));
    if (edition.empty()) return true;
    if (files::read(receiptPath(archive), kLargestReceipt) != edition) return static_cast<bool>(unpackPack(archive));
    return holdsEdition(packFolder(archive), edition);
}

void removePack(const std::string& archive) {
    files::remove(packFolder(archive));
}

}  // namespace host
