#pragma once
#include <functional>
#include <string>

namespace quillstone {

// The short fixed messages ("err", "nobmp", ...) and the overwrite question go through this
// hook. The default shows a message box in a GUI application and writes one line to standard
// error otherwise. A host or a test installs its own handler.
struct MessageHandler {
    std::function<void(const std::string& text)> message;
    // Returns true for Yes.
    std::function<bool(const std::string& text, const std::string& title)> question;
};

void showMessage(const std::string& text);
bool askYesNo(const std::string& text, const std::string& title);

// Installs a handler; returns the previous one. An empty handler restores the default.
MessageHandler setMessageHandler(MessageHandler handler);

} // namespace quillstone
