#pragma once
// Why a file could not be read or written, and the words that say it.
//
// The reason is the system's (an errno value) or one of the program's own
// refusals; it is told in the window's Russian or in the shell's English:
//   {System, ENOSPC}  -> "Нет места на устройстве" / "No space left on device"
//   {System, EFBIG}   -> "Файл слишком большой"    / "File too large"
//   {NotRegularFile}  -> "Это не обычный файл"     / "Not a regular file"

#include <string>

namespace geomer {

enum class TFileErrorKind {
    System,          // `code` holds the errno value
    NotRegularFile,  // a device, a FIFO or a socket: never read or replaced
};

struct TFileError {
    TFileErrorKind kind = TFileErrorKind::System;
    int code = 0;

    bool operator==(const TFileError&) const = default;
};

// The system's error `code` as a TFileError.
inline TFileError SystemError(int code) {
    return {TFileErrorKind::System, code};
}

enum class TReasonLanguage { Russian, English };

// The reason in words, without a full stop:
//   {System, EACCES}, Russian -> "Отказано в доступе"
//   {System, EACCES}, English -> "Permission denied"
// A code without a Russian text of its own is told in Russian with its
// English words: {System, EXFULL} -> "Ошибка системы 54 (Exchange full)".
std::string ReasonText(const TFileError& error, TReasonLanguage language);

}  // namespace geomer
