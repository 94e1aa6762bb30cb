#include "events/tournament/champion_popup.h"

#include <algorithm>

#include "engine/core/random.h"
#include "events/gift_icons.h"
#include "events/tournament/tournament.h"
#include "widgets/decorations.h"

using namespace engine;

namespace {

// The result names its ribbon in a smaller, thinner-lined hand than a popup's title, 83 points up from its foot.
constexpr TextLook kChampionTitleLook{
    .font = kFontDisplay, .size = 40, .box = {260, 40}, .outline = {{168, 29, 78}, 2}};
constexpr float kChampionTitleY = 83;

// By the number of prizes: seven for the first place, four for the second, three for the third, one below.
std::vector<Vec2> prizePlaces(std::size_t prizes) {
    switch (prizes) {
        case 1: return {{572, 397}};
        case 3: return {{478, 358}, {568, 417}, {678, 355}};
        case 4: return {{455, 358}, {525, 414}, {627, 417}, {700, 364}};
        default: return {{444, 372}, {504, 435}, {575, 454}, {644, 437}, {696, 381}, {617, 363}, {538, 362}};
    }
}

Action hops() {
    return forever(scaleTo(0.1f, 1, 1.1f), scaleTo(0.1f, 1), delay(lookFloat(2, 4)));
}

}  // namespace

void TRM_ChampionPopup::init() {
    panel({568, 294}, {444, 554});
    picture("TRMChampion_PopupGlow.png", {568, 400});
    const TitleBar ribbon = addTitleBar(content(), phrase("Champion!"), {568, 546}, {}, kChampionTitleLook);
    ribbon.label->setPosition({ribbon.bar->width() / 2, kChampionTitleY});
    addPodium();
    addDecorations();
    addPrizes();
    setBackButton(button(phrase("Collect"), {568, 79},
                         {.size = {237, 84}, .fontSize = 50, .outline = Color{13, 94, 16}}, [this] { collect(); },
                         {.delay = 0}));
    zoomIn();
    LevelCompleteParticle(this, 100);
}

void TRM_ChampionPopup::addPodium() {
    picture("TRMChampion_PopupStage.png", {572, 192});
    const auto stand = [this](int place, Vec2 foot) {
        auto* gift = picture(format("TRMChampion_PopupStageGift%d.png", place), foot);
        gift->setAnchor({0.5f, 0});
        return gift;
    };
    stand(2, {465, 200})->run(hops());
    stand(3, {680, 190})->run(hops());
    MSSprite* first = stand(1, {572, 218});
    createTPSprite(first, "TRMChampion_PopupStageGift1_0.png", centerOf(first))
        ->run(forever(fadeTo(0.5f, 150), fadeTo(0.5f, 255)));
}

// Balloons swing at the panel's edges, and bunches rise from below.
void TRM_ChampionPopup::addDecorations() {
    const auto piece = [this](int number, Vec2 position) {
        return picture(format("TRMChampion_PopupDecor%d.png", number), position, 2);
    };
    for (const auto& [number, position] :
         {std::pair{0, Vec2{344, 458}}, {1, {348, 366}}, {0, {796, 387}}, {1, {780, 485}}}) {
        piece(number, position)
            ->run(forever(rotateTo(lookFloat(0.5f, 1), -5), rotateTo(lookFloat(0.8f, 1.3f), 5),
                          rotateTo(lookFloat(0.5f, 1), 0)));
    }
    for (const auto& [number, start] :
         {std::pair{2, Vec2{360, -430}}, {3, {330, -430}}, {2, {775, -423}}, {3, {806, -423}}}) {
        const bool left = start.x < kScreenCenter.x;
        MSSprite* balloon = piece(number, start);
        balloon->setAnchor({0.5f, 0});
        balloon->setFlippedX(left);
        balloon->run(sequence(moveTo(number == 2 ? 1 : 2, {start.x, left ? 70.f : 77.f}),
                              callWith([](Node& risen) { risen.run(hops()); })));
    }
}

void TRM_ChampionPopup::addPrizes() {
    prizes_ = TRMGiftList[std::clamp(UserTRMRank, 1, kPrizePlaces) - 1];
    const std::vector<Vec2> places = prizePlaces(prizes_.size());
    // Our gift pictures are 100 points square, so a prize drawn in 72 points stands at 0.72 and a lone one in 120 at
    // 1.2: the plate sits 5 points of the picture up its foot, and a lone prize's 20 right and 50 down of its middle.
    const bool alone = prizes_.size() == 1;
    const float side = alone ? 120 : 72;
    const GiftCountLook count{.box = {38, 20},
                              .bold = false,
                              .color = kOliveInk,
                              .plateY = (alone ? side / 2 - 50 * side / 100 : 5 * side / 100),
                              .plateX = alone ? 20 * side / 100 : 0};
    for (std::size_t i = 0; i < prizes_.size(); ++i) {
        icons_.push_back(addGiftIcon(content(), prizes_[i], places[i], side, "TRMLB_CustTargetNum.png", count));
    }
}

void TRM_ChampionPopup::collect() {
    lockThen(2, [this] { close(); });
    for (std::size_t i = 0; i < prizes_.size(); ++i) DBAddGifts(prizes_[i].type, prizes_[i].count, icons_[i], this);
    markTournamentPrizePaid();
    completeTournament();
}
