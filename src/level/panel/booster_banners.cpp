/*
 * Queues a whole timed show up front: a title pops up and leaves through the top, while each
 * landing gets a banner over turning rays. play gives every landing a start position and a lag,
 * and launch hands the complete sequence to its banner and rays. The icon stays hidden until its
 * banner has flown to it and shrunk away.
 */
#include "level/panel/booster_banners.h"

#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "state/language.h"
#include "state/wallet.h"
#include "widgets/labels.h"
#include "widgets/popup.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

constexpr float kSpacing = 150;
constexpr float kLagSeconds = 0.08f;
constexpr float kBannerSize = 110;

}  // namespace

void BoosterBanners::play(const std::vector<Landing>& landings, std::function<void()> onDone) {
    const auto count = static_cast<float>(landings.size());
    addDimmer(this);

    float place = 0;
    for (const Landing& landing : landings) {
        // Centres the row on the screen: three landings get offsets of -150, 0 and 150, a single
        // one gets 0.
        launch(landing, {kScreenCenter.x + kSpacing * (place - (count - 1) / 2), 220}, kLagSeconds * place);
        ++place;
    }

    Node* title = createTPSprite(this, "KQBoosterActivatedTextIMG.png", kScreenCenter, 10);
    createLabelTTF(title, phrase("Booster Activated"), kFontDisplay, 52, {430, 70},
                   title->size().center() + Vec2{0, 10}, kWhite)
        ->setOutline(rgb(0x5a1a9a), 4);
    title->setScale(0);
    title->run(sequence(scaleTo(1, 1).eased(Ease::BackOut), moveTo(1, {kScreenCenter.x, 500}),
                        delay(kLagSeconds * count + 1.75f),
                        moveTo(0.7f, {kScreenCenter.x, 900 + HeightAdjust}).eased(Ease::BackIn)));
    // Has to outlast the other sequences. Without the lags, the title is gone after 4.45 s and a
    // banner ends after 3.9 s, so every icon is visible again before the node goes and onDone
    // runs.
    run(sequence(delay(kLagSeconds * count + 4.5f), removeSelf(), call(std::move(onDone))));
}

void BoosterBanners::launch(const Landing& landing, Vec2 start, float lag) {
    Node* rays = createTPSprite(this, "KQBoosterActivatedBack.png", start, 5);
    rays->setScale(0);
    rays->run(
        together(rotateBy(lag + 3.5f, 150), sequence(delay(lag + 2), scaleTo(0.2f, 1), delay(0.8f), fadeOut(0.5f))));

    MSSprite* banner = createTPSprite(this, getBoosterImage_UI(landing.booster, true), start, 10);
    AdjustScale1(banner, kBannerSize);
    // Read between the fit to kBannerSize and the drop to 0, because the later steps scale
    // relative to it.
    const float fullScale = banner->scale();
    banner->setScale(0);

    Node* icon = landing.icon;
    icon->setVisible(false);
    const Vec2 end = toLocal(icon->worldPosition());
    const Vec2 control{end.x - lookFloat(100, 120), (start.y + end.y) / 2 + lookFloat(-50, 50)};
    banner->run(sequence(delay(lag + 2), together(scaleTo(0.2f, fullScale), jumpBy(0.3f, {}, 10)), delay(0.5f),
                         together(bezierTo(1, start, control, end).eased(Ease::SineOut), scaleTo(1, 0.45f * fullScale)),
                         scaleTo(0.1f, 0), call([icon] { icon->setVisible(true); })));
}
