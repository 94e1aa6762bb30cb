// The frame of every kitchen: set-up order, the referee and booster panel, taps and double taps, cook times, serving,
// the dustbin, special goals and the tutorial. A restaurant derives from it, gives it a KitchenStyle, and adds its
// scenery and stations in setupPlayArea. See docs/adding-a-restaurant.md.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "level/tutorial_host.h"
#include "restaurants/kit/juice_corner.h"
#include "restaurants/kit/kitchen_tutorial.h"
#include "restaurants/kit/station_group.h"
#include "state/restaurant.h"

class PATopPanel;

// The rules of the art guide for a counter (docs/art.md, "Worktops and station sizes") that a kitchen is built to, and
// that the layout tests hold it to. The kitchens drawn before the guide keep layouts of their own.
struct CounterRules {
    // Its decor stands behind the customers, and the cookers of one group never cover each other.
    bool decorBehindTheCustomers = true;
    // Every tappable station stands wholly on the screen and in front of the ledge.
    bool stationsBelowTheLedge = true;
    // Its worktops are pictures of their own, and every station above the lower shelf stands on one.
    bool stationsOnWorktops = false;
    // Its back row and the props on its worktops stay in front of the ledge's lip as well.
    bool backRowBeforeTheLip = false;
};

struct KitchenStyle {
    int truck = 0;
    // The groups that take taps, by first identity. Where pictures overlap the earlier one wins.
    std::vector<int> tapOrder;
    // Stations that are highlighted once, when play first starts with them unlocked.
    std::vector<int> presented;
    // A presented station that is not drawn while it is empty, as a plate that shows only once it is filled, is
    // highlighted by the rack or tray that holds it.
    bool presentsHolders = false;
    std::vector<Tutorial> tutorials;

    // Thrown food flies to this point of the screen, kept as far beyond its right edge however wide it is, and lands
    // this far above it in the units of what holds the food.
    engine::Vec2 throwTarget{1400, 54};
    float throwRise = 15;
    // A throw breaks a shift's no-dustbin goal this long after it starts.
    float throwReportDelay = 0.4f;
    const char* throwSound = "DUSTBIN THROW_COMMON.mp3";
    const char* music = "PLAY AREA MUSIC.mp3";
    // Machines that run by themselves start this long after the kitchen is built, even while the opening holds the
    // kitchen under its target card; without it, when play starts.
    std::optional<float> machinesStartAfter;
    // How the bars of its cookers look while ready food burns.
    BurnBar burnBar;
    // Progress bars that start while a hint runs stay out of sight, so that only the hand guides the player.
    bool barsHiddenDuringHint = false;
    // It is a layer of another screen, which has centred it already.
    bool embedded = false;
    CounterRules counter;
};

class Kitchen : public engine::Layer, public TutorialHost {
public:
    // A second touch this soon and this near the first is the second tap of a double tap.
    static constexpr double kDoubleTapSeconds = 0.4;
    static constexpr float kDoubleTapDistance = 50;

    // The kitchen in the running scene, if any.
    static Kitchen* running();

    // Builds a kitchen of that class with the restaurant's configuration, as its catalog entry hands it over. The
    // kitchen sets the configuration up for the selected shift and asks it for its items; one built by `make` asks the
    // registry for the configuration of its style's number.
    template <class K, class... Args>
    static std::unique_ptr<engine::Node> open(Restaurant& config, Args&&... args) {
        auto kitchen = std::make_unique<K>(std::forward<Args>(args)...);
        Kitchen& built = *kitchen;
        built.config_ = &config;
        built.init();
        return kitchen;
    }
    Restaurant& config() const;

    // Looking, which changes nothing
    KitchenPlan describe() const;
    const std::vector<std::unique_ptr<StationGroup>>& groups() const { return groups_; }
    // Null when its group is not built.
    Station* station(int identity) const;
    // The station that a tap there would touch.
    Station* stationAt(engine::Vec2 world) const;
    const KitchenStyle& style() const { return style_; }

    // Scenery. The backdrop is behind the customers, the play layer in front of them.
    engine::Node& playLayer() const { return *playLayer_; }
    MSSprite& addBackdrop(std::string_view picture, engine::Vec2 at, int z = 0);
    // What a window taller than 4:3 shows of the room above its backdrop: a picture as wide as the backdrop, over its
    // top edge, whose lowest kBackdropOverlap points repeat the backdrop's highest, so that the two meet without a
    // seam. It is made only where such a window shows it, and the sky is raised from its top rather than the
    // backdrop's.
    static constexpr float kBackdropOverlap = 8;
    void addBackdropAbove(const MSSprite& backdrop, std::string_view picture);
    MSSprite& addScenery(std::string_view picture, engine::Vec2 at, int z);
    // A tray that answers a tap with the tap's sound and bounce; the stations that stand on it bounce with it.
    MSSprite& addTappableTray(std::string_view picture, engine::Vec2 at, int z);

    // Items, at their present upgrade level
    bool isUnlocked(int itemOrRecipe) const;
    int capacity(int item) const;
    // 0 while it is locked.
    int level(int item) const;
    // With the tutorial's and the booster's short times.
    float cookSeconds(int item, const HintTime& duringHint = kHintSecond) const;
    // The same for a time of the station's own.
    float cookSeconds(float own, const HintTime& duringHint) const;
    float burnSeconds(int item) const;
    // Asked as food starts to cook. The booster is asked when it is ready.
    virtual bool canBurn() const;

    // For the stations' rules
    PATopPanel& referee() const { return *referee_; }
    // Offers the slot's dish, and empties the slot when a customer takes it; it squashes then, unless told not to.
    bool serve(Station& slot, bool squash = true);
    // Throws the pieces, which are the slot itself or parts of it, and then empties the slot. However many pieces fly,
    // it is one throw: one sound, one reset and one report to a level that forbids the dustbin.
    virtual void dustbinAction(Station& slot, const std::vector<engine::Node*>& pieces);
    void dustbinAction(Station& slot, engine::Node& item) { dustbinAction(slot, std::vector{&item}); }
    // Throws away what a double tap would throw from the slot, for a lesson that needs the slot: no goal counts it.
    void throwForLesson(Station& slot);
    // Empties the slot, and starts the machines that fill its row when they have work to do.
    void resetItem(Station& slot);
    // After `delay`, for `seconds`; looping over and over until then, if the sound is shorter. Without a delay it is
    // heard in this very frame, as a sound started with a tap is.
    void playFor(const char* sound, float seconds, float delay = 0, bool loop = false);
    // Once, after `delay`.
    void playAfter(const char* sound, float delay);
    // From that moment of a run of `seconds` until the run ends.
    void playFrom(const char* sound, SoundMoment moment, float seconds, bool loop = false);
    void reportFinished(const Station& station) { tutorial_.stationFinished(station); }
    // Starts the machines that run by themselves and have work to do, once play lets them.
    void runMachines();
    virtual void reportBurnt(Station& slot);

    void checkForHint() override;
    bool hasTutorialDue() const override { return tutorial_.isDue(); }

protected:
    explicit Kitchen(KitchenStyle style);

    virtual void setupPlayArea() = 0;
    // What a tap does to the station it is meant for.
    virtual void startAction(Station& station);

    // Stations. A group is added before those that give to it.
    StationGroup& add(Source source);
    StationGroup& add(Topping topping);
    StationGroup& add(Cookers cookers);
    StationGroup& add(Machine machine);
    StationGroup& add(Stock stock);
    StationGroup& add(Mixer mixer);
    StationGroup& add(Containers containers);
    StationGroup& add(Gauge gauge);
    // The glasses, with the jug that keeps them full after them.
    StationGroup& add(JuiceCorner corner);
    // Toppings onto one group, a row each, in the order of the rows.
    void addToppings(GroupRef onto, std::initializer_list<ToppingRow> rows);
    StationGroup& add(std::unique_ptr<StationGroup> group);

    void init() override;
    void onEnter() override;

private:
    void onTouchesBegan(engine::Vec2 world);
    void onTouchesEnded(engine::Vec2 world);
    void answerOnTray(engine::Vec2 world);
    void resetDoubleTap();
    void startAutoActions();
    void letMachinesStart();
    // On a screen taller than the room's backdrop, the colour of its sky goes on up to the screen's top.
    void raiseTheSky();
    // A garland across the room that spans the narrowest screen spans the widest too.
    void stretchGarlands();
    // The stations in the order that a tap tries them, each with its box in the world: for many hit tests at once.
    using TapTargets = std::vector<std::pair<Station*, engine::Rect>>;
    TapTargets tapTargets() const;
    static Station* stationAt(const TapTargets& targets, engine::Vec2 world);
    SlotPlan describe(const Station& station, const TapTargets& targets) const;
    std::optional<engine::Vec2> tapPoint(const Station& station, const TapTargets& targets) const;

    KitchenStyle style_;
    Restaurant* config_ = nullptr;
    KitchenTutorial tutorial_;
    std::vector<std::unique_ptr<StationGroup>> groups_;
    engine::Node* playLayer_ = nullptr;
    MSSprite* backdropAbove_ = nullptr;
    PATopPanel* referee_ = nullptr;
    // Where the touch that may open a double tap began.
    std::optional<engine::Vec2> firstTap_;
    std::vector<MSSprite*> trays_;
    bool autoActionsStarted_ = false;
    bool machinesMayStart_ = false;
    // While a lesson throws away what holds it up, which no goal counts.
    bool throwingForLesson_ = false;
};
