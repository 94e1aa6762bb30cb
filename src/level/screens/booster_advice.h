// After a lost level: recommends a booster, to use or to buy, and has the level start popup select it.
#pragma once

#include "widgets/popup.h"

class KQBoosterAdvicePopup : public Popup {
public:
    explicit KQBoosterAdvicePopup(Callback select) : select_(std::move(select)) {}

protected:
    void init() override;

private:
    void accept();

    Callback select_;
    int booster_ = 0;
    TextButton* action_ = nullptr;
};
