// One ingredient of the signature dish: how much is gathered, and the gift that it brings.
#pragma once

#include "widgets/widgets.h"

class IngredientCard : public MSSprite {
public:
    explicit IngredientCard(int ingredient);

    engine::Node* findButton() const { return find_; }
    void refresh();
    void showAsTaken();

private:
    int ingredient_;
    MSSprite* find_;
    engine::Progress* bar_;
    engine::Label* count_;
    MSSprite* gift_;
    MSSprite* tick_;
};
