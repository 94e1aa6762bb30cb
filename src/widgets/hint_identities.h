// What the tutorials can point at in the display, its popups and the level start popup. The map names its own.
//
// A popup takes part by giving its button the identity and reporting the tap:
//
//     onTap(buy, [this] { reportHintTap(this, kHintBuyNoBurn); ... }, {.identity = kHintBuyNoBurn});
//
// The tutorial finds that button (or a picture with that identity) by itself, scrolls it into view and points at it; if
// none shows, the tutorial ends. Buttons that must keep still meanwhile take `.identity = kHintNever`. While the chef
// asks for a tap anywhere the tutorial takes the tap; only on a step that draws nothing does it reach the popup.
#pragma once

#include "widgets/hint_owner.h"

enum MapHintIdentity : int {
    kHintNever = 0,
    kHintLollipopButton = 2010,
    kHintAnywhere = 2011,
    kHintFreeLollipop = 2012,
    kHintHappinessButton = 2013,
    kHintHappinessGoal = 2014,
    kHintShopButton = 2015,
    kHintBuyServeOne = 2016,
    kHintShopClose = 2017,
    kHintBuyNoBurn = 2018,
    kHintBuyDoubleCoins = 2022,
    kHintBuyInstantCook = 2024,
    kHintBuyServeAll = 2026,
    kHintLollipopClose = 2038,

    // The thumbnails of the event list.
    kHintDeliveryThumb = 2039,
    kHintTournamentThumb = 2040,
    kHintSignatureThumb = 2041,
    kHintBlossomThumb = 2042,
    kHintDiceThumb = 2043,
    kHintPlateThumb = 2044,
    kHintMarketThumb = 2045,
    kHintBuildUpThumb = 2059,

    // In the events' popups.
    kHintDeliveryCollect = 2046,
    kHintTournamentJoin = 2047,
    kHintSignatureStart = 2048,
    kHintSignatureCloseHelp = 2049,
    kHintSignatureInfo = 2050,
    kHintBlossomStart = 2051,
    kHintBlossomInfo = 2052,
    kHintDiceRoll = 2053,
    kHintPlateFreePlay = 2054,
    kHintPlate = 2055,
    kHintMarketStart = 2056,
    kHintMarketInfo = 2057,
    kHintMarketOrder = 2058,
};

// What hints can point at in the level start popup and in the kitchen upgrade popup over it.
enum LevelStartIdentity : int {
    kIdentityAnywhere = 2020,
    kIdentityNoBurnSlot = 2021,
    kIdentityDoubleCoinsSlot = 2023,
    kIdentityInstantCookSlot = 2025,
    kIdentityPlay = 2027,
    kIdentityUpgrade = 2028,
    kIdentityFirstShelf = 2029,
    kIdentityUpgradeConfirm = 2032,
    kIdentityUpgradeClose = 2033,
};
