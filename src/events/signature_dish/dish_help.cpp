/*
 * Explains the signature dish in two popups that share one summary text. The welcome popup shows
 * the steps as a row of cards, and its Start button swaps in the summary and a new header without
 * opening another popup. It also reports its taps to the tutorial, which follows along. The
 * information popup lists the sources of ingredients as tiles in a sideways scrolling list.
 */
#include "events/signature_dish/dish_help.h"

#include "engine/ui/scroll_view.h"
#include "events/signature_dish/signature_dish.h"
#include "widgets/hint_identities.h"

using namespace engine;

namespace {

constexpr int kWelcomeDim = 250;

constexpr const char* kSummary =
    phrase("Gather Ingredients by completing levels and special events, and receive sizzling reward at the end!");
constexpr const char* kSteps[] = {phrase("Complete Levels"), phrase("Gather Ingredients"), phrase("Create Dishes"),
                                  phrase("Collect Rewards")};
constexpr Outline kRibbonOutline{kDishRose, 2};
// Both the distance between tiles and each tile's share of the list's width, so the two stay in
// step.
constexpr float kTilePitch = 110;
// The list shows what lies inside the inner panel's frame, and 2 points over its top edge.
constexpr Vec2 kListMiddle{568, 250};
constexpr Size kListSize{384, 340};
// A tile's middle stands this high over the list's foot.
constexpr float kTileMiddle = 172;
constexpr Color kHelpInk{95, 88, 27};
// The information popup's plate sits a little right of the panel's middle, with a smaller, thinner title low on it.
constexpr Vec2 kInfoTitlePlace{575, 532};
constexpr float kInfoTitleY = 75;
constexpr TextLook kInfoTitleLook{.font = kFontDisplay, .size = 35, .box = {260, 35}, .outline = {{168, 29, 78}, 2}};

// Places a tile with its middle at `x`: the event's icon on top, its text below and the
// ingredients it gives underneath.
void addSourceTile(Node* list, const IngredientSource& source, float x) {
    auto* tile = createTPSprite(list, "SDE_InfoPopupMenuBox.png", {x, kTileMiddle});
    const float middle = tile->width() / 2;
    auto* icon = createTPSprite(tile, GetEventIconImage(source.event), {middle, 276});
    icon->setScale(0.8f);
    // Levels never carry the Live tag; it is kept for events that are running now.
    if (source.event != kEventLevel && isEventActive(source.event, true)) {
        auto* live = createTPSprite(icon, "SDE_InfoPopupLiveTag.png", {icon->width() / 2, 8});
        auto* word = addLabel(live, phrase("Live"), centerOf(live),
                              {.font = kFontDisplay, .size = 25, .box = {55, 25}, .color = {14, 123, 20}});
        word->setScale(0.9f);
    }
    addLabel(tile, source.text, {middle, 211}, {.size = 17, .box = {94, 46}, .color = kHelpInk});
    // The height follows the ingredient's number and not its turn in the list: 1 stands at 32, 2
    // at 75, 3 at 118 and 4 at 161. The same ingredient is thus level in all tiles, and one that a
    // source lacks leaves a gap.
    for (const int ingredient : source.ingredients) {
        createTPSprite(tile, format("SDE_InfoPopupItem1_%d.png", ingredient),
                       {middle, 43 * static_cast<float>(ingredient) - 11});
    }
}

}  // namespace

void SignatureDish_Welcome::init() {
    dimmer()->setOpacity(kWelcomeDim);
    const auto leave = [this] {
        reportHintTap(this, kHintSignatureCloseHelp);
        content()->setVisible(false);
        close();
    };
    closeButton({1100, 590}, leave, {.delay = 0, .identity = kHintSignatureCloseHelp});
    header_ = picture("SDE_HintHeader1.png", {568, 520});
    heading_ = addLabel(header_, phrase("Welcome to signature dish"), centerOf(header_, {0, 11}),
                        {.font = kFontDisplay, .size = 38, .box = {470, 48}, .outline = kRibbonOutline});

    for (int step = 0; step < std::ssize(kSteps); ++step) {
        // The cards stand 220 apart, at x 230, 450, 670 and 890.
        auto* card = picture(format("SDE_HintSteps%d.png", step), {230 + 220 * static_cast<float>(step), 320});
        addLabel(card, kSteps[step], {card->width() / 2, 30},
                 {.font = kFontDisplay, .size = 25, .box = {170, 34}, .outline = kRibbonOutline});
    }
    start_ = button(phrase("Start"), {568, 120}, {.size = {232, 83}, .fontSize = 50, .outline = Color{6, 92, 0}},
                    [this] { showHintDesc(); }, {.identity = kHintSignatureStart});
    lockFor(0.3f);
}

// The summary takes the exact place of the Start button, which is why the button is hidden first.
void SignatureDish_Welcome::showHintDesc() {
    start_->setVisible(false);
    label(kSummary, {568, 120}, {.font = kFontDisplay, .size = 35, .box = {1000, 90}});
    header_->setPicture("SDE_HintHeader2.png");
    heading_->setText(MultiLanguage("Signature Dish"));
    // The new ribbon has less room for its title, 265 points where the first had 470, so the text
    // is fitted again after it changes.
    heading_->fitInto({265, 48});
    // The middle is worked out anew because the header's picture, and with it possibly its size,
    // has changed.
    heading_->setPosition(centerOf(header_, {0, 11}));

    // The tutorial leaves a second for reading before it points at the cross.
    reportHintTap(this, kHintSignatureStart);
    lockThen(1, [this] { reportHintTap(this, kHintSignatureCloseHelp); });
}

void SignatureDish_InfoPopup::init() {
    // The panel stands on y 52.
    constexpr Size kInfoPanel{444, 503};
    // Panels are placed by their middle, so half the height is added to the foot: 52 + 251.5 =
    // 303.5.
    panel({568, 52 + kInfoPanel.height / 2}, kInfoPanel);
    panel({568, 248}, {391, 340}, "Sc9Pop_BG6.png");
    const TitleBar plate = addTitleBar(content(), phrase("Signature Dish"), kInfoTitlePlace, {}, kInfoTitleLook);
    plate.label->setPosition({plate.bar->width() / 2, kInfoTitleY});
    closeButton({782, 535});
    label(kSummary, {568, 464}, {.box = {385, 80}, .color = kHelpInk});

    auto* list = content()->add<ScrollView>(kListSize, Axis::Horizontal);
    // The list is placed by its lower left corner, so half its size is taken from the middle,
    // which gives {376, 80}.
    list->setPosition(kListMiddle - kListSize.center());
    list->setShowsBar(true);
    // Five sources would make the content 550 wide in a list of 384, and the rest is reached by
    // scrolling.
    list->setContentSize({kTilePitch * static_cast<float>(ingredientSources().size()), list->height()});
    // Starts half a pitch in, at 55, because tiles are placed by their middle. The last tile then
    // ends half a pitch before the content's edge, just as the first begins.
    float x = kTilePitch / 2;
    for (const IngredientSource& source : ingredientSources()) {
        addSourceTile(&list->content(), source, x);
        x += kTilePitch;
    }
    // Rolling back from the far end shows that there is more.
    list->scrollToEnd();
    run(after(0.5f, [list] { list->scrollToStart(1); }));
    zoomIn();
}
