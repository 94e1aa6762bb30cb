// The table by which the map's display turns a PopupId into a popup.
#pragma once

#include <string>

class KQUI_TopPanel;

struct PopupRequest {
    KQUI_TopPanel& display;
    int id;
    int value;
    const std::string& text;
};

// Adds the popup to the display, tagged with its id. An id without a route opens nothing.
void routePopup(const PopupRequest& request);
