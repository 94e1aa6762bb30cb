/*
 * Describes each design of the decor objects as data: pictures, places, drawing order and arrival
 * steps. `describeDesign` picks the function for an object, and that function mostly fills its
 * list through `stack`, for pictures that share a canvas, or `plantings`, for pictures that are
 * scattered and repeated. In a stack the position of a motion in its list is also the picture
 * number and the drawing order, so entries cannot be moved freely. Tables with four rows are
 * indexed by the design, with the unbuilt one as row 0; tables with three rows use `design - 1`
 * and are reached only after the unbuilt case has returned.
 */
#include "event_restaurant/resort/decor_designs.h"

#include "engine/core/format.h"

using namespace engine;
using namespace build;

namespace {

using Pieces = std::vector<Piece>;

constexpr Vec2 kMiddle{0.5, 0.5};

// Family "Tree", design 2 and number 3 give "BUE_US1_Tree2_3.png".
std::string pictureOf(const char* family, int design, int number) {
    return format("BUE_US1_%s%d_%d.png", family, design, number);
}

struct Place {
    Vec2 at;
    float scale = 1;
    int z = 0;
};

struct Motion {
    // Left empty, the piece has no arrival and simply stands in its place.
    BuildStep build;
    Vec2 anchor = kMiddle;
};
using Motions = std::vector<Motion>;

// Pieces 0, 1, 2 and so on of a design, on one canvas.
Pieces stack(const char* family, int design, const Place& place, const Motions& motions) {
    Pieces pieces;
    for (const Motion& motion : motions) {
        // The size before the push is the picture number, so the first motion gets picture 0. A
        // picture that does not move still needs an entry, or all later ones would shift by one.
        pieces.push_back({.picture = pictureOf(family, design, static_cast<int>(pieces.size())),
                          .at = place.at,
                          .z = place.z,
                          .scale = place.scale,
                          .anchor = motion.anchor,
                          .build = motion.build});
    }
    return pieces;
}

Motions still(int count) {
    // Default motions without a step. The count has to match the number of pictures the design
    // has.
    return Motions(count);
}

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

Design floorOf(int design) {
    constexpr float kHalfWidth = 1436;
    const auto half = [design](int number) -> Piece {
        // The pivot is the middle of the left edge, so the halves meet without a gap: number 0
        // starts at x 0 and number 1 at 1436.
        return {.picture = pictureOf("Floor", design, number),
                .at = {kHalfWidth * number, 320},
                .anchor = {0, 0.5},
                .byAnchor = true};
    };
    return {{half(0), half(1)}};
}

struct Planting {
    int number;
    Vec2 at;
    Vec2 anchor = kMiddle;
    float scale = 1;
    float rotation = 0;
    int z = 0;
};

Pieces plantings(const char* family, int design, const std::vector<Planting>& rows) {
    Pieces pieces;
    for (const Planting& row : rows) {
        // Here the number comes from the row, so one picture can stand in several places. Each row
        // waits 0.07 seconds longer than the one before: the third starts at 0.14.
        pieces.push_back({.picture = pictureOf(family, design, row.number),
                          .at = row.at,
                          .z = row.z,
                          .scale = row.scale,
                          .rotation = row.rotation,
                          .anchor = row.anchor,
                          .build = popIn(0.07f * pieces.size(), 0.4f)});
    }
    return pieces;
}

// clang-format off
Design palms() {
    Pieces pieces = plantings("TreeGrass", 1, {
        {0, {106, 290},  kMiddle, 1,    0, 2},
        {0, {24, 280},   kMiddle, 1,    0, 2},
        {2, {1398, 328}, kMiddle, 0.9,  0, 2},
        {2, {1280, 323}, kMiddle, 1,    0, 4},
        {2, {1198, 320}, kMiddle, 1,    0, 4},
        {2, {1742, 338}, kMiddle, 0.65, 0, 4}});
    // The places of the tufts are pivots, while the trunks below are placed by their corner.
    for (Piece& tuft : pieces) tuft.byAnchor = true;

    constexpr Vec2 kRoot{0.5, 0.05};
    Pieces trunks = plantings("Tree", 1, {
        {0, {-112, 261}, kRoot, 0.8, 4,  1},
        {0, {1205, 263}, kRoot, 1,   0,  3},
        {0, {1497, 298}, kRoot, 0.6, 32, 3},
        {0, {1481, 303}, kRoot, 0.6, 0,  3}});
    for (int palm = 0; palm < std::ssize(trunks); ++palm) {
        // This replaces the wait that `plantings` gave: the fourth trunk starts at 0.3 seconds
        // instead of 0.21.
        trunks[palm].build = popIn(0.15f + 0.05f * palm, 0.4f);
        for (int leaf = 1; leaf <= 8; ++leaf) {
            // The leaves are parts of the trunk, so they follow its place, tilt and scale. Number
            // 0 is the trunk itself, hence leaves 1 to 8.
            trunks[palm].parts.push_back(
                {.picture = pictureOf("Tree", 1, leaf), .anchor = {0.5, 0.76}, .build = palmLeaf(palm, leaf)});
        }
    }
    // The z values interleave the two lists: the trunks have 1 and 3, the tufts 2 and 4, so tufts
    // stand in front of the trunks one step below them.
    append(pieces, trunks);
    return {.pieces = pieces, .heightScale = 0.9f, .lift = -11};
}

Design trees(int design) {
    switch (design) {
        case kUnbuilt: return {plantings("Tree", design, {
            {0, {-79, 268}},
            {1, {1472, 204}, kMiddle, 0.58, 4},
            {1, {1585, 159}, kMiddle, 0.5,  20},
            {1, {1200, 269}}})};
        case 1: return palms();
        case 2: return {plantings("Tree", design, {
            {0, {-99, 261},  {0.75, 0.08}},
            {1, {-26, 225},  {0.5, 0.2}},
            {2, {-26, 225},  {0.5, 0.2}},
            {3, {1156, 286}},
            {3, {1345, 286}, kMiddle,  0.9},
            {4, {1286, 276}, {0.5, 0}},
            {4, {1566, 328}, {0.5, 0}, 0.72},
            {4, {1629, 331}, {0.5, 0}, 0.62},
            {3, {1678, 283}, kMiddle,  0.78}})};
        // Designs run up to 3, so this is the third one.
        default: return {plantings("Tree", design, {
            {0, {-227, 254}, {0.5, 0.05}},
            {1, {-33, 225}},
            {2, {1346, 310}, {0.5, 0.05}, 0.8},
            {2, {1096, 276}, {0.5, 0.05}},
            {3, {1178, 280}, {0.5, 0.2}},
            {3, {1341, 275}, {0.5, 0.2}},
            {3, {1288, 264}, {0.5, 0.2}},
            {3, {1734, 293}, {0.5, 0.2},  0.7}})};
    }
}
// clang-format on

Design wall(int design) {
    constexpr Vec2 kPaint[] = {{29, 156}, {51, 183}, {52, 184}, {60, 177}};
    constexpr Vec2 kLeaves[] = {{69, -107}, {-1, 180}, {-1, 180}, {-1, -107}};
    const BuildStep falls = fall(0, 150, 0.4f);
    // The first picture falls 0.1 seconds after the other two and lands last, at 0.5.
    Pieces pieces = stack("Paint", design, {kPaint[design]}, {{fall(0.1f, 150, 0.4f)}, {falls}, {falls}});
    // With the leaves at 3 the wall's own pieces take z 0, 2, 3 and 4. Number 1 stays free for the
    // railing that is lodged here, which has to come in front of the first picture and behind the
    // second.
    pieces[1].z = 2;
    pieces[2].z = 4;
    append(pieces, stack("PaintLeaf", design, {.at = kLeaves[design], .z = 3}, {{falls}}));
    return {.pieces = pieces, .carries = {kDecorWallLamp, kDecorBalconyRailing}};
}

Design balconyRailing(int design) {
    constexpr Vec2 kPlaces[][2] = {
        {{487, 517}, {679, 480}}, {{487, 517}, {678, 480}}, {{487, 528}, {678, 478}}, {{488, 518}, {678, 479}}};
    const auto part = [design, &kPlaces](int number) -> Piece {
        // The z of 1 counts among the pieces of the wall, not among those of this object.
        return {.picture = pictureOf("HomeRailing", design, number),
                .at = kPlaces[design][number],
                .z = 1,
                .host = kDecorWall,
                .build = fall(0.1f * number, 60, 0.35f)};
    };
    return {{part(0), part(1)}};
}

Design flowerPots(int design) {
    constexpr Place kRow[] = {
        {{636, 180}}, {{813, 187}, 0.82}, {{979, 195}, 0.75}, {{1128, 205}, 0.7}, {{1254, 212}, 0.65}};
    constexpr Vec2 kRim{0.5, 0.25};
    // The unbuilt state has no pieces at all, so nothing is drawn for it.
    if (design == kUnbuilt) return {};

    Pieces pieces;
    int group = 0;
    const auto addPot = [&](const char* family, const Place& place) {
        // Three pictures make up a pot: one that fades in, the pot, and the plant. They share the
        // group number, which keeps the plant in time with its own pot.
        const Motions motions{{build::fadeIn(0.3f, 0.4f), kRim}, {pot(group), kRim}, {plant(group), kRim}};
        append(pieces, stack(family, design, place, motions));
        ++group;
    };
    // This pot takes group 0, so in the first design the row runs from group 1 to 5 and its last
    // pot starts at 0.48 seconds. In the other designs the row starts at group 0.
    if (design == 1) addPot("PotDark", {{80, 213}, 0.95});
    // The first design's pictures are narrower.
    const Vec2 shift{design == 1 ? 18 : 0, 0};
    for (const Place& place : kRow) addPot("Pot", {place.at + shift, place.scale});
    return {pieces};
}

// `design` must be 1 to 3, as the table of lantern waits has no row for the unbuilt state. The
// list comes to 6 motions for design 1, 4 for design 2 and 3 for design 3, in the order of the
// pictures.
Motions lampMotions(int design, float wait) {
    Motions motions{{build::fadeIn(wait + 0.5f, 0.4f)}, {drop(wait, 60, 0.2f)}};
    if (design == 1) append(motions, {{slide(wait + 0.3f, 60)}, {slide(wait + 0.4f, 80)}, {grow(wait + 0.6f, 0.15f)}});
    if (design == 2) motions.push_back({grow(wait + 0.3f, 0.15f)});
    constexpr float kLanternWaits[] = {0.75, 0.45, 0.3};
    motions.push_back({swing(wait + kLanternWaits[design - 1], 20, -15, 7)});
    // Done last, so that it reaches the motions added for single designs too.
    for (Motion& motion : motions) motion.anchor = design == 1 ? Vec2{0.62, 0.75} : Vec2{0.6, 0.8};
    return motions;
}

Design wallLamps(int design) {
    constexpr Place kLamps[][3] = {{{{658, 402}, 1.2}, {{844, 393}, 1.1}, {{1152, 378}}},
                                   {{{842, 346}}, {{1005, 341}, 0.9}, {{1148, 337}, 0.82}},
                                   {{{841, 356}}, {{1005, 351}, 0.92}, {{1149, 347}, 0.85}},
                                   {{{838, 347}}, {{1001, 334}, 0.9}, {{1147, 330}, 0.8}}};
    Pieces pieces;
    for (int lamp = 0; lamp < 3; ++lamp) {
        // Each lamp starts again at picture 0, so the three share their pictures. Unbuilt, the
        // third has one picture more than the others. Built, they follow each other at 0, 0.2 and
        // 0.4 seconds.
        const Motions motions = design == kUnbuilt ? still(lamp == 2 ? 2 : 1) : lampMotions(design, 0.2f * lamp);
        append(pieces, stack("Light", design, kLamps[design][lamp], motions));
    }
    return {pieces};
}

Design seating(int design) {
    constexpr Vec2 kPlaces[] = {{1325, 267}, {1322, 278}, {1322, 277}, {1431, 278}};
    // The unbuilt state has four pictures and none of the motions below, so it has to leave before
    // the list is made.
    if (design == kUnbuilt) return {stack("Sofa", design, {kPlaces[design]}, still(4))};

    // The frame, its roof, a lantern, the sofa, two lots of cushions, a plant, and the table over its shadow.
    Motions motions{{unroll(), {0.24, 0.4}},
                    {drop(0.3f, 110, 0.4f, Ease::BackOut), {0.6, 0.8}},
                    {swing(0.8f, -40, 30, -15), {0.66, 0.55}},
                    {jelly(0.9f), {0.68, 0.1}},
                    {jelly(1.08f), {0.66, 0.25}},
                    {jelly(1.26f), {0.7, 0.26}},
                    {jelly(1.44f), {0.85, 0.1}},
                    {build::fadeIn(1.9f, 0.5f), {0.48, 0.2}},
                    {drop(1.7f, 75, 0.4f, Ease::BounceOut), {0.48, 0.2}}};
    if (design == 2) {
        // In this design pictures 1 and 2 are in the opposite order, so their motions change
        // places with them. It also has a tenth picture, which gets the motion added next.
        std::swap(motions[1], motions[2]);
        motions.push_back({jelly(2), {0.48, 0.2}});
    }
    if (design == 3) {
        // Its canvas lacks the others' empty left margin.
        constexpr float kMargin = 109.f / 520;
        // Turns a share of the wide canvas into a share of the narrow one. The margin is about
        // 0.21 of the width, so a pivot at 0.68 becomes (0.68 - 0.21) / 0.79, or about 0.6.
        // Heights are not affected.
        for (Motion& motion : motions) motion.anchor.x = (motion.anchor.x - kMargin) / (1 - kMargin);
    }
    return {stack("Sofa", design, {kPlaces[design]}, motions)};
}

Design pool(int design) {
    constexpr Vec2 kPlaces[] = {{1412, 143}, {1431, 154}, {1438, 156}, {1419, 157}};
    // All three pictures get the same hop, so the pool moves as one.
    return {stack("SwimmingPool", design, {kPlaces[design]}, Motions(3, {hop(0.3f, 30)}))};
}

Design bar(int design) {
    constexpr Vec2 kPlaces[] = {{1828, 233}, {1828, 227}, {1818, 230}, {1828, 231}};
    constexpr Vec2 kGround{0.5, 0.1};
    constexpr Vec2 kTop{0.5, 0.37};
    const Motion hut{rise(), kGround};
    const Motion shelf{popIn(0.65f, 0.25f)};
    const Motion bottles{unfold(0.75f), {0.5, 0.45}};
    const Motion sign{swing(0.7f, -20, 15, -7), {0.88, 0.64}};
    // The roof comes early, at 0.25 seconds, but stands last in the lists below because it is
    // drawn over the rest. Waits decide when a piece arrives, list order decides what covers what.
    const Motion roof{drop(0.25f, 90, 0.35f, Ease::BackOut), {0.5, 0.75}};
    const auto shadow = [](float wait) { return Motion{build::fadeIn(wait, 0.5f)}; };
    const auto counter = [&](float wait) { return Motion{flipUp(wait, 0.3f, 45, 0.3f), kGround}; };
    const auto stools = [&](float wait) { return Motion{flipUp(wait, 0.05f, 45, 0.25f), kGround}; };
    const auto drink = [&](float wait) { return Motion{setDown(wait), kTop}; };

    // One row for each design, one entry for each picture. The bare `Motion{}` in the second row
    // holds the place of picture 12, which is there from the start; without it the stools would
    // get the wrong picture.
    const Motions motions[] = {
        still(4),
        {hut, shelf, bottles, bottles, bottles, bottles, bottles, bottles, bottles, sign, shadow(1.35f), counter(0.8f),
         Motion{}, stools(1.1f), Motion{jelly(1.5f), kTop}, drink(1.7f), roof},
        {hut, shelf, sign, shadow(1.1f), counter(0.7f), shadow(1.3f), stools(0.95f), drink(1.2f), drink(1.3f), roof},
        {hut, shelf, bottles, sign, shadow(1.1f), counter(0.7f), shadow(1.3f), stools(0.95f), drink(1.2f), roof}};
    return {stack("Shop", design, {kPlaces[design]}, motions[design])};
}

Design signBoard(int design) {
    constexpr Vec2 kPlaces[] = {{685, 26}, {849, 151}, {819, 159}, {906, 154}};
    // The unbuilt board is placed by its corner, the built ones by their pivot, so the rows of the
    // table are not comparable.
    return {{{.picture = pictureOf("Board", design, 0),
              .at = kPlaces[design],
              .z = 1,
              .byAnchor = design != kUnbuilt,
              .build = hop(0.3f, 30)}}};
}

Design grass(int design) {
    constexpr Place kLawns[] = {{{969, -99}}, {{187, -265}}, {{175, -319}}, {{100, -235}, 0.68}};
    constexpr Vec2 kPatches[] = {{2225, 128}, {2188, 120}, {2216, 128}, {2186, 128}};
    constexpr Vec2 kHedges[] = {{923, -104}, {1012, -97}, {929, -108}};
    Pieces pieces = stack("Grass", design, kLawns[design], {{.anchor = {1, 0.5}}});
    pieces.push_back({.picture = pictureOf("Grass", design, 1), .at = kPatches[design]});
    // The unbuilt lawn has no hedge. Leaving here also keeps `design - 1` from reaching -1 below.
    if (design == kUnbuilt) return {pieces};

    // `isBar` and the `hedge` step belong together: the flag makes the sprite a Progress, and the
    // step casts it to one.
    pieces.push_back({.picture = pictureOf("Grass", design, 2),
                      .at = kHedges[design - 1],
                      .isBar = true,
                      .build = design == 1 ? hedge("Prtcl_BuildEventTree1.plist", 1.2f)
                                           : hedge("Prtcl_BuildEventTree3.plist", 1.1f)});
    return {pieces};
}

Design entranceRailing(int design) {
    constexpr Vec2 kFences[] = {{-93, -344}, {-14, -345}, {-34, -345}, {-106, -127}};
    // The stretch beyond the sign stands in the sign board's layer, the unbuilt one too.
    constexpr Vec2 kFronts[] = {{1037, 88}, {1037, 88}, {1074, 90}, {1013, 93}};
    // Picture 1 comes first and stays in this object's own layer; picture 0 is lodged with the
    // sign board. Both hop after the same wait, so the two stretches move together.
    return {{{.picture = pictureOf("BoardRailing", design, 1), .at = kFences[design], .build = hop(0.3f, 30)},
             {.picture = pictureOf("BoardRailing", design, 0),
              .at = kFronts[design],
              .host = kDecorSignBoard,
              .build = hop(0.3f, 30)}}};
}

Design path(int design) {
    constexpr Vec2 kPlaces[] = {{2217, 44}, {2172, -12}, {2132, -10}, {2126, -9}};
    constexpr int kTiles[] = {1, 9, 10, 11};
    Motions motions;
    // The tiles are laid in the order of their pictures. In the third design the last one, number
    // 10, starts at 0.5 seconds.
    for (int number = 0; number < kTiles[design]; ++number) motions.push_back({tile(number)});
    return {stack("FloorHeli", design, {kPlaces[design]}, motions)};
}

Design helipad(int design) {
    constexpr Place kPlaces[] = {{{2332, 95}}, {{2331, 142}, 1, 1}, {{2331, 128}}, {{2326, 146}, 1, 1}};
    if (design == kUnbuilt) return {stack("Helipad", design, kPlaces[design], still(8))};

    constexpr Vec2 kDeck{0.5, 0.37};
    Motions motions{{build::fadeIn(0.9f, 0.5f)}};
    const auto addMarks = [&](std::initializer_list<float> waits, float seconds = 0.3f) {
        // The waits are listed by picture number, not by time, which is why they go up and down in
        // some designs.
        for (float wait : waits) motions.push_back({popIn(wait, seconds), kDeck});
    };
    // The letter, and two poles with a windsock and a flag.
    const auto addFittings = [&](float letter, float poles, float cloth) {
        // The order is letter, left pole, left cloth, right cloth, right pole. A pole needs 0.35
        // seconds to turn upright, so in the third design the first cloth opens at 1.85, just as
        // the poles set up from 1.5 are standing.
        append(motions, {{drop(letter, 100, 0.4f, Ease::BounceOut), kDeck},
                         {rotateIn(poles), {0.13, 0.42}},
                         {grow(cloth, 0.25f), {0.13, 0.8}},
                         {grow(cloth + 0.1f, 0.25f), {0.87, 0.8}},
                         {rotateIn(poles), {0.87, 0.42}}});
    };
    // The second design has no deck picture, so its marks start at number 1 instead of 2.
    if (design != 2) motions.push_back({deck(), kDeck});
    if (design == 1) {
        addMarks({0.65, 0.75, 0.85});
        addFittings(0.65f, 1.15f, 1.4f);
    } else if (design == 2) {
        addMarks({0.07, 0.14, 0.56, 0.63, 0.35, 0.42, 0.49});
        addFittings(0.65f, 1.15f, 1.7f);
    } else {
        addMarks({0.55, 0.6});
        // A call of its own because this mark pops in faster. It has to stay between the other two
        // calls to keep its picture number.
        addMarks({0.85}, 0.25f);
        addMarks({0.7, 0.75, 0.8, 0.85});
        addFittings(1, 1.5f, 1.85f);
    }
    return {stack("Helipad", design, kPlaces[design], motions)};
}

Design helicopters(int design) {
    constexpr Vec2 kPlaces[] = {{2368, 251}, {2451, 261}, {2379, 251}};
    if (design == kUnbuilt) return {};
    // The first picture only fades in where it stands, while the second makes the flight above it.
    const Motions motions{{build::fadeIn(0.3f, 0.25f)}, {helicopter(), {0.45, 0.05}}};
    return {stack("Helicopter", design, {kPlaces[design - 1]}, motions)};
}

Design cars(int design) {
    if (design == kUnbuilt) return {};
    return {stack("Car", design, {{76, 73}}, {{build::fadeIn(0.4f, 0.25f)}, {car()}})};
}

Design tubes(int design) {
    if (design == kUnbuilt) return {};
    return {
        {{.picture = pictureOf("WaterTube", design, 0), .at = {2487, 125}, .z = 1, .byAnchor = true, .build = tube()}}};
}

Design chair(int design) {
    constexpr Vec2 kPlaces[] = {{1973, 0}, {1972, 0}, {1972, 0}, {1931, 0}};
    const Motions motions{{parasolPole(), {0.48, 0.24}},
                          {parasol(), {0.55, 0.8}},
                          {build::fadeIn(0.4f, 0.3f)},
                          {lounger(), {0.48, 0.26}}};
    // Unbuilt there are three pictures, built there are four, so the two lists cannot be shared.
    return {stack("Chair", design, {kPlaces[design]}, design == kUnbuilt ? still(3) : motions)};
}

Design skiBoard(int design) {
    if (design == kUnbuilt) return {stack("Boat", design, {{1737, -31}}, still(4))};
    return {stack("Boat", design, {{1725, -10}}, {{build::fadeIn(0.25f, 0.25f)}, {skiBoards(), {0.7, 0.05}}})};
}

}  // namespace

Design describeDesign(DecorId object, int design) {
    // The table is indexed by the object's id, so its order has to follow `DecorId`; a new object
    // needs its function at the same position. Neither index is checked here, so the caller must
    // pass a valid object and design.
    constexpr Design (*kDescribers[kDecorCount])(int) = {
        floorOf, trees,           wall, balconyRailing, flowerPots,  wallLamps, seating, pool,  bar,     signBoard,
        grass,   entranceRailing, path, helipad,        helicopters, cars,      tubes,   chair, skiBoard};
    return kDescribers[object](design);
}
