// The delivery event's screen: the chef behind a table of four bags, each with its count or its Collect button.
#pragma once

#include "engine/fx/rig.h"
#include "events/delivery/delivery_box.h"
#include "widgets/popup.h"

class DeliveryBox_MainPopup : public Popup {
protected:
    void init() override;

private:
    struct Bag {
        engine::Rig* figure;
        MSSprite* plate;
        engine::Label* score;
        TextButton* collect;
    };

    void addChef();
    void charRandomAnim();
    void addBag(int bag);
    void showBag(int bag, bool offersCollect);
    void demonstrate();
    void collect(int bag);
    void deliveryBoxOpenEffect(int bag);

    engine::Rig* chef_ = nullptr;
    std::array<Bag, kBagCount> bags_{};
};
