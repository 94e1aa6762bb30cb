#include <gtest/gtest.h>

#include "online/demo_class.h"
#include "playtest/driver.h"
#include "playtest/script.h"

using playtest::play;

namespace {

TEST(Settings, OfferTheDownloadAgainWhenItBreaksOffOnTheTitleScreen) {
    playtest::Session session;
    play("launch\n wait 1.5\n tapimage UITP_Setting.png\n wait 1\n press \"Download All\"");
    play("expect texts = \"Downloading ...\"");
    demoClass::cancelDownload();
    play("until texts = \"Download All\" 2");
}

}  // namespace
