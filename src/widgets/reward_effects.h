// Icons that fly between a node and the wallet's display while the wallet changes.
//
// `layer` receives the icons. Coins and diamonds fly to the wallet display that the layer has or stands on; without
// one they fly to `target`, in the layer's space, or to the top of the screen when its x is 0.
#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/node.h"

// After a flight starts, its icons land and the wallet's displays count what it brought.
inline constexpr float kCreditDelay = 0.7f;

// What the wallet's displays leave out for a while: a credit that is stored already and whose icons have not landed
// yet. It is held in memory only, so a game that ends or is killed meanwhile owes nothing.
class Unshown {
public:
    enum Counter { kCoins, kDiamonds, kHearts };

    Unshown() = default;
    Unshown(Counter counter, int amount);
    Unshown(Unshown&& other) noexcept : ticket_(std::exchange(other.ticket_, 0)) {}
    Unshown& operator=(Unshown&& other) noexcept;
    ~Unshown() { show(); }

    // The displays count it that much later, or at once.
    void showAfter(float seconds);
    void show();

private:
    int ticket_ = 0;
};

// These credit the wallet at once and keep the displays from counting it until it is shown.
Unshown creditCoins(int amount);
Unshown creditDiamonds(int amount);
Unshown creditHearts(int amount);

// What the displays show: the wallet less what has not landed yet.
int shownCoins();
int shownDiamonds();
int shownHearts();
// A new game starts with nothing in flight.
void forgetUnshownCredits();

// Earning. The wallet is credited at once, and its displays count it as the icons land, kCreditDelay later, whatever
// becomes of the layer. For a credit that was made before, the amount is kCreditedBefore. The "New" forms fly more
// slowly; all five are one effect.
inline constexpr int kCreditedBefore = 0;
void CoinAddEffect(const engine::Node* source, engine::Node* layer, int amount, engine::Vec2 target = {},
                   bool sound = true);
void CoinAddEffectNew(const engine::Node* source, engine::Node* layer, int amount, engine::Vec2 target = {},
                      bool sound = true);
void DiamondAddEffect(const engine::Node* source, engine::Node* layer, int amount, engine::Vec2 target = {},
                      bool sound = true);
void DiamondAddEffectNew(const engine::Node* source, engine::Node* layer, int amount, engine::Vec2 target = {},
                         bool sound = true);
void HeartAddEffect(const engine::Node* source, engine::Node* layer, int amount, engine::Vec2 target = {},
                    bool sound = true);
// One icon and no credit. Here a target wins over the display.
void ItemAddEffect(const engine::Node* source, engine::Node* layer, std::string_view picture, engine::Vec2 target = {},
                   bool sound = true);

// Paying. The wallet is debited at once.
void CoinDeductEffect(const engine::Node* destination, engine::Node* layer, int amount, engine::Vec2 target = {});
void DiamondDeductEffect(const engine::Node* destination, engine::Node* layer, int amount, engine::Vec2 target = {});

// Up to four icons fly in a curve between two points of the layer, and nothing else happens.
struct IconFlight {
    const char* picture;
    int count = 4;
    float scale = 0.8f;
    float seconds;
    const char* tail = "CoinTailParticle.plist";
};
void flyIcons(engine::Node* layer, const IconFlight& icons, engine::Vec2 from, engine::Vec2 to);
