#pragma once
#include <functional>
#include <string>

#include <quillstone/platform/Export.h>
#include <quillstone/platform/LibraryNote.h>

namespace quillstone {

/// The short fixed messages ("err", "nobmp", ...) and the overwrite question go through this
/// hook. The default shows a message box in a GUI application and writes one line to standard
/// error otherwise. A host or a test installs its own handler.
struct QS_EXPORT MessageHandler {
    std::function<void(const std::string& text)> message;
    // Returns true for Yes.
    std::function<bool(const std::string& text, const std::string& title)> question;
    // The library's notes with their kind; without it a note's text goes to message (all but a
    // missing picture, which such a handler never hears of).
    std::function<void(const LibraryNote& note)> note{};
};

QS_EXPORT void showMessage(const std::string& text);
QS_EXPORT bool askYesNo(const std::string& text, const std::string& title);
QS_EXPORT void showNote(const LibraryNote& note);

// Installs a handler; returns the previous one. An empty handler restores the default.
QS_EXPORT MessageHandler setMessageHandler(MessageHandler handler);

} // namespace quillstone
