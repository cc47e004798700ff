#pragma once
#include <functional>
#include <string>

#include "platform/Export.h"

namespace quillstone {

/// The short fixed messages ("err", "nobmp", ...) and the overwrite question go through this
/// hook. The default shows a message box in a GUI application and writes one line to standard
/// error otherwise. A host or a test installs its own handler.
struct QS_EXPORT MessageHandler {
    std::function<void(const std::string& text)> message;
    // Returns true for Yes.
    std::function<bool(const std::string& text, const std::string& title)> question;
};

QS_EXPORT void showMessage(const std::string& text);
QS_EXPORT bool askYesNo(const std::string& text, const std::string& title);

// Installs a handler; returns the previous one. An empty handler restores the default.
QS_EXPORT MessageHandler setMessageHandler(MessageHandler handler);

} // namespace quillstone
