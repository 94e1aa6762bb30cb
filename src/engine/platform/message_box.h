// The system message box, drawn inside the window so that it also works in fullscreen and in every script.
// It belongs to no scene: the main loop draws it on top and gives it the input.
#pragma once

#include "engine/platform/system.h"
#include "engine/scene/node.h"

namespace engine {

class MessageBox : public Node {
public:
    explicit MessageBox(const SystemRequests::Message& message);

    const SystemRequests::Message& message() const { return message_; }
    bool isOnButton(Vec2 world) const { return button_->containsWorldPoint(world); }

private:
    SystemRequests::Message message_;
    Node* button_;
};

}  // namespace engine
