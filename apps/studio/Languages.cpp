#include "Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace quillstone::studio {

namespace {

// Qt mirrors the application when a translation gives "RTL" here; every translation says which.
[[maybe_unused]] const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

const char* const kBaseName = "quillstone-studio";

// The translators are the application's, as Qt's translation system is: one set at a time.
struct Installed {
    std::unique_ptr<QTranslator> studio;
    std::unique_ptr<QTranslator> library;
    std::unique_ptr<QTranslator> qt;
};
Installed& installed() {
    static Installed translators;
    return translators;
}

bool holdsTranslations(const QString& folder) {
    return !folder.isEmpty() &&
           !QDir(folder).entryList({QString::fromLatin1(kBaseName) + QStringLiteral("_*.qm")}, QDir::Files).isEmpty();
}

} // namespace

const std::vector<Language>& offeredLanguages() {
    static const std::vector<Language> languages = {
        {QString(), QString()}, // named in the studio's own language where it is shown
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
    };
    return languages;
}

QString translationsFolder() {
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral("../share/quillstone/translations"));
#ifdef QS_STUDIO_TRANSLATIONS
    candidates << QStringLiteral(QS_STUDIO_TRANSLATIONS);
#endif
    for (const QString& folder : candidates)
        if (holdsTranslations(folder)) return QDir(folder).absolutePath();
    return QString();
}

QString useLanguage(const QString& code) {
    Installed& now = installed();
    for (auto* old : {&now.studio, &now.library, &now.qt})
        if (*old) {
            QCoreApplication::removeTranslator(old->get());
            old->reset();
        }
    const QLocale locale = code.isEmpty() ? QLocale::system() : QLocale(code);
    auto studio = std::make_unique<QTranslator>();
    if (!studio->load(locale, QString::fromLatin1(kBaseName), QStringLiteral("_"), translationsFolder()))
        return QStringLiteral("en");
    const QString spoken = QLocale(studio->language()).name().section(QLatin1Char('_'), 0, 0);
    // Qt's own texts (dialog buttons, the colour and font dialogs) in the same language, where
    // they are installed.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(spoken), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        now.qt = std::move(qt);
    }
    // The library's own texts (why a report could not be read or saved) beside the studio's.
    auto library = std::make_unique<QTranslator>();
    if (library->load(QLocale(spoken), QStringLiteral("quillstone"), QStringLiteral("_"), translationsFolder())) {
        QCoreApplication::installTranslator(library.get());
        now.library = std::move(library);
    }
    QCoreApplication::installTranslator(studio.get());
    now.studio = std::move(studio);
    return spoken;
}

} // namespace quillstone::studio
