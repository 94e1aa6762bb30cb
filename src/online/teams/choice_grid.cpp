/*
 * Lays numbered cells out in rows within a scrolling list and keeps one marker node, which mark()
 * moves to the chosen cell before the caller hears of a tap.
 */
#include "online/teams/choice_grid.h"

using namespace engine;

ChoiceGrid::ChoiceGrid(Vec2 position, Size size, const GridLook& look, int chosen, std::function<void(int)> onChoice)
    : TeamList(position, size, look.layout ? look.layout->view : Rect{}), framed_(look.framed), tick_(look.tick) {
    constexpr float kRoomForBar = 16;
    const float side = (scroll().width() - kRoomForBar) / look.columns;
    const Size cellSize = look.layout ? look.layout->cell : Size{side, side};
    if (look.layout) {
        const Vec2 first = look.layout->first;
        // Shifts the rows so that the first cell's middle lands on `first`. With first.x 60, cells
        // 100 wide, 4 columns and a window of 500, `across` is 60 - 50 + 200 - 250 = -40.
        setStacking(
            {.top = first.y - cellSize.height / 2,
             .gap = 0,
             .across = first.x - cellSize.width / 2 + cellSize.width * look.columns / 2 - scroll().width() / 2});
    }
    Node* row = nullptr;
    for (int number = 0; number < look.count; ++number) {
        const int column = number % look.columns;
        if (column == 0) {
            row = items()->add();
            row->setSize({cellSize.width * look.columns, cellSize.height});
        }
        auto* cell = row->add<Button>("EmptyDot.png");
        cell->setPosition(cellSize.width * (column + 0.5f), cellSize.height / 2);
        cell->setSize(cellSize);
        cell->setOnTap([this, cell, number, onChoice] {
            TapEffect(cell);
            mark(cell);
            onChoice(number);
        });
        look.draw(cell, number);
        if (number == chosen) mark(cell);
    }
    restack();
    // Brings the chosen row to the window's middle. The division drops the remainder: choice 7 of
    // 3 columns is in row 2, whose middle is 2.5 cells down.
    scroll().scrollTo((chosen / look.columns + 0.5f) * cellSize.height - scroll().height() / 2);
}

void ChoiceGrid::mark(Node* cell) {
    if (marker_) marker_->removeFromParent();
    marker_ = cell->add();
    marker_->setZ(1);
    if (framed_) AdjustScale1(createTPSprite(marker_, "FB_AV_FrmSel.png", centerOf(cell)), cell->width());
    // Without an offset, a cell 100 wide and high has its tick 30 right of and 30 below the
    // middle.
    const Vec2 tick = tick_.value_or(Vec2{cell->width() * 0.3f, cell->height() * -0.3f});
    AdjustScale1(createTPSprite(marker_, "FB_AV_FrmRightM.png", centerOf(cell, tick)),
                 std::min(cell->width() * 0.38f, 52.f));
}
