/*
 * Plays out one gift: the box opens, its reward cards spread to fixed places and are credited, and
 * a timer closes the popup without a tap. The rewards are drawn once, when the popup is
 * constructed, and spreadRewards works on that list, matching reward, card and place by index.
 */
#include "events/mini_game/gift_reveal.h"

#include "engine/core/random.h"
#include "events/delivery/delivery_box.h"
#include "events/gift_box.h"
#include "events/mini_game/mini_game_progress.h"
#include "events/signature_dish/signature_dish.h"
#include "state/sound.h"
#include "widgets/decorations.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr int kDimOpacity = 250;
constexpr float kSparkleSeconds = 0.3f;
constexpr float kSpreadSeconds = 0.3f;
constexpr float kShownSeconds = 4;

const std::vector<Gift> kGifts[kMiniGameGifts] = {
    {{kGiftLollipop, 3}},
    {{kGiftCoins, 500}},
    {{kGiftExtraChance, 1}, kHalfHourOfHearts},
    {{kGiftDiamonds, 100}},
    {{kGiftServeAll, 3},
     {kGiftInstantCook, 5},
     {kGiftDoubleCoins, 4},
     {kGiftNoBurn, 1},
     {kGiftExtraChance, 1},
     {kGiftMoreCustomers, 1},
     kHalfHourOfHearts},
};

// Any count but 1 or 2 gets the layout of seven, so a list longer than that would index past its
// end in spreadRewards.
std::vector<Vec2> rewardPlaces(std::size_t rewards) {
    if (rewards == 1) return {{571, 490}};
    if (rewards == 2) return {{481, 460}, {661, 460}};
    return {{410, 567}, {551, 567}, {718, 569}, {350, 467}, {485, 474}, {633, 473}, {805, 474}};
}

}  // namespace

// Takes 1 to 5, as gift - 1 indexes the table. Entries 1 and 2 of the last gift are replaced, not
// added to, which keeps it at seven rewards for seven places.
std::vector<Gift> drawMiniGameGift(int gift) {
    std::vector<Gift> rewards = kGifts[gift - 1];
    if (gift < kMiniGameGifts) return rewards;
    if (const auto wanted = wantedIngredients({1, 2}); !wanted.empty()) rewards[2] = ingredientGift(randomPick(wanted));
    if (const auto tickets = drawTicketsSometimes()) rewards[1] = *tickets;
    return rewards;
}

void MiniGameGiftReveal::init() {
    leaveAtOnce();
    dimmer()->setOpacity(kDimOpacity);
    CommonCDPanel::addTo(this);
    auto* box = content()->add<GiftBox>();
    box->setSparkleSeconds(kSparkleSeconds);
    box->GiftOpenAction([this, box] { spreadRewards(*box); });
    // The cards take 0.3 + 4 = 4.3 seconds from the moment they spread, which leaves 1.1 of these
    // 5.4 for the box to open.
    lockThen(5.4f, [this] { close(); });
}

void MiniGameGiftReveal::spreadRewards(GiftBox& box) {
    const std::vector<Gift>& rewards = gifts_.list();
    const std::vector<Vec2> places = rewardPlaces(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        MSSprite* card = box.addCard(rewards[i]);
        card->run(sequence(together(scaleTo(kSpreadSeconds, 1), moveTo(kSpreadSeconds, places[i])),
                           delay(kShownSeconds), hide()));
        // The first four gifts are counted as they show; the last one's rewards fly to the wallet from the box.
        if (gift_ < kMiniGameGifts) {
            gifts_.showNow(i);
        } else {
            gifts_.handOver(i, card, this);
        }
    }
    playSound("level completed_final.mp3");
    LevelCompleteParticle(this, 100);
}
