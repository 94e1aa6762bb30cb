// The shop's page of booster packs. The first pack of each later booster is free once the booster is unlocked, and a
// tap on a pack describes it.
#pragma once

#include "widgets/widgets.h"

class KQShopScreen;

class BoosterPage : public engine::Node {
public:
    explicit BoosterPage(KQShopScreen& shop) : shop_(shop) {}

    // False when none was showing.
    bool hideDescription();

protected:
    void init() override;

private:
    void addPack(int entry);
    void addBuyButton(engine::Node* panel, int entry);
    void buy(int entry, TextButton* button);
    void showDescription(int entry);

    KQShopScreen& shop_;
    engine::Handle<> description_;
    engine::Node* card_ = nullptr;  // Of the description.
};
