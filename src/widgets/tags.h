// Node tags and names by which screens find each other.
#pragma once

// In a level. The referee makes no end checks while the fail screen, the level end or the pause screen is there.
enum LevelTag : int {
    kTagReferee = 1230,
    kTagBoosterPanel = 1231,
    kTagHint = 1234,
    kTagFailScreen = 1235,
    kTagNoJob = 1236,
    kTagLevelEnd = 1237,
    kTagLoading = 1238,
    kTagSync = 1239,
    kTagPause = 1241,
};

// On a station's content layers.
enum LayerTag : int {
    kTagEmptyLayer = 101,     // Shown while the station is empty.
    kTagRunningLayer = 1209,  // Stays visible and moving when the station is reset.
    kTagFixedLayer = 1244,    // Never touched by a reset.
    kTagGlitter = 1245,
};

// The number by which the map's display opens a popup, which is also the popup's tag.
enum PopupId : int {
    kPopupLollipop = 1212,
    kPopupHappinessGoal = 1213,
    kPopupDailyTasks = 1214,
    kPopupUpdateApp = 1215,
    kPopupSpinWheel = 1216,
    kPopupShop = 1218,
    kPopupUpgrade = 1219,
    kPopupLanguage = 1221,
    kPopupSettings = 1222,
    kPopupHeartShop = 1223,
    kPopupAlert = 1224,
    kPopupDiamondReward = 1225,
    kPopupRateUs = 1226,
    kPopupNotEnoughKeys = 1227,
    kPopupWorlds = 1228,
    kPopupMiniGame = 1232,
    kPopupWelcomeReward = 1233,
    kPopupMysteryBox = 1240,
    kPopupDownloadAsk = 1242,
    kPopupDownloadRunning = 1243,
    kPopupTeam = 1246,
    kPopupAvatar = 1247,
    kPopupMailBox = 1248,
    kPopupTournamentStart = 1249,
    kPopupTournamentLeaderboard = 1250,
    kPopupTournamentChampion = 1251,
    kPopupSignatureDish = 1252,
    kPopupDeliveryBox = 1253,
    kPopupBlossomStart = 1254,
    kPopupBlossomPlay = 1255,
    kPopupRollDiceStart = 1256,
    kPopupRollDicePlay = 1257,
    kPopupPickPlateStart = 1258,
    kPopupPickPlatePlay = 1259,
    kPopupMarketStart = 1260,
    kPopupMarketPlay = 1261,
};

inline constexpr const char* kNameMapDisplay = "UITopPTag";
inline constexpr const char* kNameWalletPanel = "CommonCDPanel";
inline constexpr const char* kNameNotJump = "NotJump";  // A content layer that stays put when its station jumps.
