#include "platform/MessageHook.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QThread>
#include <cstdio>

namespace quillstone {
namespace {

MessageHandler& current() {
    static MessageHandler handler;
    return handler;
}

bool guiAvailable() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread() &&
           QGuiApplication::platformName() != QLatin1String("offscreen") &&
           QGuiApplication::platformName() != QLatin1String("minimal");
}

} // namespace

void showMessage(const std::string& text) {
    if (current().message) {
        current().message(text);
        return;
    }
    if (guiAvailable()) {
        QMessageBox::information(nullptr, QString(), QString::fromStdString(text));
        return;
    }
    std::fprintf(stderr, "quillstone: %s\n", text.c_str());
}

bool askYesNo(const std::string& text, const std::string& title) {
    if (current().question) return current().question(text, title);
    if (guiAvailable())
        return QMessageBox::question(nullptr, QString::fromStdString(title), QString::fromStdString(text),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    std::fprintf(stderr, "quillstone: %s (answered yes)\n", text.c_str());
    return true;
}

MessageHandler setMessageHandler(MessageHandler handler) {
    MessageHandler old = current();
    current() = std::move(handler);
    return old;
}

} // namespace quillstone
