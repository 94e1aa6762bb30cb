// The addresses that lead out of the game. They all come from one settings file, "links.ini".
#pragma once

#include <string>

enum class Link {
    StorePage,
    OtherApps,
    SocialPage,
    PhotoPage,
    VideoPage,
    NewsPage,
    Privacy,
    Terms,
    SupportMail,
    Community,
    PromotedGame1,
    PromotedGame2,
    PromotedGame3,
    PromotedGame4,
    PromotedGame5,
    PromotedGame6,
};

// Empty unless the settings give an http, https or mailto address.
std::string linkAddress(Link link);

// Hands the address to the system, or tells the player that there is none.
void openLink(Link link);
