#include "online/profile_pictures.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/core/workers.h"
#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/log.h"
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

// Each address is tried once in a run, however often its owner's record changes.
std::set<std::pair<std::string, std::string>> tried;
std::deque<Fetch> waiting;
int fetching = 0;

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

void save(const Fetch& fetch, const std::string& png) {
    --fetching;
    if (png.empty() || !files::write(fetch.path, png)) logInfo("no usable photo for %s", fetch.userId);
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
                if (!response.succeeded()) return save(fetch, "");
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
    // The player's own photo, on the map's avatar button, does not wait behind a list of others.
    if (userId == UserID) {
        waiting.push_front({userId, address, *path});
    } else {
        waiting.push_back({userId, address, *path});
    }
    fetchNext();
}
