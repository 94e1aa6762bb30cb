/*
 * Keeps the chosen item in memory, readable through a const reference.
 */
#include "shop/upgrade/upgrade_item.h"

namespace {

int item = 0;

}  // namespace

const int& UpgradeItem = item;

void chooseUpgradeItem(int chosen) {
    item = chosen;
}
