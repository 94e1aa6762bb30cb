/*
 * Offers a free pack for watching a video, in two popups that share the frame built by
 * createFrame. KQShortOnDiamond pays nothing itself: after the video it opens
 * KQDiamondRewardPopup, which credits the diamonds. KQShortOnAutoWatchAd pays from its own screen,
 * and stores a flag for each pack so that isOnOffer turns it down from then on.
 */
#include "shop/rewards/free_pack.h"

#include "online/demo_class.h"
#include "shop/rewards/diamond_reward_popup.h"
#include "shop/shop_parts.h"
#include "state/stored.h"
#include "widgets/reward_effects.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

// Each name goes both to the watch button and to onVideoReward, and must be the same in both for
// the reward to reach its popup.
constexpr const char* kDiamondVideo = "KQShortOnDiamondVideo";
constexpr const char* kPackVideo = "KQShortOnAutoWatchAd1";

struct Pack {
    int amount;
    const char* picture;
    const char* word;
    const char* takenKey;
};

constexpr Pack kCoinPack{500, "KQSOD_Coin.png", phrase("Coin"), "AutoVideoCoinOnce"};
constexpr Pack kDiamondPack{3, "KQSOD_Diamond.png", phrase("Diamond"), "AutoVideoDiamondOnce"};

}  // namespace

// Builds the common pieces but does not start the entrance; each popup orders the returned parts
// among its own pictures. The layout's lift moves the pieces by the same amount except No Thanks,
// whose height is given outright.
FreePackOffer::Parts FreePackOffer::createFrame(bool diamonds, int amount, std::string_view buttonText,
                                                const char* placement, const Layout& layout) {
    const float lift = layout.lift;
    // The amount picks the singular or plural phrase and then fills it: in English, 3 diamonds
    // read "get 3 Diamonds for FREE!".
    const std::string message =
        format(diamonds ? MultiLanguagePlural("Watch a recommended ad to get %d Diamond for FREE!",
                                              "Watch a recommended ad to get %d Diamonds for FREE!", amount)
                        : MultiLanguagePlural("Watch a recommended ad to get %d Coin for FREE!",
                                              "Watch a recommended ad to get %d Coins for FREE!", amount),
               amount);
    Parts parts{};
    parts.panel = panel({566, 305 + lift}, {397, 466});
    // The words stand 5 points right of the ribbon's middle.
    const TitleBar heading =
        addTitleBar(content(), phrase("Free Pack"), {566, 514 + lift}, {476, 113}, kTitleBarLook, layout.titleLift);
    heading.label->setPosition(heading.label->position() + Vec2{5, 0});
    parts.title = heading.bar;
    parts.message = label(message, {566, 268 + lift}, {.size = 26, .box = {350, 66}, .color = kInk});
    // The words lead and the video sign stands at the button's right end, over them.
    const ButtonLayout words{.text = {-layout.wordsLeft, 3}, .textBox = {260, 56}, .icon = {140.5f, 6}};
    auto* watch = addVideoButton(content(), buttonText, {566, 187 + lift},
                                 {.size = {329, 90}, .fontSize = 30, .layout = words}, placement);
    watch->icon()->setZ(1);
    parts.watch = watch;
    parts.noThanks =
        onTap(label(phrase("No Thanks"), {563.99f, layout.noThanks}, {.size = 28, .box = {300, 44}, .color = kInk}),
              [this] { close(); });
    parts.cross = closeButton({772, 522 + lift});
    return parts;
}

void KQShortOnDiamond::init() {
    // Drawn once and captured below, so the message, the tag and the reward popup agree.
    const int amount = KQDiamondRewardPopup::drawDiamondAmount();
    const Parts frame = createFrame(true, amount, phrase("Get Free Diamonds"), kDiamondVideo, {.titleLift = 25});
    auto* box = picture("KQSOD_Box.png", {568, 392});
    auto* diamond = picture("KQSOD_Diamond.png", {576, 368});
    addAmountTag(diamond, amount, 42);
    auto* sign = picture("KQSOD_Free.png", {476, 457});

    // A tenth of a second after the video has paid, taps held, the diamond reward takes over.
    onVideoReward(kDiamondVideo, [this, amount] {
        lockThen(0.1f, [this, amount] {
            // The new popup must be opened first: it hangs on parent(), which removeFromParent
            // takes away.
            openPopup<KQDiamondRewardPopup>(parent(), 100)->KQPopupEnter(true, amount);
            removeFromParent();
        });
    });
    enter({{0.1f, {frame.panel}},
           {0.3f, {frame.title}},
           {0.4f, {box}},
           {0.5f, {diamond}},
           {0.6f, {sign}},
           {0.7f, {frame.message}},
           {0.8f, {frame.watch}},
           {0.9f, {frame.cross, frame.noThanks}}},
          {.buttonsTakeTapsPoppingIn = true});
}

bool KQShortOnAutoWatchAd::isOnOffer(bool diamonds) {
    return !store().getBool((diamonds ? kDiamondPack : kCoinPack).takenKey) && demoClass::isRewardVideoAvail();
}

void KQShortOnAutoWatchAd::KQPopupEnter(bool diamonds) {
    const Pack& pack = diamonds ? kDiamondPack : kCoinPack;
    const Parts frame =
        createFrame(diamonds, pack.amount, format(MultiLanguage("GET FREE %s"), MultiLanguage(pack.word)), kPackVideo,
                    {.lift = 40, .wordsLeft = 25, .noThanks = 162.83f});
    auto* goods = picture(pack.picture, {567, 436});
    addAmountTag(goods, pack.amount, 42);
    auto* sign = picture("KQSOD_Free.png", {456, 462});
    // The wallet is shown because the pack flies from this popup, where the other offer leaves
    // that to the reward popup.
    CommonCDPanel::addTo(this);

    // pack refers to one of the constants above, so the reference stays good after this function
    // returns.
    onVideoReward(kPackVideo, [this, diamonds, &pack, goods] {
        // Set as the video pays, ahead of the flight; the coin and diamond packs have separate
        // flags, so taking one leaves the other on offer.
        saveBool(pack.takenKey, true);
        // The pack leaves a tenth of a second later, and goes as soon as it has landed, without an exit.
        lockThen(0.1f, [this, diamonds, &pack, goods] {
            if (diamonds) {
                DiamondAddEffectNew(goods, this, pack.amount * kDiamondOfferFactor);
            } else {
                CoinAddEffectNew(goods, this, pack.amount);
            }
            leaveAtOnce();
            // Together with the tenth above, the popup goes about 1.9 seconds after the video has
            // paid.
            lockThen(1.8f, [this] { close(); });
        });
    });
    // It opens quietly on a screen that is already dimmed.
    enter({{0.1f, {frame.panel}},
           {0.3f, {frame.title}},
           {0.4f, {goods}},
           {0.5f, {sign}},
           {0.6f, {frame.message}},
           {0.7f, {frame.watch}},
           {0.8f, {frame.cross, frame.noThanks}}},
          {.dim = {.from = 255}, .sound = false, .buttonsTakeTapsPoppingIn = true});
}
