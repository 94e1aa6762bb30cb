/*
 * Shows the rules one at a time, with step_ as the index of the current one. Every tap is consumed
 * here: it either moves on or closes the popup.
 */
#include "events/mini_game/talking_tutorial.h"

#include "widgets/hint_speech.h"

using namespace engine;

namespace {

// Each rule dims the play area anew.
constexpr DimEntrance kRuleDim{.to = 250, .wait = 0, .fade = 0.2f};

constexpr const char* kRules[] = {
    phrase("Tap on food to serve customer"),
    phrase("Wrong tap costs 2 sec!"),
    phrase("4 Food will change position in every 7 seconds after 60 seconds!"),
};

}  // namespace

void MiniGameTutorial::init() {
    speech_ = content()->add<HintSpeech>();
    // Each rule comes up with the prompt under it.
    speech_->setEntranceWait(0);
    speech_->setFadingGrow(0.1f);
    speech_->standAt(kScreenCenter);
    label(phrase("Tap anywhere to continue"), {568, 130}, {.box = {500, 40}, .outline = {kBlack, 2}});
    skip_ = label(phrase("Skip"), {918, 100}, {.box = {150, 60}, .outline = {kBlack, 2}});
    showTalkingPopup();
}

void MiniGameTutorial::showTalkingPopup() {
    speech_->withdraw();
    dimIn(dimmer(), kRuleDim);
    speech_->say(kRules[step_]);
    lockFor(0.5f);
}

bool MiniGameTutorial::interceptTap(Vec2 world) {
    // A tap on Skip leaves step_ alone and ends the tutorial at once. Elsewhere the step goes up
    // first: the first two taps show rules 1 and 2, and the third makes step_ 3, the size, and
    // closes.
    if (!skip_->containsWorldPoint(world) && ++step_ < std::size(kRules)) {
        showTalkingPopup();
    } else {
        content()->setVisible(false);
        close();
    }
    return true;
}
