// Receives the host's answers. They only set flags, stored keys and the shared records; the screens poll those.
#pragma once

#include "host/services.h"

class AndroidJNI final : public host::Client {
public:
    // Account
    void FBUserDetails(const host::Record& login) override;
    void SignInSuccessfully() override;
    void LoadData() override;
    void SignInFailed() override;
    void SignInCancelOrDone() override;
    void SignOutSuccessfully() override;

    // Cloud documents
    void readDataCallback(const std::string& user, const host::Document& document) override;
    void readDataCallbackNoDocFail(const std::string& name) override;
    void readDataFailCallback() override;
    void readDataAllDoneCallback() override;
    void writeDataCallbackDone() override;
    void writeDataCallbackFail() override;
    void guardedWriteCallback(const std::string& name, Guarded outcome) override;
    void cloudDamageSetAside() override;
    void cloudSaveOfNewerGame() override;

    // Players and teams
    void LBUserDetails(const host::Records& players) override;
    void LBUserUpdateDetails(const host::Records& players) override;
    void LBTeamDetails(const host::Records& teams) override;
    void LBTeamUpdateDetails(const host::Records& teams) override;
    void LBTeamRemoveDetails(const std::vector<std::string>& ids) override;
    void LBDataUpdateSuccessCB() override;
    void LBDataUpdateFailCB() override;
    void commitSettled(const std::string& mark, bool stored) override;
    void markSpent(const std::string& mark) override;

    // Chat
    void LBChatDetails(const host::Messages& all) override;
    void LBChatUpdateDetails(const host::Messages& added) override;
    void LBChatReadAllHeartReqest(const host::Messages& gifts) override;

    // Packs and videos
    void getDownloadPercentage(int percent) override;
    void downloadFIleSuccess(const std::string& archive) override;
    void downloadFileFail(bool diskFull) override;
    void downLoadCancelCallback(bool cancelled) override;
    void DownloadFinishCallback() override;
    void getReward() override;
};

// A stored string: the placement of the rewarded video that was asked for last.
inline constexpr const char* kKeyVideoPlacement = "TempItem";
// A stored string: the operation under which confirmations are counted.
inline constexpr const char* kKeyCountedOperation = "MapValueUpdate";
