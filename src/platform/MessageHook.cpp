/*
 * Sends messages, yes/no questions and notes first to the calling thread's scopes, innermost
 * first, then to the process-wide handler, and last to a message box or standard error. Each
 * MessageScope pushes itself onto a thread_local chain and pops itself when destroyed, so scopes
 * must end in reverse order on the thread that made them. The process handler is copied out under
 * the mutex, so the lock is not held while it runs.
 */
#include "platform/MessageHook.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QThread>
#include <cstdio>
#include <mutex>

#include "platform/MessageScope.h"

namespace quillstone {
namespace {

// The process-wide handler, swapped and read under a lock: documents on several threads raise
// messages at the same time.
std::mutex& handlerLock() {
    static std::mutex lock;
    return lock;
}
MessageHandler& processHandler() {
    static MessageHandler handler;
    return handler;
}
// Returning a copy keeps the functions alive while they run, even if setMessageHandler swaps the
// handler at the same time.
MessageHandler currentProcessHandler() {
    std::lock_guard<std::mutex> guard(handlerLock());
    return processHandler();
}

thread_local MessageScope* t_scope = nullptr;

// A box is shown only on the GUI thread of a QApplication whose platform can show windows;
// otherwise callers write to standard error.
bool guiAvailable() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread() &&
           QGuiApplication::platformName() != QLatin1String("offscreen") &&
           QGuiApplication::platformName() != QLatin1String("minimal");
}

} // namespace

MessageScope::MessageScope(MessageHandler handler) : m_handler(std::move(handler)), m_outer(t_scope) { t_scope = this; }

MessageScope::~MessageScope() { t_scope = m_outer; }

void MessageScope::showProcessMessage(const std::string& text) {
    const MessageHandler handler = currentProcessHandler();
    if (handler.message) {
        handler.message(text);
        return;
    }
    if (guiAvailable()) {
        QMessageBox::information(nullptr, QString(), QString::fromStdString(text));
        return;
    }
    std::fprintf(stderr, "quillstone: %s\n", text.c_str());
}

void MessageScope::showProcessNote(const LibraryNote& note) {
    const MessageHandler handler = currentProcessHandler();
    if (handler.note)
        handler.note(note);
    else if (note.Kind != qnote_PictureMissing)
        showProcessMessage(note.Text);
}

bool MessageScope::askProcess(const std::string& text, const std::string& title) {
    const MessageHandler handler = currentProcessHandler();
    if (handler.question) return handler.question(text, title);
    if (guiAvailable())
        return QMessageBox::question(nullptr, QString::fromStdString(title), QString::fromStdString(text),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    // With no handler and no GUI, the question counts as Yes, and the line says so.
    std::fprintf(stderr, "quillstone: %s (answered yes)\n", text.c_str());
    return true;
}

void showMessage(const std::string& text) {
    // The first scope outward that has a message function takes the text; scopes with only a
    // question or note are passed over.
    for (MessageScope* s = t_scope; s; s = s->m_outer)
        if (s->m_handler.message) {
            s->m_handler.message(text);
            return;
        }
    MessageScope::showProcessMessage(text);
}

// A handler that takes no notes hears their text as a message; a missing picture draws nothing and
// says nothing to it, as it always did.
void showNote(const LibraryNote& note) {
    // A scope with message but no note ends the walk, even for a missing picture, which is then
    // dropped rather than handed to outer scopes.
    for (MessageScope* s = t_scope; s; s = s->m_outer) {
        if (s->m_handler.note) {
            s->m_handler.note(note);
            return;
        }
        if (s->m_handler.message) {
            if (note.Kind != qnote_PictureMissing) s->m_handler.message(note.Text);
            return;
        }
    }
    MessageScope::showProcessNote(note);
}

bool askYesNo(const std::string& text, const std::string& title) {
    for (MessageScope* s = t_scope; s; s = s->m_outer)
        if (s->m_handler.question) return s->m_handler.question(text, title);
    return MessageScope::askProcess(text, title);
}

MessageHandler setMessageHandler(MessageHandler handler) {
    std::lock_guard<std::mutex> guard(handlerLock());
    MessageHandler old = std::move(processHandler());
    processHandler() = std::move(handler);
    return old;
}

} // namespace quillstone
