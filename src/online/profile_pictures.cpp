#include "online/profile_pictures.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/log.h"
#include "online/records.h"

using namespace engine;

namespace {

constexpr size_t kLongestId = 64;
constexpr int kLongestPhotoSide = 2048;

// Each address is tried once in a run, however often its owner's record changes.
std::set<std::pair<std::string, std::string>> tried;

bool savePhoto(const std::string& bytes, const std::string& path) {
    const auto size = Image::measure(bytes);
    if (!size || std::max(size->width, size->height) > kLongestPhotoSide) return false;
    auto image = Image::decode(bytes);
    if (!image) return false;
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) image->at(x, y).a = 255;
    }
    return files::write(path, image->encodePng());
}

}  // namespace

std::optional<std::string> profilePicturePath(const std::string& userId) {
    const bool plain = std::ranges::all_of(userId, [](unsigned char letter) { return std::isalnum(letter); });
    if (!plain || userId.empty() || userId.size() > kLongestId) return std::nullopt;
    return files::writablePath() + userId + "_Photo.png";
}

std::optional<std::string> savedProfilePicture(const std::string& userId) {
    const auto path = profilePicturePath(userId);
    return path && files::exists(*path) ? path : std::nullopt;
}

void saveLBUserProfilePic(const std::string& userId) {
    const LBUserDetail* player = findPlayer(userId);
    const auto path = profilePicturePath(userId);
    const std::string address = player ? fieldText(*player, player_field::kPhotoUrl) : "";
    const bool onTheWeb = address.starts_with("http://") || address.starts_with("https://");
    if (!path || !onTheWeb || files::exists(*path) || !tried.emplace(*path, address).second) return;

    http::get(address, [userId, path = *path](const http::Response& response) {
        if (!response.succeeded() || !savePhoto(response.body, path)) logInfo("no usable photo for %s", userId);
    });
}
