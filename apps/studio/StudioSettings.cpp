/*
 * Keeps the studio's state in an INI file through QSettings, and checks that file before QSettings
 * may read it. When the check refuses the file, this session's settings go to a file in a
 * temporary folder instead, while the recent-files list is still looked for beside the refused
 * file. SettingsPropertyBag lets the control read and write its own properties inside the
 * "Control" group. Window layout, folders, language and plain values go straight through
 * m_settings. The recent-files list is kept apart, in an XML store whose file is checked the same
 * way.
 */
#include "StudioSettings.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>

namespace quillstone::studio {

// Each key is put under the group and a slash: key "Zooming" in group "Control" becomes
// "Control/Zooming", the key showEvent later looks for.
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

namespace {
// A function-local static, so it takes effect only for StudioSettings objects built after
// setSettingsFolder is called; empty means the user's configuration location.
QString& settingsFolder() {
    static QString folder;
    return folder;
}

// The reason a settings file may not be read; empty when it may, or when there is none.
QString unreadable(const QString& path) {
    // A missing path counts as no file and gives an empty result, so QSettings makes the file
    // later. A dangling symlink is still passed on to be checked.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) return QString();
    return QString::fromStdString(inputFileProblem(path.toStdString(), kMaxSettingsFileBytes));
}
} // namespace

void setSettingsFolder(const QString& folder) { settingsFolder() = folder; }

StudioSettings::StudioSettings() {
    const QString folder = settingsFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : settingsFolder();
    const QString file = QDir(folder).filePath(QStringLiteral("Quillstone/Quillstone Studio.ini"));
    // QSettings reads its file as it is made: the file is checked before that.
    m_problem = unreadable(file);
    if (m_problem.isEmpty()) {
        m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
        return;
    }
    // m_fallback is declared before m_settings, so the temporary folder is removed only after the
    // QSettings writing into it is gone.
    m_fallback = std::make_unique<QTemporaryDir>();
    m_settings =
        std::make_unique<QSettings>(m_fallback->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // Set only on this path; otherwise recentFile() derives the same place from the settings
    // file's name.
    m_recentFile = QFileInfo(file).absoluteDir().filePath(QStringLiteral("recent-files.xml"));
}

void StudioSettings::restoreWindow(QMainWindow& window) const {
    const QByteArray geometry = m_settings->value("Window/geometry").toByteArray();
    if (!geometry.isEmpty()) window.restoreGeometry(geometry);
    const QByteArray state = m_settings->value("Window/state").toByteArray();
    if (!state.isEmpty()) window.restoreState(state);
}

void StudioSettings::saveWindow(const QMainWindow& window) {
    m_settings->setValue("Window/geometry", window.saveGeometry());
    m_settings->setValue("Window/state", window.saveState());
    m_settings->setValue("Window/direction", window.layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr");
}

Qt::LayoutDirection StudioSettings::windowDirection(const QMainWindow& window) const {
    // A direction saved explicitly wins. With no saved state, the window's own direction is used.
    // Otherwise the toolbox dock's side decides: the right area means right-to-left.
    const QString kept = m_settings->value("Window/direction").toString();
    if (kept == "rtl") return Qt::RightToLeft;
    if (kept == "ltr") return Qt::LeftToRight;
    if (m_settings->value("Window/state").toByteArray().isEmpty()) return window.layoutDirection();
    const auto* tools = window.findChild<QDockWidget*>("dock-toolbox");
    return tools && window.dockWidgetArea(const_cast<QDockWidget*>(tools)) == Qt::RightDockWidgetArea ? Qt::RightToLeft
                                                                                                      : Qt::LeftToRight;
}

bool StudioSettings::readControl(Quillstone& q) const {
    SettingsPropertyBag bag(*m_settings, kControlGroup);
    q.ReadProperties(bag);
    return m_settings->value(QStringLiteral("Control/saved")).toBool();
}

void StudioSettings::writeControl(const Quillstone& q) {
    // Values equal to their defaults are not written, so earlier values must go first.
    m_settings->remove(kControlGroup);
    SettingsPropertyBag bag(*m_settings, kControlGroup);
    q.WriteProperties(bag);
    m_settings->setValue(QStringLiteral("Control/saved"), true);
}

QString StudioSettings::recentFile() const {
    if (!m_recentFile.isEmpty()) return m_recentFile;
    return QFileInfo(m_settings->fileName()).absoluteDir().filePath(QStringLiteral("recent-files.xml"));
}

QStringList StudioSettings::recentFiles() const {
    // A list that is too large or not a regular file gives no recent files. At most kRecentShown
    // non-empty paths are kept, in the store's order.
    if (!unreadable(recentFile()).isEmpty()) return {};
    XML_Settings store;
    store.SetFileName(recentFile().toStdString());
    QStringList files;
    for (const std::string& path : store.ExtractRecent())
        if (!path.empty() && files.size() < kRecentShown) files << QString::fromStdString(path);
    return files;
}

void StudioSettings::addRecentFile(const QString& path) {
    // Makes the folder before the store writes into it.
    QDir().mkpath(QFileInfo(recentFile()).absolutePath());
    if (!unreadable(recentFile()).isEmpty()) {
        if (!QFileInfo(recentFile()).isFile()) return; // a pipe or a device is left alone
        QFile::remove(recentFile());                   // too large: a new list
    }
    XML_Settings store;
    store.SetFileName(recentFile().toStdString());
    store.UpdateRecent(QFileInfo(path).absoluteFilePath().toStdString());
    // The store keeps every path it was given; the list is cut back now and then.
    std::vector<std::string> all = store.ExtractRecent();
    // The list is trimmed only once it grows past 20, down to 10 entries. Because the loop re-adds
    // them from last to first, the newest path ends up first again: with 21 entries, entries 10
    // down to 1 are added back.
    if (all.size() > 2 * kRecentShown) {
        all.resize(kRecentShown);
        store.SetContents(std::string());
        for (auto it = all.rbegin(); it != all.rend(); ++it) store.UpdateRecent(*it);
    }
}

QString StudioSettings::lastFolder(const QString& kind, const QStringList& nearby) const {
    const QString folder = m_settings->value("Folders/" + kind).toString();
    const bool usable = !folder.isEmpty() && QFileInfo(folder).isDir();
    // The saved folder wins outright only for kinds chosen in this session. Otherwise an existing
    // nearby folder comes first, then the saved folder, then home.
    if (usable && m_usedThisSession.contains(kind)) return folder;
    for (const QString& near : nearby)
        if (!near.isEmpty() && QFileInfo(near).isDir()) return near;
    return usable ? folder : QDir::homePath();
}

void StudioSettings::setLastFolder(const QString& kind, const QString& folder) {
    m_settings->setValue("Folders/" + kind, folder);
    if (!m_usedThisSession.contains(kind)) m_usedThisSession << kind;
}

QString StudioSettings::language() const { return m_settings->value(QStringLiteral("View/language")).toString(); }
void StudioSettings::setLanguage(const QString& code) { m_settings->setValue(QStringLiteral("View/language"), code); }

QString StudioSettings::value(const QString& key, const QString& fallback) const {
    // The fallback is returned when the key is absent.
    return m_settings->value(key, fallback).toString();
}
void StudioSettings::setValue(const QString& key, const QString& value) { m_settings->setValue(key, value); }

} // namespace quillstone::studio
