#include "online/teams/choice_grid.h"

using namespace engine;

ChoiceGrid::ChoiceGrid(Vec2 position, Size size, const GridLook& look, int chosen, std::function<void(int)> onChoice)
    : TeamList(position, size), framed_(look.framed), tick_(look.tick) {
    constexpr float kRoomForBar = 16;
    const float side = (scroll().width() - kRoomForBar) / look.columns;
    Node* row = nullptr;
    for (int number = 0; number < look.count; ++number) {
        const int column = number % look.columns;
        if (column == 0) {
            row = items()->add();
            row->setSize({side * look.columns, side});
        }
        auto* cell = row->add<Button>("EmptyDot.png");
        cell->setPosition(side * (column + 0.5f), side / 2);
        cell->setSize({side, side});
        cell->setOnTap([this, cell, number, onChoice] {
            TapEffect(cell);
            mark(cell);
            onChoice(number);
        });
        look.draw(cell, number);
        if (number == chosen) mark(cell);
    }
    restack();
    scroll().scrollTo((chosen / look.columns + 0.5f) * side - scroll().height() / 2);
}

void ChoiceGrid::mark(Node* cell) {
    if (marker_) marker_->removeFromParent();
    marker_ = cell->add();
    marker_->setZ(1);
    if (framed_) AdjustScale1(createTPSprite(marker_, "FB_AV_FrmSel.png", centerOf(cell)), cell->width());
    const Vec2 tick = tick_.value_or(Vec2{cell->width() * 0.3f, cell->height() * -0.3f});
    AdjustScale1(createTPSprite(marker_, "FB_AV_FrmRightM.png", centerOf(cell, tick)),
                 std::min(cell->width() * 0.38f, 52.f));
}
