// The build-up screen, which is to the event restaurant what a world map is to the others. The player builds the
// resort here with the stars of the event's levels. Those are played without leaving it: the kitchen is added as a
// layer, and the resort shrinks to be the view behind the customers. See docs/event-restaurant.md.
#pragma once

#include "event_restaurant/screen/build_up_tutorial.h"
#include "level/screens/screen_parts.h"
#include "widgets/hint_owner.h"
#include "widgets/tap_layer.h"

class BuildProgressPanel;
class DecorPurchasePopup;
class DesignPicker;
class KQUI_TopPanel;
class ResortView;

class BUE_UpgradeScreen1 : public TapLayer, public EventKitchenHost, public HintOwner {
public:
    BUE_UpgradeScreen1();

    // The caller has put the loading overlay on this screen, which takes it off again.
    void AddPlayArea() override;
    void RemovePlayArea() override;

    void HintCallback(int identity) override;

    ResortView& view() const { return *view_; }

protected:
    void init() override;

private:
    // Building the screen
    void addResort();
    void addButtons();
    void HidePanel();
    void ShowPanel();

    // Building the resort
    void ShowUpgradeOptionScreen(int object);
    void confirmDesign(int object, int design);
    void OpenUpgradePopup(int object, int design);
    void buy(int object, int design);
    void cancelPurchase(int object);
    void showStoredDesign(int object, bool animate);
    void ProgressUpdate();

    // Levels, and the way out
    void openNextLevel();
    void createPlayAreaOBJ();
    void RemoveLoadingScreen();
    void leave();

    void CheckForhint();
    engine::Vec2 hintTarget(int identity) const;

    ResortView* view_ = nullptr;
    // The progress panel and the buttons.
    engine::Node* panels_ = nullptr;
    BuildProgressPanel* progress_ = nullptr;
    MSSprite* play_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    KQUI_TopPanel* display_ = nullptr;
    engine::Handle<DesignPicker> picker_;
    engine::Handle<DecorPurchasePopup> purchase_;
    BuildUpTutorial tutorial_;
};
