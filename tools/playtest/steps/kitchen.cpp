// Steps that open kitchens, and look at and tap their stations.
#include "restaurants/kit/kitchen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/fx/particles.h"
#include "engine/fx/rig.h"
#include "engine/gfx/sprite.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "playtest/registry.h"
#include "restaurants/kit/fill.h"
#include "state/progress.h"
#include "state/registry.h"

using namespace engine;

namespace playtest {
namespace {

void openKitchen(const Words& words) {
    if (words.has(3) && words[3] != "upgraded") throw BadUsage("the last word can only be \"upgraded\"");
    reach(words.integer(0), words.integer(1));
    if (words.has(3)) upgradeKitchen(words.integer(0));
    openShift(words.integer(0), words.integer(1), words.integer(2));
    waitForCustomers();
}

void printDish(const Words& words) {
    const Station* nearest = nullptr;
    const auto distance = [&](const Station* station) { return station->worldCenter().distanceTo(words.point(0)); };
    for (const auto& group : kitchen().groups()) {
        for (const Station* station : group->stations()) {
            if (!nearest || distance(station) < distance(nearest)) nearest = station;
        }
    }
    print(std::to_string(nearest ? nearest->getReceipe() : kNoRecipe));
}

const Station& stationOf(int identity) {
    const Station* station = kitchen().station(identity);
    if (!station) throw Failure(format("there is no station %d", identity));
    return *station;
}

std::string stateOf(const Station* station) {
    if (!station || station->isLocked()) return "locked";
    if (station->getIsBusy()) return "busy";
    if (station->getIsBurned()) return "burnt";
    if (station->getReceipe() != kNoRecipe) return std::to_string(station->getReceipe());
    if (station->getIsItemReady()) return "ready";
    return station->isEmpty() ? "empty" : "unfinished";
}

void printStation(const Words& words) {
    print(stateOf(kitchen().station(words.integer(0))));
}

// A line for each row of plates, glasses and bowls, and of cookers that serve their own dish: each slot's identity and
// its state as `station` prints it.
void printRows(const Words&) {
    for (const auto& group : kitchen().groups()) {
        const bool serves = group->kind() == StationKind::Cooker && !group->describe().dishes.empty();
        if (group->kind() != StationKind::Container && !serves) continue;
        std::string line;
        for (const Station* slot : group->stations()) {
            line += format("%s%d=%s", line.empty() ? "" : " ", slot->getIdentity(), stateOf(slot).c_str());
        }
        print(line);
    }
}

// How full a station's rising liquid stands, in percent.
void printFill(const Words& words) {
    for (const Part* part : stationOf(words.integer(0)).parts()) {
        const auto* fill = dynamic_cast<const Fill*>(part);
        if (fill && fill->isVisible()) return print(std::to_string(static_cast<int>(std::lround(fill->level() * 100))));
    }
    print("none");
}

void printPose(const Words& words) {
    const Station& station = stationOf(words.integer(0));
    const Slot& slot = station.slot();
    constexpr float kNear = 0.01f;
    // Finer for the size, so that a tremble of a hundredth shows.
    constexpr float kNearSize = 0.001f;
    const bool placed =
        station.position().distanceTo(slot.at) < kNear && std::abs(station.rotation() - slot.turn) < kNear;
    const bool sized =
        std::abs(station.scaleX() - slot.scale) < kNearSize && std::abs(station.scaleY() - slot.scale) < kNearSize;
    if (placed && sized) return print("home");
    std::string line = format("%.0f %.0f %.0f", station.position().x, station.position().y, station.rotation());
    // Only a station that stands at its place unturned tells its size, as a share of its own.
    if (placed) line += format(" scale %.3f %.3f", station.scaleX() / slot.scale, station.scaleY() / slot.scale);
    print(line);
}

// Whether the food and the pieces on stations lie as they were first placed on them, so that they move only with
// them: `laid` when every part that shows stands at its own place, size and turn, and every liquid is full; else a
// line for each part that does not, with its station, picture, place, size and how full it is.
void printLaid(const Words& words) {
    constexpr float kNear = 0.01f;
    constexpr float kNearSize = 0.001f;
    bool laid = true;
    for (int word = 0; word < words.size(); ++word) {
        const Station& station = stationOf(words.integer(word));
        for (const Part* part : station.parts()) {
            if (!part->isVisible()) continue;
            const PartStyle& own = part->style();
            const auto* fill = dynamic_cast<const Fill*>(part);
            const float level = fill ? fill->level() : 1;
            if (part->position().distanceTo(own.at) < kNear && std::abs(part->rotation() - own.rotation) < kNear &&
                std::abs(part->scaleX() - own.scale) < kNearSize && std::abs(part->scaleY() - own.scale) < kNearSize &&
                level == 1) {
                continue;
            }
            laid = false;
            print(format("%d %s %.1f %.1f %.3f %.3f %.2f", station.getIdentity(), part->pictureName().c_str(),
                         part->position().x, part->position().y, part->scaleX() / own.scale, part->scaleY() / own.scale,
                         level));
        }
    }
    if (laid) print("laid");
}

// What moves on a station while it shows: the station itself, and its parts and figures by their names, or by their
// pictures where they have none; a figure with the animation it plays, an emitter that emits with its tag.
void printMoving(const Node& node, const Node& station) {
    if (!node.isShown()) return;
    const auto* rig = dynamic_cast<const Rig*>(&node);
    const auto* emitter = dynamic_cast<const ParticleSystem*>(&node);
    if (node.isActing() || (rig && rig->isPlaying(0)) || (emitter && emitter->isEmitting())) {
        std::string line = &node == &station ? "station" : node.name();
        if (line.empty()) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            line = sprite ? sprite->pictureName() : className(node);
        }
        if (rig) line += " " + std::string(rig->currentAnimation(0));
        if (emitter && node.tag() != kNoTag) line += format(" %d", node.tag());
        print(line);
    }
    for (const Node* child : node.children()) printMoving(*child, station);
}

// A piece is a picture drawn on a station, at any depth, that shows: neither hidden, clear nor shrunk to nothing.
bool isPiece(const Node& node) {
    return dynamic_cast<const Sprite*>(&node) && node.isShown() && node.opacity() > 0 && node.scaleX() != 0 &&
           node.scaleY() != 0;
}

void eachPiece(const Node& node, const std::function<void(const Node&)>& visit) {
    for (const Node* child : node.children()) {
        if (!child->isShown()) continue;
        if (isPiece(*child)) visit(*child);
        eachPiece(*child, visit);
    }
}

// Whether a picture carries the word a step names it by: a tag where the word is a number, else a name or a picture.
class Carries {
public:
    explicit Carries(const std::string& word)
        : word_(word),
          byTag_(!word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; })),
          tag_(byTag_ ? std::stoi(word) : kNoTag) {}

    bool operator()(const Node& node) const {
        if (byTag_) return node.tag() == tag_;
        return node.name() == word_ || static_cast<const Sprite&>(node).pictureName() == word_;
    }

private:
    std::string word_;
    bool byTag_;
    int tag_;
};

// How many pieces of a station carry a tag (a number), a name or a picture; with no second word, each picture that
// shows on it and how many times, in the order they are first met.
void printPieces(const Words& words) {
    const Station& station = stationOf(words.integer(0));
    if (words.has(1)) {
        const Carries carries(words[1]);
        int count = 0;
        eachPiece(station, [&](const Node& node) {
            if (carries(node)) ++count;
        });
        return print(std::to_string(count));
    }
    std::vector<std::pair<std::string, int>> counts;
    eachPiece(station, [&](const Node& node) {
        const std::string picture = static_cast<const Sprite&>(node).pictureName();
        const auto known = std::ranges::find(counts, picture, &std::pair<std::string, int>::first);
        if (known == counts.end()) {
            counts.emplace_back(picture, 1);
        } else {
            ++known->second;
        }
    });
    for (const auto& [picture, count] : counts) print(format("%s %d", picture, count));
}

// Every picture of a station, at any depth, in the order the station holds them, shown or not; `shown` tells whether it
// and all that holds it show.
void eachPicture(const Node& node, bool shown, const std::function<void(const Node&, bool)>& visit) {
    for (const Node* child : node.children()) {
        const bool childShown = shown && isPiece(*child);
        if (dynamic_cast<const Sprite*>(child)) visit(*child, childShown);
        eachPicture(*child, shown && child->isShown(), visit);
    }
}

// Follows one of the pictures of a station that share a tag, a name or a picture: the Nth of them from the first, in
// the order the station holds them, whether they show or not, so that one that hides does not renumber the rest.
void printPiece(const Words& words) {
    const Station& station = stationOf(words.integer(0));
    const Carries carries(words[1]);
    const int wanted = words.integer(2);
    const int digits = words.digits(3, "piece");
    if (wanted < 1) throw BadUsage("piece counts from 1");
    int met = 0;
    std::string line;
    eachPicture(station, station.isShown(), [&](const Node& node, bool shown) {
        if (!carries(node) || ++met != wanted) return;
        line = shown ? standing(node, digits) : "hidden";
        if (shown && node.opacity() != 255) line += format(" opacity=%d", node.opacity());
    });
    if (met < wanted) throw Failure(format("station %d holds %d such pictures", station.getIdentity(), met));
    print(line);
}

void useStations(const Words& words) {
    for (int index = 0; index < words.size(); ++index) tap(stationOf(words.integer(index)).worldCenter());
}

// Works the kitchen blindly for a while, so that every animation asks for its pictures and sounds.
void tourKitchen(int truck) {
    launch();
    const int last = shippedLevelCount(truck);
    reach(truck, last);
    upgradeKitchen(truck);
    openShift(truck, last, 1);
    waitForCustomers();
    for (int round = 0; round < 12; ++round) {
        for (const GroupPlan& group : kitchen().describe()) {
            for (const SlotPlan& slot : group.slots) {
                if (slot.tapPoint && slot.tap.action != TapPlan::Nothing) tap(*slot.tapPoint, 0.05);
            }
        }
        wait(1.5);
    }
}

void workKitchen(const Words& words) {
    const int rounds = words.size() > 0 ? words.integer(0) : 1;
    for (int round = 0; round < rounds; ++round) {
        for (const GroupPlan& group : kitchen().describe()) {
            for (const SlotPlan& slot : group.slots) {
                if (slot.tapPoint && slot.tap.action != TapPlan::Nothing) tap(*slot.tapPoint, 0.05);
            }
        }
    }
}

std::vector<Tour> kitchenTours() {
    std::vector<Tour> tours;
    for (const RestaurantEntry& entry : restaurantCatalog()) {
        tours.emplace_back(format("kitchen %02d", entry.truck), [truck = entry.truck] { tourKitchen(truck); });
    }
    return tours;
}

const Steps kSteps{
    {"kitchen", "R L S [upgraded]", "reaches that level, opens the shift and runs until the customers come",
     openKitchen},
    {"shift", "R L S", "opens a shift on the progress as it stands, and does not wait for its opening",
     [](const Words& words) { openShift(words.integer(0), words.integer(1), words.integer(2)); }},
    {"taking", "",
     "prints 1 while the running kitchen takes taps, else 0, whatever popup stands over it, so that the moment it "
     "starts to take them can be seen under the target card",
     [](const Words&) { print(kitchen().isTouchEnabled() ? "1" : "0"); }},
    {"lesson", "", "starts the kitchen's lesson that is due, as the shift's opening does, on the kitchen as it stands",
     [](const Words&) { kitchen().checkForHint(); }},
    {"dish", "X Y", "prints the recipe held by the nearest station, or -1", printDish},
    {"station", "ID", "prints its recipe, or locked, empty, busy, unfinished, ready or burnt", printStation},
    {"rows", "",
     "prints a line for each row of plates, glasses and bowls, and of cookers that serve their own dish: each one's "
     "identity and its state, as station prints it",
     printRows},
    {"fill", "ID", "prints how full its rising liquid stands, in percent, or none when none shows", printFill},
    {"pose", "ID",
     "prints home when it stands unturned at its own place and size, else its place and turn, and its size where that "
     "is not its own",
     printPose},
    {"laid", "ID...",
     "prints laid when every part of those stations that shows stands at its own place, size and turn, full; else each "
     "part that does not: picture, place, size as a share of its own, and how full",
     printLaid},
    {"moving", "ID", "prints what moves on a station that shows: station, its parts by name or picture, its emitters",
     [](const Words& words) {
         const Station& station = stationOf(words.integer(0));
         printMoving(station, station);
     }},
    {"pieces", "ID [TAG|NAME|PICTURE]",
     "prints how many pieces that show on a station, at any depth, carry that tag, name or picture; with none, each "
     "picture that shows on it and how many times",
     printPieces},
    {"piece", "ID TAG|NAME|PICTURE N [DIGITS]",
     "prints the Nth picture of a station, at any depth, that carries that tag, name or picture, counted from 1 in the "
     "order the station holds them, shown or not: where it stands in its parent, its z, scale and turn as emitters "
     "prints them, and its opacity below 255, or hidden while it, or what holds it, is hidden, clear or shrunk to "
     "nothing; to whole points, or to that many digits after the point",
     printPiece},
    {"work", "[ROUNDS]", "taps every slot the kitchen describes, that many rounds", workKitchen},
    {"use", "ID...", "taps the centres of these stations in turn", useStations},
    {"touch", "ID",
     "taps the centre of a station, lifting a frame later, and waits no more, to hear what it does at once",
     [](const Words& words) { tap(stationOf(words.integer(0)).worldCenter(), 0); }},
    {"discard", "ID", "double-taps a station",
     [](const Words& words) { doubleTap(stationOf(words.integer(0)).worldCenter()); }},
};

const Tours kTours{kitchenTours()};

}  // namespace
}  // namespace playtest
