// The cloud save, and the writes to the leaderboards, teams and chats.
//
// Nothing here does anything while the player is signed out, and nothing changes the local records:
// what is written comes back through `AndroidJNI`. Each operation reaches the host as one commit, so it
// is stored whole or not at all.
//
// `data_save.cpp` holds the cloud save and its documents, `team_operations.cpp` the writes to the records, teams and
// chats.
#pragma once

#include <string>
#include <vector>

#include "host/data.h"
#include "host/services.h"
#include "online/paid_edits.h"

class DataSave {
public:
    using Texts = std::vector<std::string>;

    // From this restaurant on, each save also records the wallet for balancing.
    static constexpr int kFirstTelemetryTruck = 44;

    // Saving and loading. A document is written only once it has been read and merged, or found missing,
    // since the sign-in; the stored bool of the document's name says so.
    static void SaveGlobalData();
    static void SaveTruckData(int truck);
    static void getGlobalData();
    static void getTruckData(int truck);
    static void readAllData();
    static void writeAllData();
    static void RemoveAllDataFromServer(const EditTicket& ticket);

    // What the host's answers lead to
    static void getDataResult(const std::string& user, const host::Document& document);
    static void readDataFailNoDocCallback(const std::string& name);
    static void guardedWriteResult(const std::string& name, host::Client::Guarded outcome);
    static void forgetReadDocuments();

    // Documents and their keys
    static std::string getGlobalDocName();
    static std::string getTruckDocName(int truck);
    static Texts getAllDocumentName();
    static Texts GlobalDataEntry();
    static Texts Truck_DataEntry(int truck);
    static Texts TestingGlobalDataEntry();

    // Player records
    static void LBsetBothListener();
    static void LBSaveUserFirstTime();
    static void LBUpdateUser(const std::string& userId, const Texts& fields, const Texts& values);
    static void LBUpdateProfile(int avatar, int frame, const std::string& name, const EditTicket& ticket);
    static void setDefaultTRMData();

    // Teams. A team's id is its leader's user id. Each of these is confirmed, or reported as failed.
    static void LBCreateTeam(const host::Record& team, const EditTicket& ticket);
    static void LBUpdateTeam(const std::string& teamId, const Texts& fields, const Texts& values,
                             const EditTicket& ticket);
    // Takes the player out of any other team on the way.
    static void LBJoinTeam(const std::string& teamId, const std::string& userId, const EditTicket& ticket);
    // Also settles what is left: the team is recounted, handed to a new leader or removed.
    static void LBRemoveMemberFromTeam(const std::string& teamId, const std::string& memberId,
                                       const EditTicket& ticket);
    static void LBDataUpdateSuccessCB();
    static void LBDataUpdateFailCB();

    // Chat
    static void LBChatSendMsg(const std::string& teamId, const std::string& text, const std::string& senderId,
                              const EditTicket& ticket);
    static void LBStartTeamChatListner(const std::string& teamId);
    static void LBChatReadAllMsg(const std::string& teamId);
    static void LBChatReadAllHeartReqest();
    static void LBChatUpdateKey(const std::string& chatKey, const std::string& oldText, const std::string& newText,
                                const EditTicket& ticket);
    static void LBChatShort(const host::Messages& batch);
};

// How the cloud save stands. The host's answers raise these through the setters; the sync overlay polls and clears
// them.
extern const bool& getGlobalDataOnce;
extern const bool& isDataRecoverFail;
extern const bool& isDataReadAllDone;
extern const bool& isWriteDataDone;
extern const bool& isWriteDataFail;
void setDataRecoverFail(bool failed);
void setDataReadAllDone(bool done);
void setWriteDataDone(bool done);
void setWriteDataFail(bool failed);
void clearCloudSaveResults();

// A counted edit was refused or could not be stored; whoever waits for the edit clears this.
extern const bool& isMapUpdateFail;
void setMapUpdateFail(bool failed);

// A stored bool: the global document has been read, or found missing, since the sign-in.
inline constexpr const char* kKeyReadAllOnce = "isReadAllOnc";
// A stored bool: a member has been taken out of a team since the team hub opened.
inline constexpr const char* kKeyUserLeave = "isUserLeave";
