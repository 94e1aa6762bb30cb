// What each world map shows as it opens for a new player: a ground whose colour no other map shares, and the
// place's own landmark, whole between the side panels and clear of the levels and signposts.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/core/format.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite.h"
#include "engine/text/label.h"
#include "meta/display/side_panels.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "support/world_maps.h"
#include "widgets/screen.h"
#include "worldmap/level_thumb.h"

using engine::format;
using playtest::play;

namespace {

// Two first views whose main colours lie closer than this (CIE 1976 colour difference) read as one ground.
constexpr double kSameColour = 10;
// The map between the side panels and below the top bar, in the pixels of a 1136 x 640 frame.
constexpr int kLeft = 120;
constexpr int kTop = 80;
constexpr int kRight = 1050;
constexpr int kStep = 4;

using Lab = std::array<double, 3>;

Lab labOf(engine::Color c) {
    const auto linear = [](int u) {
        const double v = u / 255.0;
        return v > 0.04045 ? std::pow((v + 0.055) / 1.055, 2.4) : v / 12.92;
    };
    const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double x = f((r * 0.4124 + g * 0.3576 + b * 0.1805) / 0.95047);
    const double y = f(r * 0.2126 + g * 0.7152 + b * 0.0722);
    const double z = f((r * 0.0193 + g * 0.1192 + b * 0.9505) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double distance(const Lab& a, const Lab& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The colour that most of the view has: of the commonest colours, at four bits a channel, the one with the most
// pixels near it, given as their mean. A ground's shading and what lies strewn on it count as the ground.
Lab mainColour(const engine::Image& frame) {
    constexpr double kNear = 8;
    std::vector<Lab> samples;
    std::map<int, int> coarse;
    for (int y = kTop; y < frame.height(); y += kStep) {
        for (int x = kLeft; x < kRight; x += kStep) {
            const engine::Color c = frame.at(x, y);
            samples.push_back(labOf(c));
            ++coarse[(c.r >> 4) << 8 | (c.g >> 4) << 4 | c.b >> 4];
        }
    }
    std::vector<std::pair<int, int>> commonest(coarse.begin(), coarse.end());
    std::ranges::sort(commonest, [](auto a, auto b) { return a.second > b.second; });
    commonest.resize(std::min<std::size_t>(commonest.size(), 12));

    Lab best{};
    std::size_t bestCount = 0;
    for (const auto& [key, count] : commonest) {
        const auto level = [&](int shift) { return static_cast<std::uint8_t>(((key >> shift) & 15) * 17); };
        const Lab centre = labOf({level(8), level(4), level(0), 255});
        Lab sum{};
        std::size_t near = 0;
        for (const Lab& sample : samples) {
            if (distance(sample, centre) >= kNear) continue;
            for (int i = 0; i < 3; ++i) sum[i] += sample[i];
            ++near;
        }
        if (near > bestCount) {
            bestCount = near;
            best = {sum[0] / near, sum[1] / near, sum[2] / near};
        }
    }
    return best;
}

// Opens world `world` for a player at its first level, with the level start that it offers closed.
void openFirstView(int world) {
    play(format("launch\n reach %d 1\n map %d\n wait 3\n back\n wait 2", world, world));
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

TEST(FirstViews, OpenOnGroundsOfTheirOwnColour) {
    const auto folder = std::filesystem::temp_directory_path() / format("first-views-%d", ::getpid());
    std::filesystem::create_directories(folder);
    std::vector<Lab> colours;
    for (int world = 1; world <= static_cast<int>(worldMaps().size()); ++world) {
        playtest::Session session;
        openFirstView(world);
        const std::string path = (folder / format("w%02d.png", world)).string();
        playtest::shot(path);
        const std::optional<engine::Image> frame = engine::Image::load(path);
        ASSERT_TRUE(frame) << path;
        colours.push_back(mainColour(*frame));
    }
    std::filesystem::remove_all(folder);
    for (std::size_t a = 0; a < colours.size(); ++a) {
        for (std::size_t b = a + 1; b < colours.size(); ++b) {
            EXPECT_GE(distance(colours[a], colours[b]), kSameColour) << "worlds " << a + 1 << " and " << b + 1;
        }
    }
}

TEST(FirstViews, ShowTheirLandmarkWholeAndClearOfTheLevels) {
    for (int world = 1; world <= static_cast<int>(worldMaps().size()); ++world) {
        SCOPED_TRACE(world);
        playtest::Session session;
        openFirstView(world);
        const std::string picture = format("KQ2Map%dSight.png", world);
        engine::Node* sight = playtest::findTopmost([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
            return sprite && sprite->pictureName() == picture;
        });
        ASSERT_TRUE(sight && playtest::isOnShow(*sight));
        const engine::Rect box = sight->worldBox();
        EXPECT_GE(box.origin.x, kDisplayLeftPanel);
        EXPECT_LE(box.origin.x + box.size.width, kDesignSize.width - kDisplayRightPanel);
        EXPECT_GE(box.origin.y, 0);
        for (engine::Node* node : playtest::nodesOnShow()) {
            const bool level = dynamic_cast<LevelThumb*>(node) != nullptr;
            const auto* label = dynamic_cast<engine::Label*>(node);
            const bool sign = label && label->text().find("Restaurant") != std::string::npos;
            if (level || sign) {
                EXPECT_FALSE(overlaps(box, node->worldBox())) << playtest::className(*node);
            }
        }
    }
}

}  // namespace
