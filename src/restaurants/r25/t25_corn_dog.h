// The kitchen of restaurant 25: French bread from the grills with mustard, cucumber and tomato, soup from the pot
// with toast, and one oven that bakes corn dogs or sausages for plates of their own.
#pragma once

#include "restaurants/kit/kitchen.h"

class T25_CornDog : public Kitchen {
public:
    T25_CornDog();

private:
    void setupPlayArea() override;
    void setupSoup();
    void setupToast(GroupRef soupPlates);
    void setupFrenchBread();
    void setupCornDog();
};
