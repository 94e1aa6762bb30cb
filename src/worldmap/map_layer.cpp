#include "worldmap/map_layer.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/fx/particles.h"
#include "engine/scene/actions.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"
#include "worldmap/opening_view.h"

using namespace engine;

namespace {

constexpr float kSnowY = 620;
constexpr int kZSnowBehind = 1;
constexpr int kZSnowInFront = 50;
constexpr int kZSight = 2;
// A page's sky is taken this far in from its left edge, where no cloud reaches its top.
constexpr float kSkyColumn = 20;
// The landmark's picture has its foot this far above its lower edge, below which its shadow falls.
constexpr float kSightFootRise = 16;

}  // namespace

MapLayer::MapLayer(const WorldMapLayout& layout) : layout_(layout), scrollHome_(-WidthAdjust) {
    float width = 0;
    for (int number = 1; number <= layout.pageCount(); ++number) {
        // Pages are higher than the design area, for the sky that narrow screens show above it.
        MSSprite* page = createTPSprite(this, format("KQ2Map%dBG%d.png", layout.worldNumber, number), {width, 0});
        page->setAnchor({0, 0});
        // A screen taller still sees the sky go on up to its top.
        raiseSky(*page, kDesignSize.height + HeightAdjust, width + kSkyColumn, page->height());
        addSnow(width + page->width() / 2, kZSnowBehind);
        width += page->width();
    }
    MSSprite* sight = createTPSprite(this, format("KQ2Map%dSight.png", layout.worldNumber), layout.sightPos, kZSight);
    sight->setAnchor({0.5f, kSightFootRise / sight->height()});
    for (int k = 0; k <= layout.pageCount(); ++k) addSnow(kScreenCenter.x + kDesignSize.width * k, kZSnowInFront);
    const float pagesEnd = -std::max(width - kDesignSize.width - WidthAdjust, WidthAdjust);
    scrollMax_ = -farEndX(layout, {pagesEnd, scrollHome_, WidthAdjust, IPAD_WIDTH});
    setX(scrollHome_);
}

void MapLayer::addSnow(float x, int z) {
    auto* snow = add<ParticleSystem>("LvlSnow.plist");
    snow->setPosition(x, kSnowY + HeightAdjust);
    snow->setZ(z);
    snow->setGrouped(true);
}

float MapLayer::bounded(float x) const {
    return std::clamp(x, -scrollMax_, scrollHome_);
}

void MapLayer::holdFor(float seconds) {
    run(delay(seconds));
}

void MapLayer::scrollBy(float points) {
    setX(bounded(x() + points));
}

void MapLayer::settle() {
    if (x() >= scrollHome_) run(moveTo(0.2f, {scrollHome_, 0}));
}

void MapLayer::showFromLeft(const Node& node) {
    setX(openingViewX(layout_, node.x(), {-scrollMax_, scrollHome_, WidthAdjust, IPAD_WIDTH}));
}

void MapLayer::panToCenter(const Node& node, float seconds) {
    // Not a move: two of those that overlap would add up, and carry the map past its end.
    const float to = bounded(kScreenCenter.x - node.x());
    run(tween(seconds, [from = x(), to](Node& map, float t) { map.setX(from + (to - from) * t); }));
}
