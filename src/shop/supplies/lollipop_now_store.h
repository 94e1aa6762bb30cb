// Asks before a batch of lollipops is collected into a storage that cannot hold all of it.
#pragma once

#include "widgets/popup.h"

class KQLollipopNowStore : public Popup {
public:
    explicit KQLollipopNowStore(Callback collect) : collect_(std::move(collect)) {}

protected:
    void init() override;

private:
    engine::Node* createFillBar();
    engine::Node* createCapacityNote();
    engine::Node* createFreePlaces();

    Callback collect_;
};
