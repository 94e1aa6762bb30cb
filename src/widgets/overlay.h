// For what opens over any screen, unasked by it: the host's dialogs and its messages.
#pragma once

#include <memory>

#include "engine/scene/node.h"

// Puts the layer above everything in the running scene, centred as the screens are.
void coverScene(std::unique_ptr<engine::Node> layer);

// The alert popup, there. The text is translated, and one that is already showing is not shown again.
void showAlertOverScene(std::string_view text);
