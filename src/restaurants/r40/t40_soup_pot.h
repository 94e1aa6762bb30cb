// The soup pot of restaurant 40, a machine no other kitchen has. Its ingredients go in one after another in a fixed
// order, and the last of them, the stock, takes a while to pour. A tap on the full pot cooks a pot of soup, which is
// as many servings as the pot's item holds; each tap on the ready pot fills every empty bowl while servings last, and
// the last serving empties it.
//
// It tells the automatic player that it is a container whose one "dish" is its four ingredients and whose tap sends
// soup on to the bowls, several at once: so the player fills it, starts it, and serves from it as from a jam maker.
#pragma once

#include "restaurants/kit/station_group.h"

struct SoupPot {
    int identity = kNoStation;
    int item = kNoItem;  // Its cook time, its servings and its lock.
    Slot slot;
    Look look;
    // In the order in which they go in; the last one pours.
    Layers ingredients;
    float pourSeconds = 0;
    // The soup, into the bowls.
    Delivery gives;

    const char* pourSound = nullptr;  // Until the stock is in.
    SoundMoment pourSoundAt;
    const char* sound = nullptr;  // While it cooks.
    TimedHook onPour;
    TimedHook onStart;
    Hook onReady;
    // After each tap that serves, with the share of the pot that is left.
    std::function<void(Station&, float share)> onServe;
    Hook onReset;  // Also at set-up.
};

class SoupPotGroup : public StationGroup {
public:
    SoupPotGroup(Kitchen& kitchen, SoupPot pot);

    TapPlan plan(const Station& pot, bool doubleTap) const override;
    bool tap(Station& pot, bool doubleTap) override;
    void receive(Station& pot, const Delivery& delivery, const Station& giver) override;
    void resetItem(Station& pot) override;
    GroupPlan describe() const override;

private:
    bool isFull(const Station& pot) const;
    void cook(Station& pot);

    SoupPot spec_;
    int servingsLeft_ = 0;
};
