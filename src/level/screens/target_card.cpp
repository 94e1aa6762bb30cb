/*
 * Builds the goal card, shows it for two seconds and clears it away without any input. Each goal
 * adds an entry to `rows_` as it is laid out; on leaving, those entries tell which icons fly to
 * the top panel and where. Once the card is gone, the level controls are told to start.
 */
#include "level/screens/target_card.h"

#include "engine/fx/particles.h"
#include "level/level_controls.h"
#include "level/pa_top_panel.h"
#include "state/level_state.h"
#include "state/sound.h"
#include "widgets/figures.h"
#include "widgets/game_actions.h"

using namespace engine;

namespace {

// The band reaches across the widest screen; what stands on it is laid out on this much of its middle.
constexpr float kFaceWidth = 1400;
constexpr Vec2 kChefSlide{-200, 0};

bool isMainGoal(int kind) {
    return kind == kGoalCoins || kind == kGoalLikes || kind == kGoalDishes;
}

// Only the counted goals use `target`; kinds without a case of their own get the words about burnt
// food.
std::string goalText(int kind, int target) {
    switch (kind) {
        case kGoalCoins: return format(MultiLanguagePlural("%d Coin", "%d Coins", target), target);
        case kGoalLikes: return format(MultiLanguagePlural("%d Like", "%d Likes", target), target);
        case kGoalDishes: return format(MultiLanguagePlural("%d Dish", "%d Dishes", target), target);
        case kGoalNoDustbin: return MultiLanguage("Don’t use Dustbin");
        case kGoalNoLostCustomer: return MultiLanguage("Don’t lose customer");
        default: return MultiLanguage("Don’t burn the food");
    }
}

// Likes and dishes keep the texture their particle file brings; the other kinds get a green or
// yellow one.
void addTrail(Node* icon, int kind) {
    const auto add = [&](const char* file, const char* shape) {
        auto* particles = icon->addChild(make<ParticleSystem>(file), -1);
        particles->setPosition(centerOf(icon));
        if (kind == kGoalLikes || kind == kGoalDishes) return;
        particles->setTexture(format("CMN_TargetPopup_%s%s.png", kind == kGoalNoDustbin ? "Green" : "Yellow", shape));
    };
    add("CMNNew_TargetParticle.plist", "Star");
    add("CMNNew_TargetTail.plist", "Circle");
}

}  // namespace

void KQTargetPopup::init() {
    card_ = picture("KQ_TargetPanel.png", kScreenCenter);
    face_ = card_->add();
    // Centres the face on the card: a card 2000 wide would put it at 300, a narrower one than the
    // face at a negative x.
    face_->setX((card_->width() - kFaceWidth) / 2);
    chef_ = addPopupChef(face_, {317, 12}, 0.9f, 2);
    chef_->setAnimation(1, "Random1", true);
    auto* plate = createTPSprite(face_, "KQ_TargetTitleImg.png", {kFaceWidth / 2 + 80, 188});
    addLabel(plate, phrase("TARGET"), centerOf(plate, {0, 5}),
             {.font = kFontDisplay, .size = 45, .box = {260, 54}, .outline = {{227, 24, 79}, 4}});

    // A main goal alone stands at 86; with a special goal it moves up to 117 to leave room for the
    // row at 55.
    if (!LevelGoalType.empty()) addRow(kMainGoal, {617, hasSpecialGoal() ? 117 : 86});
    if (hasSpecialGoal()) addRow(kSpecialGoal, {617, 55});
    KQPopupEnter();
}

void KQTargetPopup::addRow(int entry, Vec2 position) {
    const int kind = LevelGoalType[entry];
    // The row is not in `rows_` yet, so the first waits 0.5 seconds and the second 0.6.
    const float wait = 0.5f + 0.1f * static_cast<float>(rows_.size());

    auto* icon = createTPSprite(face_, getGoalImageName(kind, true), position);
    icon->setOpacity(0);
    icon->run(sequence(delay(wait), fadeIn(0.4f)));
    rows_.push_back({kind, icon});

    auto* text = addLabel(face_, goalText(kind, goalValue(kMainGoal)), position + Vec2{55, 0},
                          {.size = 47, .box = {300, 47}, .color = kDarkInk, .align = HAlign::Left});
    text->setScale(0);
    text->run(sequence(delay(wait), scaleTo(0.4f, 1.2f), scaleTo(0.4f, 1)));
}

void KQTargetPopup::KQPopupEnter() {
    enter({});
    card_->setScaleY(0.5f);
    card_->setOpacity(100);
    card_->run(together(scaleTo(0.4f, 1), fadeTo(0.4f, 255)));

    chef_->setPosition(chef_->position() + kChefSlide);
    chef_->setOpacity(0);
    chef_->run(sequence(delay(0.3f), together(moveBy(0.4f, -kChefSlide), fadeIn(0.4f))));
    // The second row's text settles after 0.6 + 0.4 + 0.4 = 1.4 seconds, which leaves a little
    // time to read it.
    lockThen(2, [this] { leave(); });
}

void KQTargetPopup::flyToDisplay(const Row& row) {
    const Vec2 from = toLocal(row.icon->worldPosition());
    const bool main = isMainGoal(row.kind);
    const Vec2 to =
        (main ? PATopPanel::getTargetPosition() : PATopPanel::getSpecialTargetPosition()) + Vec2{0, HeightAdjust};
    // The bend lies above or below the target, 100 off the middle height: from 300 to 600 it is at
    // 550 for a main goal and at 350 for a special one.
    const Vec2 bend{to.x, (from.y + to.y) / 2 + (main ? 100.f : -100.f)};

    row.icon->setVisible(false);
    // The copy hangs on the popup itself, because the card squashes and hides after 0.5 seconds
    // while the flight takes 0.7.
    auto* copy = createTPSprite(this, row.icon->pictureName(), from, 1);
    addTrail(copy, row.kind);
    copy->run(sequence(together(bezierTo(0.7f, from, bend, to).eased(Ease::SineOut), rotateTo(0.5f, 90),
                                SoundAction("COIN ADD SPARKLE.mp3", 0.7f, true)),
                       hide()));
}

void KQTargetPopup::leave() {
    for (const Row& row : rows_) flyToDisplay(row);
    playSound("start screen out.mp3");
    dimmer()->run(fadeOut(0.35f));
    chef_->run(together(moveBy(0.2f, kChefSlide), fadeOut(0.2f)));
    // The extra second lets the flights end before removal takes the copies along. The controls
    // are looked up first, as the popup has no ancestors once it is removed.
    card_->run(sequence(delay(0.3f), together(scaleTo(0.2f, 1, 0.5f), fadeOut(0.2f)), hide(), after(1, [this] {
                            auto* panel = ancestor<LevelControls>();
                            removeFromParent();
                            if (panel) panel->callStartView();
                        })));
}
