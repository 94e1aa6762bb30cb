// The kitchen of restaurant 45: shrimp fried in up to three fryers and plated under ketchup or avocado dip, onion
// rings and peas; fish, pizza bowls and chicken baked each in an oven of its own, which fills the shelf above it with
// three portions for one platter of potato, dip and asparagus; three mixers that make a float each for its glass; and
// a toaster whose toast goes into a little oven that fills every sandwich board.
#pragma once

#include "restaurants/kit/kitchen.h"

class T45_Shrimp : public Kitchen {
public:
    T45_Shrimp();

private:
    // One baked food: its oven, the shelf above it and the portions that the oven puts there.
    struct BakedFood {
        int oven;
        int shelf;
        int portions;
        int layer;
        float x;
        // The centre of the oven's bar.
        engine::Vec2 bar;
        const char* ovenPicture;
        const PartRows& ovenParts;
        const char* shelfPicture;
        const char* portionPicture;
    };
    // One float: its mixer, whose drink sloshes in frames, and the glass before it.
    struct FloatFlavour {
        int recipe;
        int mixer;
        int glass;
        int layer;
        // The mixer's middle, and the glass's foot before it.
        float x;
        float glassX;
        // The centre of the mixer's bar.
        engine::Vec2 bar;
        const char* mixerPicture;
        const PartRows& mixerParts;
        const char* swirlFrames;
        const char* glassPicture;
        const PartRows& glassParts;
    };

    void setupPlayArea() override;
    void setupShrimp();
    void setupShrimpToppings(StationGroup& plates, const Layers& shrimp);
    void setupBaked();
    void addBakedFood(StationGroup& plate, const BakedFood& food);
    void setupFloats();
    void addFloat(const FloatFlavour& flavour);
    void setupSandwich();
};
