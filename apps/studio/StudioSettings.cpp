#include "StudioSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>

namespace quillstone::studio {

bool SettingsPropertyBag::Contains(const std::string& key) const { return m_settings.contains(path(key)); }
std::string SettingsPropertyBag::Get(const std::string& key) const {
    return m_settings.value(path(key)).toString().toStdString();
}
void SettingsPropertyBag::Set(const std::string& key, const std::string& value) {
    m_settings.setValue(path(key), QString::fromStdString(value));
}
void SettingsPropertyBag::Erase(const std::string& key) { m_settings.remove(path(key)); }

namespace {
const char* const kControlGroup = "Control";
constexpr int kRecentShown = 10;
} // namespace

StudioSettings::StudioSettings()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillstone"),
                 QStringLiteral("Quillstone Studio")) {}

void StudioSettings::restoreWindow(QMainWindow& window) const {
    const QByteArray geometry = m_settings.value("Window/geometry").toByteArray();
    if (!geometry.isEmpty()) window.restoreGeometry(geometry);
    const QByteArray state = m_settings.value("Window/state").toByteArray();
    if (!state.isEmpty()) window.restoreState(state);
}

void StudioSettings::saveWindow(const QMainWindow& window) {
    m_settings.setValue("Window/geometry", window.saveGeometry());
    m_settings.setValue("Window/state", window.saveState());
}

bool StudioSettings::readControl(Quillstone& q) const {
    SettingsPropertyBag bag(m_settings, kControlGroup);
    q.ReadProperties(bag);
    return m_settings.value(QStringLiteral("Control/saved")).toBool();
}

void StudioSettings::writeControl(const Quillstone& q) {
    // Values equal to their defaults are not written, so earlier values must go first.
    m_settings.remove(kControlGroup);
    SettingsPropertyBag bag(m_settings, kControlGroup);
    q.WriteProperties(bag);
    m_settings.setValue(QStringLiteral("Control/saved"), true);
}

QString StudioSettings::recentFile() const {
    return QFileInfo(m_settings.fileName()).absoluteDir().filePath(QStringLiteral("recent-files.xml"));
}

QStringList StudioSettings::recentFiles() const {
    XML_Settings store;
    store.SetFileName(recentFile().toStdString());
    QStringList files;
    for (const std::string& path : store.ExtractRecent())
        if (!path.empty() && files.size() < kRecentShown) files << QString::fromStdString(path);
    return files;
}

void StudioSettings::addRecentFile(const QString& path) {
    QDir().mkpath(QFileInfo(recentFile()).absolutePath());
    XML_Settings store;
    store.SetFileName(recentFile().toStdString());
    store.UpdateRecent(QFileInfo(path).absoluteFilePath().toStdString());
    // The store keeps every path it was given; the list is cut back now and then.
    std::vector<std::string> all = store.ExtractRecent();
    if (all.size() > 2 * kRecentShown) {
        all.resize(kRecentShown);
        store.SetContents(std::string());
        for (auto it = all.rbegin(); it != all.rend(); ++it) store.UpdateRecent(*it);
    }
}

QString StudioSettings::lastFolder(const QString& kind) const {
    const QString folder = m_settings.value("Folders/" + kind).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void StudioSettings::setLastFolder(const QString& kind, const QString& folder) {
    m_settings.setValue("Folders/" + kind, folder);
}

QString StudioSettings::value(const QString& key, const QString& fallback) const {
    return m_settings.value(key, fallback).toString();
}
void StudioSettings::setValue(const QString& key, const QString& value) { m_settings.setValue(key, value); }

} // namespace quillstone::studio
