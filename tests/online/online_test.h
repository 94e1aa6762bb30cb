// The game's online side over a real services file, with `server` as another game's hold on the same file.
#pragma once

#include <gmock/gmock.h>

#include "app/startup.h"
#include "engine/core/clock.h"
#include "engine/io/store.h"
#include "host/desktop_host.h"
#include "online/account.h"
#include "online/bridge.h"
#include "online/data_save.h"
#include "online/demo_class.h"
#include "online/records.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

class OnlineTest : public EngineTest {
protected:
    OnlineTest() {
        clearLoadDefaultPlistOnce();
        InitDefaultConfiguration();
        connectHost(profile / "services.db");
        screen = show();
    }
    ~OnlineTest() override { disconnectHost(); }

    // Long enough for every answer, and for the host to notice what others wrote.
    static void settle() { runSeconds(0.5); }

    static void signIn(const std::string& name) {
        desktopHost().presetAccount(name);
        demoClass::signIn();
        settle();
    }

    static void signOut() {
        demoClass::signOut();
        settle();
    }

    std::string idOf(const std::string& name) { return server.openAccount(name, "").id; }
    void store(std::vector<host::Edit> edits) { ASSERT_TRUE(server.commit(edits, engine::now())); }

    static auto shows(const std::string& text) { return testing::Contains(testing::HasSubstr(text)); }

    host::Database server{profile / "services.db"};
    engine::Node* screen;
};
