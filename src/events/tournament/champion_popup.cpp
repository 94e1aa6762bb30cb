#include "events/tournament/champion_popup.h"

#include <algorithm>

#include "engine/core/random.h"
#include "events/gift_icons.h"
#include "events/tournament/tournament.h"
#include "widgets/decorations.h"

using namespace engine;

namespace {

std::vector<Vec2> prizePlaces(std::size_t prizes) {
    switch (prizes) {
        case 1: return {{568, 415}};
        case 3: return {{468, 378}, {568, 427}, {668, 378}};
        case 4: return {{448, 368}, {521, 434}, {615, 434}, {688, 368}};
        default: return {{434, 372}, {484, 455}, {568, 464}, {652, 455}, {702, 372}, {613, 376}, {523, 376}};
    }
}

Action hops() {
    return forever(scaleTo(0.1f, 1, 1.1f), scaleTo(0.1f, 1), delay(randomFloat(2, 4)));
}

}  // namespace

void TRM_ChampionPopup::init() {
    panel({568, 294}, {444, 554});
    picture("TRMChampion_PopupGlow.png", {568, 370})->run(forever(rotateBy(30, 360)));
    title(phrase("Champion!"), {568, 560});
    addPodium();
    addDecorations();
    addPrizes();
    setBackButton(
        button(phrase("Collect"), {568, 79}, {.size = {237, 84}, .fontSize = 50}, [this] { collect(); }, {.delay = 0}));
    zoomIn();
    LevelCompleteParticle(this, 100);
}

void TRM_ChampionPopup::addPodium() {
    picture("TRMChampion_PopupStage.png", {568, 172});
    const auto stand = [this](int place, Vec2 foot) {
        auto* gift = picture(format("TRMChampion_PopupStageGift%d.png", place), foot);
        gift->setAnchor({0.5f, 0});
        return gift;
    };
    stand(2, {460, 180})->run(hops());
    stand(3, {676, 170})->run(hops());
    MSSprite* first = stand(1, {568, 204});
    createTPSprite(first, "TRMChampion_PopupStageGift1_0.png", centerOf(first))
        ->run(forever(fadeTo(0.5f, 150), fadeTo(0.5f, 255)));
}

// Balloons swing at the panel's edges, and bunches rise from below.
void TRM_ChampionPopup::addDecorations() {
    const auto piece = [this](int number, Vec2 position) {
        return picture(format("TRMChampion_PopupDecor%d.png", number), position, 2);
    };
    for (const auto& [number, position] :
         {std::pair{0, Vec2{344, 458}}, {1, {338, 366}}, {0, {800, 387}}, {1, {786, 485}}}) {
        piece(number, position)
            ->run(forever(rotateTo(randomFloat(0.5f, 1), -5), rotateTo(randomFloat(0.8f, 1.3f), 5),
                          rotateTo(randomFloat(0.5f, 1), 0)));
    }
    for (const auto& [number, x] : {std::pair{2, 360.f}, {3, 320.f}, {2, 776.f}, {3, 816.f}}) {
        MSSprite* balloon = piece(number, {x, -430});
        balloon->setAnchor({0.5f, 0});
        balloon->setFlippedX(x < kScreenCenter.x);
        balloon->run(sequence(moveTo(number == 2 ? 1 : 2, {x, 70}), callWith([](Node& risen) { risen.run(hops()); })));
    }
}

void TRM_ChampionPopup::addPrizes() {
    prizes_ = TRMGiftList[std::clamp(UserTRMRank, 1, kPrizePlaces) - 1];
    const std::vector<Vec2> places = prizePlaces(prizes_.size());
    for (std::size_t i = 0; i < prizes_.size(); ++i) {
        icons_.push_back(addGiftIcon(content(), prizes_[i], places[i], prizes_.size() == 1 ? 120 : 72));
    }
}

void TRM_ChampionPopup::collect() {
    lockThen(2, [this] { close(); });
    for (std::size_t i = 0; i < prizes_.size(); ++i) DBAddGifts(prizes_[i].type, prizes_[i].count, icons_[i], this);
    markTournamentPrizePaid();
    completeTournament();
}
