#include "online/profile_pictures.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/workers.h"
#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/log.h"
#include "engine/io/store.h"
#include "online/account.h"
#include "online/records.h"

using namespace engine;

namespace {

constexpr size_t kLongestId = 64;
constexpr const char* kPhotoEnding = "_Photo.png";

// A list of players can ask for a hundred photos at once; they are fetched a few at a time.
constexpr int kFetchesAtOnce = 3;
// Far more than a photo of the size the game keeps needs; a larger answer is not read on.
constexpr size_t kLargestPhotoFile = 2 << 20;
constexpr int kLongestPhotoSide = 2048;
// Photos are kept at about the size they are drawn, at twice the design size: the player's own up to the profile
// popup's, those of others up to a row's.
constexpr int kOwnPhotoSide = 320;
constexpr int kOthersPhotoSide = 112;
// Other players' photos kept on disk; the one shown least recently goes first. The own photo always stays.
constexpr size_t kOthersPhotosKept = 150;

struct Fetch {
    std::string userId;
    std::string address;
    std::string path;
};

// Photos that came and could not be used, damaged, too large or taking too long to read, are not fetched again at
// later starts unless their owner names another address: "ID HASH" lines, the latest last, in a stored list that
// keeps only so many.
constexpr const char* kRefusedKey = "RefusedPhotos";
constexpr size_t kRefusalsKept = 150;
constexpr size_t kLongestRefusal = kLongestId + 1 + 16;

// Each address is tried once in a run, however often its owner's record changes.
std::set<std::pair<std::string, std::string>> tried;
std::deque<Fetch> waiting;
int fetching = 0;

// An address is only remembered by its hash, as it may be long.
std::string refusal(const std::string& userId, const std::string& address) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char letter : address) hash = (hash ^ letter) * 1099511628211ull;
    return format("%s %016llx", userId, static_cast<unsigned long long>(hash));
}

std::vector<std::string> refusals() {
    const std::string list = store().getString(kRefusedKey);
    std::vector<std::string> lines;
    // A list longer than the game keeps was not written by it.
    if (list.size() > kRefusalsKept * (kLongestRefusal + 1)) return lines;
    for (size_t start = 0; start < list.size();) {
        const size_t end = std::min(list.find('\n', start), list.size());
        lines.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool refusedBefore(const std::string& userId, const std::string& address) {
    return std::ranges::count(refusals(), refusal(userId, address)) > 0;
}

void rememberRefused(const Fetch& fetch) {
    std::vector<std::string> lines = refusals();
    std::erase(lines, refusal(fetch.userId, fetch.address));
    lines.push_back(refusal(fetch.userId, fetch.address));
    if (lines.size() > kRefusalsKept) lines.erase(lines.begin(), lines.end() - kRefusalsKept);
    std::string list;
    for (const std::string& line : lines) list += (list.empty() ? "" : "\n") + line;
    store().setString(kRefusedKey, list);
}

// Off the game thread: the bytes as the PNG that is kept, without alpha and about the size it is drawn; or nothing.
std::string photoFile(const std::string& bytes, int longestSide) {
    const auto size = Image::measure(bytes);
    if (!size || std::max(size->width, size->height) > kLongestPhotoSide) return "";
    auto image = Image::decode(bytes);
    if (!image) return "";
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) image->at(x, y).a = 255;
    }
    // Halving an opaque picture blends it rightly, and keeps it at least as large as it is drawn.
    while (std::max(image->width(), image->height()) >= 2 * longestSide) *image = image->mipmapped();
    return image->encodePng();
}

// Removes the photos of others that were shown least recently, beyond the number kept.
void keepFewPhotos() {
    namespace fs = std::filesystem;
    const auto own = profilePicturePath(UserID);
    std::vector<std::pair<fs::file_time_type, std::string>> others;
    for (const std::string& name : files::list(files::writablePath())) {
        const std::string path = files::writablePath() + name;
        if (!name.ends_with(kPhotoEnding) || path == own) continue;
        std::error_code error;
        others.emplace_back(fs::last_write_time(path, error), path);
    }
    if (others.size() <= kOthersPhotosKept) return;
    std::ranges::sort(others);
    for (size_t index = 0; index < others.size() - kOthersPhotosKept; ++index) files::remove(others[index].second);
}

void fetchNext();

// Without a PNG when nothing came; with an empty one when what came was no usable photo.
void save(const Fetch& fetch, const std::optional<std::string>& png) {
    --fetching;
    if (png && png->empty()) rememberRefused(fetch);
    if (!png || png->empty() || !files::write(fetch.path, *png)) logInfo("no usable photo for %s", fetch.userId);
    keepFewPhotos();
    fetchNext();
}

void fetchNext() {
    while (fetching < kFetchesAtOnce && !waiting.empty()) {
        Fetch fetch = std::move(waiting.front());
        waiting.pop_front();
        if (files::exists(fetch.path)) continue;
        ++fetching;
        const int side = fetch.userId == UserID ? kOwnPhotoSide : kOthersPhotoSide;
        http::get(
            fetch.address,
            [fetch, side](const http::Response& response) {
                // Perhaps only the network: it is tried again at the next start.
                if (!response.succeeded()) return save(fetch, std::nullopt);
                workers::run([fetch, side, bytes = response.body] {
                    return [fetch, png = photoFile(bytes, side)] { save(fetch, png); };
                });
            },
            kLargestPhotoFile);
    }
}

}  // namespace

std::optional<std::string> profilePicturePath(const std::string& userId) {
    const bool plain = std::ranges::all_of(userId, [](unsigned char letter) { return std::isalnum(letter); });
    if (!plain || userId.empty() || userId.size() > kLongestId) return std::nullopt;
    return files::writablePath() + userId + kPhotoEnding;
}

std::optional<std::string> savedProfilePicture(const std::string& userId) {
    const auto path = profilePicturePath(userId);
    return path && files::exists(*path) ? path : std::nullopt;
}

std::optional<std::string> shownProfilePicture(const std::string& userId) {
    const auto path = savedProfilePicture(userId);
    // The photo's own time, also when a link stands in its place: what a link leads to is not touched.
    if (path) ::utimensat(AT_FDCWD, path->c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
    return path;
}

void saveLBUserProfilePic(const std::string& userId) {
    const LBUserDetail* player = findPlayer(userId);
    const auto path = profilePicturePath(userId);
    const std::string address = player ? fieldText(*player, player_field::kPhotoUrl) : "";
    const bool onTheWeb = address.starts_with("http://") || address.starts_with("https://");
    if (!path || !onTheWeb || files::exists(*path) || !tried.emplace(*path, address).second) return;
    if (refusedBefore(userId, address)) return;
    // The player's own photo, on the map's avatar button, does not wait behind a list of others.
    if (userId == UserID) {
        waiting.push_front({userId, address, *path});
    } else {
        waiting.push_back({userId, address, *path});
    }
    fetchNext();
}
