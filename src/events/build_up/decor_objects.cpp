#include "events/build_up/decor_objects.h"

#include "state/language.h"

// clang-format off
const std::array<DecorObject, kDecorCount> kDecorObjects{{
    {phrase("Floor"),             1, "BUE_US1_UITIFloor1.png",        {588, 77},   "BUE_US1_PSFloor%d.png"},
    {phrase("Tree"),              1, "BUE_US1_UITIPalmTree.png",      {1317, 383}, "BUE_US1_PSTree%d.png"},
    {phrase("Exterior Wall"),     2, "BUE_US1_UITIPaintRoller.png",   {621, 373},  "BUE_US1_PSPaint%d.png"},
    {phrase("Balcony Railing"),   2, "BUE_US1_UITIHomeRailing.png",   {1005, 500}, "BUE_US1_PSHomeRailing%d.png"},
    {phrase("Flower Pot"),        2, "BUE_US1_UITIPot.png",           {658, 208},  "BUE_US1_PSPot%d.png"},
    {phrase("Wall Lamp"),         2, "BUE_US1_UITILight.png",         {853, 388},  "BUE_US1_PSLight%d.png"},
    {phrase("Seating Area"),      2, "BUE_US1_UITISofa.png",          {1564, 380}, "BUE_US1_PSSofa%d.png"},
    {phrase("Swimming Pool"),     2, "BUE_US1_UITIPool.png",          {1621, 194}, "BUE_US1_PSSwimmingPool%d.png"},
    {phrase("Bar"),               2, "BUE_US1_UITIShop.png",          {1993, 322}, "BUE_US1_PSShop%d.png"},
    {phrase("Sign Board"),        2, "BUE_US1_UITIBoard.png",         {926, 168},  "BUE_US1_PSBoard%d.png"},
    {phrase("Grass"),             3, "BUE_US1_UITIGrass.png",         {1451, 45},  "BUE_US1_PSFloorGrass%d.png"},
    {phrase("Entrance Railing"),  2, "BUE_US1_UITIBoardRailing.png",  {373, 2},    "BUE_US1_PSBoardRailing%d.png"},
    {phrase("Path"),              3, "BUE_US1_UITIFloorHeli.png",     {2282, 75},  "BUE_US1_PSFloorNearheli%d.png"},
    {phrase("Helipad"),           3, "BUE_US1_UITIHelipad.png",       {2525, 240}, "BUE_US1_PSHeliPad%d.png"},
    {phrase("Helicopter"),        3, "BUE_US1_UITIHelicopter.png",    {2526, 385}, "BUE_US1_PSHeli%d.png"},
    {phrase("Car"),               2, "BUE_US1_UITIGolfCar.png",       {289, 234},  "BUE_US1_PSCar%d.png"},
    {phrase("Tube"),              1, "BUE_US1_UITIWaterTube.png",     {2414, 114}, "BUE_US1_PSWaterTube%d.png"},
    {phrase("Chair"),             2, "BUE_US1_UITIBeachChair.png",    {2056, 79},  "BUE_US1_PSChair%d.png"},
    {phrase("Ski Board"),         3, "BUE_US1_UITISurfingBoat.png",   {1800, 17},  "BUE_US1_PSBoat%d.png"},
}};
// clang-format on
