// The kitchen of restaurant 18: icli kofta from its pans with cherry, cucumber and cream in any order, kebab with
// tomato gravy and then lemon, a plate that takes macarons of any colours, and a tea jug that walks to the glasses and
// fills them by itself.
#pragma once

#include "restaurants/kit/kitchen.h"

class T18_Kofta : public Kitchen {
public:
    T18_Kofta();

private:
    void setupPlayArea() override;
    void setupMacarons();
    void setupKebab();
    void setupKofta();
    void setupTea();
};
