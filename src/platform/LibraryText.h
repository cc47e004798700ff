#pragma once
#include <string>
#include <vector>

namespace quillstone {

// One of the library's own texts (a reason why a file could not be read, a note about a report)
// in the language of the translator that the host installed for the library: a QTranslator that
// loaded quillstone_LANG.qm from share/quillstone/translations. Without one the text stays as
// written here, in English. %1, %2 ... take the arguments in order, filled in one pass, so an
// argument that itself holds "%2" stays as it is. The system's fixed messages ("err", "nobmp",
// the overwrite question) never go through here: hosts compare them.
//
//   setProblem(qerr_FileAccess, libraryText("ReportFile", "cannot write %1").arg(path));
class LibraryText {
public:
    LibraryText(const char* context, const char* source);
    LibraryText& arg(const std::string& value);
    std::string str() const;
    operator std::string() const { return str(); }

private:
    std::string m_text;
    std::vector<std::string> m_args;
};

// lupdate reads libraryText(context, source) as a translate call.
inline LibraryText libraryText(const char* context, const char* source) { return LibraryText(context, source); }

} // namespace quillstone
