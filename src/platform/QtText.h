#pragma once
#include <QString>
#include <string>
#include <type_traits>

namespace quillstone {

/// Texts from Qt where the library takes UTF-8 std::string: the public methods that take keys,
/// captions, property values and file names also take a QString (or what converts to one, such as
/// QLatin1String or a QStringBuilder expression), converted to UTF-8 on the way in. A literal or
/// a std::string goes to the std::string form as before.
///
/// \code
/// const QString name = nameEdit->text();
/// designer.AddItem(name);                              // no toStdString() by hand
/// designer.EditItem(name)->SetProperty("CAPTION", captionEdit->text());
/// designer.ExportPdf(QFileDialog::getSaveFileName(window));
/// \endcode
template <typename T>
inline constexpr bool IsQtText =
    std::is_convertible_v<const T&, QString> && !std::is_convertible_v<const T&, std::string>;

/// Enables a method for its Qt texts: at least one argument is Qt text and the others are Qt text
/// or convert to std::string.
template <typename... T>
using EnableForQtText =
    std::enable_if_t<(IsQtText<T> || ...) && ((IsQtText<T> || std::is_convertible_v<const T&, std::string>)&&...), int>;

/// A Qt text as UTF-8; any other argument passes through as it is.
template <typename T> decltype(auto) Utf8Text(const T& Text) {
    if constexpr (IsQtText<T>)
        return QString(Text).toStdString();
    else
        return (Text);
}

} // namespace quillstone
