#include "meta/settings/language_selection.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "meta/title/main_screen.h"
#include "online/data_save.h"
#include "state/sound.h"

using namespace engine;

namespace {

constexpr int kColumns = 4;
// The tiles stand 7 points apart in a row and 8 between rows, from the top left tile's middle at (92, 46 from the top),
// in a list 670 high that leaves a margin under the last row.
constexpr Size kCell{180, 79};
constexpr Vec2 kFirstTile{92, 46};
constexpr float kListHeight = 670;
constexpr Size kView{735, 339};
constexpr float kHighlightDelay = 0.2f;

}  // namespace

void KQLanguageSelection::init() {
    auto* back = panel({569, 298}, {785, 535});
    auto* heading = title(phrase("LANGUAGE"), {569, 551}, {}, kTitleBarLook, 18);
    auto* list = createScrollNew();
    auto* ok = button(phrase("OK"), {569, 102}, {.size = {210, 88}}, [this] { confirm(); }, {.delay = 0.3f});
    auto* cross = closeButton({933, 559});
    enter({{0.1f, {back}}, {0.3f, {heading}}, {0.4f, {list}}, {0.5f, {ok}}, {0.6f, {cross}}},
          {.buttonsTakeTapsPoppingIn = true});
}

Node* KQLanguageSelection::createScrollNew() {
    const int count = static_cast<int>(languageNames().size());
    const float rows = static_cast<float>((count + kColumns - 1) / kColumns);
    const float height = std::max(kListHeight, 2 * kFirstTile.y + kCell.height * (rows - 1));
    selectedLanguage_ = LanguageID >= 0 && LanguageID < count ? LanguageID : 0;

    auto* list = content()->add<ScrollView>(kView, Axis::Vertical);
    list->setAnchor({0.5f, 0.5f});
    list->setPosition(568, 329);
    list->setShowsBar(true);
    list->setContentSize({kView.width, height});
    for (int language = 0; language < count; ++language) {
        auto* tile = list->content().add<engine::Button>("MultiPanelBG.png", [this, language] { select(language); });
        tile->setPosition(kFirstTile.x + kCell.width * static_cast<float>(language % kColumns),
                          height - kFirstTile.y - kCell.height * static_cast<float>(language / kColumns));
        languageButtons_.push_back(tile);
        drawButton(language);
    }
    if (count > 0) {
        const float fromTop = height - languageButtons_[selectedLanguage_]->y();
        list->scrollTo(std::clamp(fromTop - kView.height / 2, 0.f, list->maxOffset()));
    }
    return list;
}

void KQLanguageSelection::drawButton(int language) {
    const bool isSelected = language == selectedLanguage_;
    Sprite* tile = languageButtons_[language];
    tile->removeAllChildren();
    tile->setPicture(isSelected ? "MultiPanelBGSelected.png" : "MultiPanelBG.png");
    const Outline outline = isSelected ? Outline{{3, 96, 14}, 2} : Outline{};
    addLabel(
        tile, "", centerOf(tile, {0, 2}),
        {.font = kFontSystem, .size = 26, .box = {152, 56}, .color = isSelected ? kWhite : kInk, .outline = outline})
        ->setText(languageNames()[language]);
}

// The highlight moves a moment after the tap, and the list takes no other tap meanwhile.
void KQLanguageSelection::select(int language) {
    if (isLocked()) return;
    ButtonSound();
    TapEffect(languageButtons_[language]);
    lockThen(kHighlightDelay, [this, language] {
        drawButton(std::exchange(selectedLanguage_, language));
        drawButton(language);
    });
}

void KQLanguageSelection::confirm() {
    selectLanguage(selectedLanguage_);
    SetMultilanguage(LanguageID);
    // Of two languages the merge keeps the higher number, so the cloud must not keep the old one.
    DataSave::SaveGlobalData();
    lockForGood();
    lockThen(0.2f, [] { director().replaceScene(makeTitleScreen); });
}
