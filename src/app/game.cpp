/*
 * Opens a profile, builds the game on top of it and takes it down again. openProfile either
 * returns the reason for refusing or leaves the store open, with tellPlayer registered for any
 * later trouble. A Game then installs the catalogue and connects the services, and end undoes
 * this, the application object first. Messages pass through the text table, which is loaded on the
 * spot where start-up may not have read it yet.
 */
#include "app/game.h"

#include <filesystem>

#include "app/app_delegate.h"
#include "app/catalog.h"
#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/store.h"
#include "engine/platform/system.h"
#include "online/bridge.h"
#include "state/language.h"

using namespace engine;

namespace {

// Returns the untranslated phrase, which serves the log as it is and MultiLanguage as the key.
// CannotSave leaves the switch for the last return, so there is a text for every value.
const char* wordsFor(StoreTrouble trouble) {
    switch (trouble) {
        case StoreTrouble::RestoredFromCopy:
            return phrase("Your saved game was damaged. The last good copy has been loaded instead.");
        case StoreTrouble::StartedAfresh:
            return phrase("Your saved game was damaged and there is no good copy, so a new game has been started.");
        case StoreTrouble::CopySetAside:
            return phrase(
                "The spare copy of your saved game was damaged and has been set aside. Your progress is safe.");
        case StoreTrouble::FileSetAside:
            return phrase(
                "Your saved game was damaged or replaced while you played. It has been set aside, and your progress "
                "has been saved again.");
        case StoreTrouble::CannotCopy:
            return phrase(
                "The spare copy of your saved game cannot be made. Is the disk full, or the folder read-only? The "
                "game keeps trying.");
        case StoreTrouble::CannotSave: break;
    }
    return phrase("Your progress cannot be saved. Is the disk full, or the folder read-only? The game keeps trying.");
}

void tellPlayer(StoreTrouble trouble) {
    logWarning("%s (%s)", wordsFor(trouble), files::shownWritablePath());
    loadLanguage();  // Trouble can come before start-up has read the text table.
    showMessageBox(MultiLanguage(wordsFor(trouble)) + "\n" + files::shownWritablePath(), MultiLanguage("Saved Game"));
}

// Said before anything is made, as no file in such a folder can be reached.
std::string tooLong(const std::string& folder) {
    loadLanguage();
    return format(MultiLanguage("The path of the folder %s is too long for this system"), folder.c_str());
}

}  // namespace

std::optional<std::string> openProfile(const std::string& folder, const std::string& servicesFile,
                                       Store::Syncing syncing) {
    std::error_code ignored;
    // Made absolute first because a bare name has no parent: "services.db" alone would give an
    // empty folder, while its absolute path gives the current one.
    const std::string servicesFolder = std::filesystem::absolute(servicesFile, ignored).parent_path();
    for (const std::string& needed : {folder, servicesFolder}) {
        if (files::isTooLongForTheSystem(needed)) return tooLong(needed);
    }
    files::setWritablePath(folder, syncing == Store::Syncing::Synced);
    switch (store().open(files::shownWritablePath(), syncing)) {
        case Store::OpenResult::InUse: {
            // In the language of the game that holds the profile, where its saved choice can be read.
            const std::int64_t language = Store::peekInt(files::shownWritablePath(), kLanguageKey).value_or(0);
            // The range is tested on the 64-bit value, before the cast can cut it: 4294967297
            // would become 1 and pass. Anything outside 1 to 999 becomes 0, as does a missing
            // choice.
            loadLanguage(language > 0 && language < 1000 ? static_cast<int>(language) : 0);
            return format(MultiLanguage("Another game is already running on the profile %s"), folder.c_str());
        }
        case Store::OpenResult::Unreadable: {
            const std::string& because = store().unreadableBecause();
            return "The saved game in " + folder + " cannot be read" + (because.empty() ? "" : ": " + because);
        }
        case Store::OpenResult::Loop: return "The profile " + folder + " is a loop of links that leads to no folder";
        case Store::OpenResult::TooLong: return tooLong(files::shownWritablePath());
        case Store::OpenResult::Opened: break;
    }
    // Reached by an opened store alone; each refusal above has returned its reason to the caller
    // instead.
    store().onTrouble(tellPlayer);
    return std::nullopt;
}

Game::Game(const std::string& servicesFile) : delegate_(std::make_unique<AppDelegate>()) {
    installCatalog();
    connectHost(servicesFile);
}

Game::~Game() {
    // After end the delegate is null, so a game already ended by its owner is not taken down a
    // second time here.
    if (delegate_) end();
}

bool Game::end() {
    // The application object goes while the services are still connected, and the saving comes
    // last, its result being the answer.
    delegate_.reset();
    disconnectHost();
    return shutDown();
}
