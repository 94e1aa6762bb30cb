#include "meta/prompts/find_job.h"

#include "state/level_state.h"

using namespace engine;

void KQFindJob::init() {
    auto* back = panel({568, 311}, {430, 390});
    auto* heading = title(format("%s %d", MultiLanguage("LEVEL"), WhichLevel), {568, 486});
    auto* hint = picture("NewFJHint.png", {568, 378});
    auto* message = label(phrase("No Job Available. Watch out For Extra Shift!"), {568, 243},
                          {.size = 37, .box = {355, 100}, .color = kDarkInk});
    auto* ok = button(phrase("OK"), {568, 145}, {.size = {222, 86}, .fontSize = 50, .outline = Color{0, 96, 0}},
                      [this] { close(); });
    setBackButton(ok);
    enter({{0.1f, {back}}, {0.2f, {heading}}, {0.3f, {hint}}, {0.4f, {message}}, {0.5f, {ok}}},
          {.buttonsTakeTapsPoppingIn = true});
    // Its OK lets the map choose again, and the message is gone with it, without an exit.
    leaveAtOnce();
}
