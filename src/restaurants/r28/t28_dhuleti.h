// The kitchen of restaurant 28: thepla from three griddles with dal from a pot that fills three bowls, chilly, and
// curd on either; thandai that a jug pours by itself, with rose petals; khichdi from a pan that fills every plate,
// which is served only with cucumber or gatta; and malpua from a kadai, with rabdi.
#pragma once

#include "restaurants/kit/kitchen.h"

class T28_Dhuleti : public Kitchen {
public:
    T28_Dhuleti();

private:
    void setupPlayArea() override;
    void setupMalpua();
    void setupKhichdi();
    void setupThandai();
    void setupThepla();
};
