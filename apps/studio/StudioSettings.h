#pragma once
#include <QSettings>
#include <QString>
#include <QStringList>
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

// What survives a restart: window geometry and dock layout, recent files (kept by the control's
// settings store in a file beside the settings), last folders, the control's properties and the
// last database query. Stored with QSettings in INI form under the user's configuration folder
// (tests point QSettings elsewhere with QSettings::setPath).
class StudioSettings {
public:
    StudioSettings();

    QSettings& raw() { return m_settings; }

    void restoreWindow(QMainWindow& window) const;
    void saveWindow(const QMainWindow& window);

    // The control's properties; false when none were saved yet (a first start).
    bool readControl(Quillstone& q) const;
    void writeControl(const Quillstone& q);

    // Newest first, each path once, at most ten.
    QStringList recentFiles() const;
    void addRecentFile(const QString& path);

    // The last folder used for a kind of file ("report", "data", "export", "picture").
    QString lastFolder(const QString& kind) const;
    void setLastFolder(const QString& kind, const QString& folder);

    QString value(const QString& key, const QString& fallback = QString()) const;
    void setValue(const QString& key, const QString& value);

    void sync() { m_settings.sync(); }

private:
    QString recentFile() const;
    mutable QSettings m_settings; // reading the control's properties goes through a bag
};

} // namespace quillstone::studio
