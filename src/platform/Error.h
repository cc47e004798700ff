#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include <quillstone/platform/Export.h>

namespace quillstone {

// Classic numeric error codes carried by Error.
enum ErrorCode : int32_t {
    qerr_InvalidCall = 5,
    qerr_SubscriptOutOfRange = 9,
    qerr_TypeMismatch = 13,
    qerr_Interrupted = 18, // the host stopped a page loop
    qerr_FileNotFound = 53,
    qerr_FileAccess = 75,     // a file or folder that cannot be read or written
    qerr_BadFileFormat = 321, // not a report file, a layout that cannot be read or stored
    qerr_DuplicateKey = 457,
    qerr_Printer = 482,
};

/// The error a method reports to its caller. Control methods catch it and report through
/// their documented result instead.
///
/// \code
/// element->SetProperty("X1", "left");
/// try {
///     int32_t left = element->X1();
/// } catch (const quillstone::Error& e) {
///     qWarning() << e.Number() << e.what();   // 13: Type mismatch: X1 is 'left'
/// }
/// \endcode
class QS_EXPORT Error : public std::runtime_error {
public:
    Error(int32_t number, const std::string& message) : std::runtime_error(message), m_number(number) {}
    int32_t Number() const { return m_number; }

private:
    int32_t m_number;
};

} // namespace quillstone
