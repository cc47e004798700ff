#pragma once
#include <QString>
#include <vector>

namespace quillstone::studio {

// A language the studio offers in View ▸ Language: its code ("de"; empty for the system's
// language) and its name as its speakers write it.
struct Language {
    QString code;
    QString name;
};

// System, English, then the shipped translations.
const std::vector<Language>& offeredLanguages();

// The folder holding quillstone-studio_LANG.qm: beside an installed program
// (../share/quillstone/translations), else the build tree's; empty when neither has any.
QString translationsFolder();

// Installs the studio's translation for a language code (empty: the system's language) in
// place of an earlier one, with Qt's own texts for the same language where they are installed.
// English, and a language without a translation, speak English. Qt mirrors the application when
// the translation is a right-to-left one. Returns the language now spoken ("en" for English).
QString useLanguage(const QString& code);

} // namespace quillstone::studio
