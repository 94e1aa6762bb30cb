// The kitchen item chosen in the upgrade popup, which the confirmation sells. Nothing of it is stored.
#pragma once

// The item, which this file owns: everyone reads it here and changes it only through the function below.
extern const int& UpgradeItem;

void chooseUpgradeItem(int item);
