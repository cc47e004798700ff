#pragma once
// Set-up shared by the fuzz targets that need Qt: the offscreen platform, one application for the
// process, and the library's messages silenced (a message box would wait for a user).
#include <QApplication>
#include <string>

#include "platform/MessageHook.h"

inline void initialiseFuzzing(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    quillstone::setMessageHandler(quillstone::MessageHandler{
        [](const std::string&) {}, [](const std::string&, const std::string&) { return true; }});
}
