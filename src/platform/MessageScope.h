#pragma once
#include "platform/MessageHook.h"

namespace quillstone {

// While a scope lives, the short messages and questions raised on its thread go to its handler
// instead of the process-wide one: each report document hears its own messages, whatever a
// document on another thread says at the same time. Scopes nest; the innermost one hears.
class MessageScope {
public:
    explicit MessageScope(MessageHandler handler);
    ~MessageScope();
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;

    // The process-wide handler (or the default), past every scope.
    static void showProcessMessage(const std::string& text);
    static bool askProcess(const std::string& text, const std::string& title);
    static void showProcessNote(const LibraryNote& note);

private:
    friend void showMessage(const std::string& text);
    friend bool askYesNo(const std::string& text, const std::string& title);
    friend void showNote(const LibraryNote& note);
    MessageHandler m_handler;
    MessageScope* m_outer;
};

} // namespace quillstone
