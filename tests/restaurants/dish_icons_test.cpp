// How the dishes of each restaurant read on an order card. An order of three dishes fits each into a slot 86 points
// wide and 62 high, which is the smallest a dish is ever shown to the player who has to tell it from its neighbours.
// There every two dishes of a restaurant differ over a good part of the slot, in colour and in light and dark alike
// (shape shows in light and dark), and the food, not the plate or tray under it, covers a good part of the icon.
// Food is what has colour, or what stands out from the empty plate, glass or tray that the kitchen shows: white rice
// or cream counts where it reads against its plate, and not where it melts into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/gfx/texture.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "restaurants/catalog_trucks.h"
#include "restaurants/kit/restaurant_config.h"
#include "state/progress.h"
#include "state/registry.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

// The order card's slot for each of three dishes, in points, which is pixels on a screen of the design size.
constexpr int kSlotWidth = 86;
constexpr int kSlotHeight = 62;
// Two dishes differ where their colours at one point of the slot differ by at least this much (CIE 1976, where 2 is
// just noticeable) ...
constexpr float kUnlike = 20;
// ... and each two differ so over at least this share of the slot: 4 % is 213 pixels, a blob 16 points across.
constexpr float kLeastUnlikeShare = 0.04f;
// The same for lightness alone, which is all that a glance in poor light, or colour-blind eyes, go by.
constexpr float kUnlikeLight = 15;
constexpr float kLeastUnlikeLightShare = 0.03f;
// Food is what has colour, as plates, trays, glass and their outlines are near grey, or what differs from the empty
// container by as much as two dishes must.
constexpr float kFoodChroma = 16;
// The food covers at least this share of the icon's box as the slot shows it, in a restaurant's median dish; and
// in every dish at least this, which a lone food in one of four places on a plate still reaches.
constexpr float kLeastMedianFoodShare = 0.30f;
constexpr float kLeastFoodShare = 0.15f;

struct Lab {
    float l = 100;
    float a = 0;
    float b = 0;
};

float linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// sRGB in 0..1 to CIE L*a*b* under D65.
Lab toLab(float r, float g, float b) {
    r = linear(r), g = linear(g), b = linear(b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

float distance(const Lab& p, const Lab& q) {
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// A dish as the card shows it: its picture fitted into the slot and centred, over the card's white.
struct OnCard {
    std::string picture;
    engine::Size size;
    std::vector<Lab> pixels = std::vector<Lab>(kSlotWidth * kSlotHeight);
    std::vector<float> cover = std::vector<float>(kSlotWidth * kSlotHeight);
    float fittedArea = 1;
    float foodShare = 0;
};

OnCard onCard(const std::string& picture) {
    OnCard dish{picture};
    const SpriteFrame frame = getSpriteFrame(picture);
    if (!frame.texture) return dish;
    dish.size = frame.size;
    const Image page = frame.texture->load(1);
    // The trimmed part of the canvas on the page, and how many of the page's pixels make a point of it.
    const float left = frame.uvBottomLeft.x * static_cast<float>(page.width());
    const float top = frame.uvTopRight.y * static_cast<float>(page.height());
    const float density = (frame.uvTopRight.x - frame.uvBottomLeft.x) * static_cast<float>(page.width()) /
                          std::max(frame.trimmed.size.width, 1.f);
    const float scale = std::min(kSlotHeight / frame.size.height, kSlotWidth / frame.size.width);
    const float fittedWidth = frame.size.width * scale;
    const float fittedHeight = frame.size.height * scale;
    const float originX = (kSlotWidth - fittedWidth) / 2;
    const float originY = (kSlotHeight - fittedHeight) / 2;
    // Each pixel of the slot is the mean of a grid of samples of the picture, premultiplied, over white.
    constexpr int kSamples = 5;
    for (int y = 0; y < kSlotHeight; ++y) {
        for (int x = 0; x < kSlotWidth; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // A point of the canvas, from its top left, then of the trimmed part with y up as frames have it.
                    const float cx = (x + (sx + 0.5f) / kSamples - originX) / scale;
                    const float cy = (y + (sy + 0.5f) / kSamples - originY) / scale;
                    const float tx = cx - frame.trimmed.left();
                    const float ty = (frame.size.height - cy) - frame.trimmed.bottom();
                    if (tx < 0 || ty < 0 || tx >= frame.trimmed.size.width || ty >= frame.trimmed.size.height) continue;
                    const int px = std::clamp(static_cast<int>(left + tx * density), 0, page.width() - 1);
                    const int py = std::clamp(static_cast<int>(top + (frame.trimmed.size.height - ty) * density), 0,
                                              page.height() - 1);
                    const Color& c = page.at(px, py);
                    r += c.r, g += c.g, b += c.b, a += c.a;
                }
            }
            const float n = kSamples * kSamples * 255.f;
            const float cover = a / n;
            const Lab lab = toLab(r / n + 1 - cover, g / n + 1 - cover, b / n + 1 - cover);
            dish.pixels[static_cast<std::size_t>(y) * kSlotWidth + x] = lab;
            dish.cover[static_cast<std::size_t>(y) * kSlotWidth + x] = cover;
        }
    }
    dish.fittedArea = std::max(fittedWidth * fittedHeight, 1.f);
    return dish;
}

// The shares of the slot where two dishes differ in colour, and in lightness.
std::pair<float, float> unlikeShares(const OnCard& one, const OnCard& other) {
    int colour = 0, light = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        if (distance(one.pixels[i], other.pixels[i]) >= kUnlike) ++colour;
        if (std::abs(one.pixels[i].l - other.pixels[i].l) >= kUnlikeLight) ++light;
    }
    const auto all = static_cast<float>(one.pixels.size());
    return {colour / all, light / all};
}

// The share of the icon's box that its food covers, over the empty container when there is one.
float foodShareOf(const OnCard& dish, const OnCard* container) {
    int food = 0;
    for (std::size_t i = 0; i < dish.pixels.size(); ++i) {
        const Lab& lab = dish.pixels[i];
        if (dish.cover[i] <= 0.5f) continue;
        if (std::hypot(lab.a, lab.b) >= kFoodChroma || (container && distance(lab, container->pixels[i]) >= kUnlike))
            ++food;
    }
    return static_cast<float>(food) / dish.fittedArea;
}

bool sameCanvas(const engine::Size& one, const engine::Size& other) {
    return std::abs(one.width - other.width) < 0.5f && std::abs(one.height - other.height) < 0.5f;
}

// Containers that an empty station does not show, as they come in with the first food: kitchen 46's cake plate
// grows in under the first sponge.
const std::map<int, std::vector<std::string>> kHiddenWhileEmpty{{46, {"T46_CakePlate1.png"}}};

// The pictures that the kitchen shows at the start of its last shift, fully upgraded, which are empty: those of its
// dishes left out. A dish's container is the one of them on the same canvas that it differs from least.
std::vector<OnCard> emptyStations(int truck, const std::vector<OnCard>& dishes) {
    playtest::reach(truck, shippedLevelCount(truck));
    playtest::upgradeKitchen(truck);
    playtest::openShift(truck, shippedLevelCount(truck), 1);
    std::vector<std::string> pictures = playtest::images();
    if (const auto hidden = kHiddenWhileEmpty.find(truck); hidden != kHiddenWhileEmpty.end())
        pictures.insert(pictures.end(), hidden->second.begin(), hidden->second.end());
    std::ranges::sort(pictures);
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    std::vector<OnCard> stations;
    for (const std::string& picture : pictures) {
        if (std::ranges::any_of(dishes, [&](const OnCard& dish) { return dish.picture == picture; })) continue;
        const SpriteFrame frame = getSpriteFrame(picture);
        if (!frame.texture ||
            std::ranges::none_of(dishes, [&](const OnCard& dish) { return sameCanvas(dish.size, frame.size); }))
            continue;
        stations.push_back(onCard(picture));
    }
    return stations;
}

// A station is under the dish when the dish covers all but a sliver of it, as it does its empty plate and as it
// covers a pan or a machine of the same size only by chance; of those under it, the likest.
const OnCard* containerOf(const OnCard& dish, const std::vector<OnCard>& stations) {
    const OnCard* best = nullptr;
    float fewest = 0;
    for (const OnCard& station : stations) {
        if (!sameCanvas(dish.size, station.size)) continue;
        int covered = 0, outside = 0;
        for (std::size_t i = 0; i < dish.cover.size(); ++i) {
            if (station.cover[i] <= 0.5f) continue;
            ++covered;
            outside += dish.cover[i] <= 0.5f;
        }
        if (covered == 0 || outside > covered / 20) continue;
        const float unlike = unlikeShares(dish, station).first;
        if (!best || unlike < fewest) best = &station, fewest = unlike;
    }
    return best;
}

class DishIcons : public testing::TestWithParam<int> {
protected:
    DishIcons() { playtest::launch(); }

    playtest::Session session;
    const int truck = GetParam();
};

// What keeps a restaurant's dishes from reading on the card, one line each, with the least figures met.
std::vector<std::string> faultsOf(const std::vector<OnCard>& dishes) {
    std::vector<std::string> faults;
    std::vector<float> shares;
    for (const OnCard& dish : dishes) {
        shares.push_back(dish.foodShare);
        if (dish.foodShare < kLeastFoodShare)
            faults.push_back(format("%s: food covers %.2f", dish.picture, dish.foodShare));
    }
    std::ranges::nth_element(shares, shares.begin() + static_cast<long>(shares.size() / 2));
    if (shares[shares.size() / 2] < kLeastMedianFoodShare)
        faults.push_back(format("the median dish's food covers %.2f", shares[shares.size() / 2]));
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        for (std::size_t j = i + 1; j < dishes.size(); ++j) {
            const auto [colour, light] = unlikeShares(dishes[i], dishes[j]);
            if (colour < kLeastUnlikeShare || light < kLeastUnlikeLightShare)
                faults.push_back(format("%s and %s differ over %.3f in colour, %.3f in light", dishes[i].picture,
                                        dishes[j].picture, colour, light));
        }
    }
    return faults;
}

TEST_P(DishIcons, TellEveryDishFromEveryOtherOnTheOrderCard) {
    playtest::reach(truck, 1);
    const auto& tables = dynamic_cast<const RestaurantConfig&>(restaurantConfig(truck)).tables();
    std::vector<OnCard> dishes;
    for (const RecipeRow& recipe : tables.recipes) dishes.push_back(onCard(recipe.picture));
    const std::vector<OnCard> stations = emptyStations(truck, dishes);
    for (OnCard& dish : dishes) dish.foodShare = foodShareOf(dish, containerOf(dish, stations));
    const std::vector<std::string> faults = faultsOf(dishes);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Catalog, DishIcons, testing::ValuesIn(catalogTrucks()),
                         [](const auto& info) { return truckTestName(info.param); });

}  // namespace
