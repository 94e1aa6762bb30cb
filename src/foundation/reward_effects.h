// Icons that fly between a node and the wallet's display while the wallet changes.
//
// `layer` receives the icons. Coins and diamonds fly to the wallet display that the layer has or stands on; without
// one they fly to `target`, in the layer's space, or to the top of the screen when its x is 0.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

inline constexpr float kCreditDelay = 0.7f;

// Earning. The wallet is credited kCreditDelay later, whatever becomes of the layer. The "New" forms fly more slowly.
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

// A credit that waits for its animation but is never lost: it outlives layers and scenes, and payPendingCredits pays
// it at once when the game ends or goes to the background first. It must not touch any node.
void creditLater(float seconds, std::function<void()> credit);
void payPendingCredits();
