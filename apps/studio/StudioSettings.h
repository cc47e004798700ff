#pragma once
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <quillstone.h>

class QMainWindow;

namespace quillstone::studio {

// The control's persisted properties kept in a group of QSettings.
class SettingsPropertyBag : public PropertyBag {
public:
    SettingsPropertyBag(QSettings& settings, QString group) : m_settings(settings), m_group(std::move(group)) {}
    bool Contains(const std::string& key) const override;
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    void Erase(const std::string& key) override;

private:
    QString path(const std::string& key) const { return m_group + QLatin1Char('/') + QString::fromStdString(key); }
    QSettings& m_settings;
    QString m_group;
};

// The largest settings file or recent-files list the studio reads; its own files hold a few
// kilobytes.
inline constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

// The folder whose Quillstone/ subfolder holds the studio's settings: the user's configuration
// folder ($XDG_CONFIG_HOME, ~/.config) unless set otherwise (tests keep theirs apart).
void setSettingsFolder(const QString& folder);

// What survives a restart: window geometry and dock layout, recent files (kept by the control's
// settings store in a file beside the settings), last folders, the control's properties and the
// last database query. Stored with QSettings in INI form, in the file Quillstone/Quillstone
// Studio.ini of the settings folder.
//
// These files are outside input too: each is read only when it is a regular file within
// kMaxSettingsFileBytes, as report files are checked. A settings file that is not is left alone:
// the studio starts with its defaults and keeps this session's settings in a temporary file.
// A recent-files list that is not gives no recent files; a list that is too large is started
// anew, anything else there (a pipe, a device) is left alone.
class StudioSettings {
public:
    StudioSettings();

    QSettings& raw() { return *m_settings; }
    // Why the settings file was not read; empty when it was (or there was none).
    const QString& problem() const { return m_problem; }

    void restoreWindow(QMainWindow& window) const;
    void saveWindow(const QMainWindow& window);
    // The layout direction the kept window state was saved in. A state kept before the direction was
    // (or none) counts as made for the direction its toolbox dock ("dock-toolbox") starts lines in.
    Qt::LayoutDirection windowDirection(const QMainWindow& window) const;

    // The control's properties; false when none were saved yet (a first start).
    bool readControl(Quillstone& q) const;
    void writeControl(const Quillstone& q);

    // Newest first, each path once, at most ten.
    QStringList recentFiles() const;
    void addRecentFile(const QString& path);

    // Where a file dialog for a kind of file ("report", "data", "export", "picture") starts: the
    // folder last used for it in this session, else the first of nearby (the document's folder,
    // the rows' folder) that exists, else the one last used in an earlier session, else home. A
    // folder that no longer exists is passed over.
    QString lastFolder(const QString& kind, const QStringList& nearby = {}) const;
    void setLastFolder(const QString& kind, const QString& folder);

    // The language chosen in View ▸ Language ("de"); empty for the system's.
    QString language() const;
    void setLanguage(const QString& code);

    QString value(const QString& key, const QString& fallback = QString()) const;
    void setValue(const QString& key, const QString& value);

    void sync() { m_settings->sync(); }

private:
    QString recentFile() const;
    QString m_problem;
    QStringList m_usedThisSession;             // kinds of file whose folder was chosen in this session
    QString m_recentFile;                      // beside the settings file, also when that was refused
    std::unique_ptr<QTemporaryDir> m_fallback; // this session's settings when the file was refused
    std::unique_ptr<QSettings> m_settings;     // reading the control's properties goes through a bag
};

} // namespace quillstone::studio
