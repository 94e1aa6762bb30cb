// What the screens ask of the host: videos, signing in, restaurant packs, the store and support.
// The answers come later, through `AndroidJNI`.
#pragma once

#include <string>

class demoClass {
public:
    // Rewarded videos. One that is watched to its end sets the stored bool named by its placement;
    // the screen polls that bool, clears it and pays.
    static void showVideoAd(const std::string& placement);
    static bool isRewardVideoAvail();

    // Connection and account
    static bool CheckInternetConnection();
    static void ShowInternetMsg();
    // True when online; otherwise tells the player.
    static bool requireConnection();
    static void signIn();
    static void signOut();
    // What the account buttons do. Signing out saves the wallet first.
    static void toggleSignIn();
    // Signs the remembered account in again. Called once the start-up configuration has run.
    static void resumeSignIn();

    // Restaurant packs
    static void DownloadFileFromURL(const std::string& archive);
    // Whether any pack is missing; unless `onlyCheck`, starts to fetch them all in the background.
    static bool downloadAllTruck(bool onlyCheck);
    static void cancelDownload();
    static bool isDownloadRunning();
    static float getDownloadingPercentage();

    // Store and support
    static void InAppReviewOpen();
    static void OpenEmailComposer();
    // False only when the host knows of a newer version than this one.
    static bool isNewVersionOfAppInstalled();

    // The map-update counter: confirmations of server edits are counted under the key that is set here.
    static void setMapUpdateCount(const std::string& operation);
    static int isMapUpdateCount(const std::string& operation);
};
