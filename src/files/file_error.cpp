/*
 * Puts a file error into words, in Russian or English. ReasonText settles the program's own
 * refusal first, by its kind alone; a system error takes its English words from the C library and
 * its Russian ones from a fixed table, with the English words as a supplement for codes the table
 * lacks.
 */
#include "files/file_error.hpp"

#include <locale.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace geomer {

namespace {

// The codes in the table are distinct, so the order of the rows does not affect the search.
struct TRussianReason {
    int code;
    std::string_view text;
};

// The errors that a file can meet, in the words Russian systems use.
constexpr TRussianReason kRussianReasons[] = {
        {ENOSPC, "Нет места на устройстве"},
        {EFBIG, "Файл слишком большой"},
        {EDQUOT, "Превышена дисковая квота"},
        {EACCES, "Отказано в доступе"},
        {EPERM, "Операция не позволена"},
        {ENOENT, "Нет такого файла или каталога"},
        {ENOTDIR, "Это не каталог"},
        {EISDIR, "Это каталог"},
        {EROFS, "Файловая система доступна только для чтения"},
        {EIO, "Ошибка ввода/вывода"},
        {ENAMETOOLONG, "Слишком длинное имя файла"},
        {ELOOP, "Слишком много уровней символьных ссылок"},
        {EMFILE, "Слишком много открытых файлов"},
        {ENFILE, "Слишком много открытых файлов в системе"},
        {ENOMEM, "Недостаточно памяти"},
        {EXDEV, "Неверная ссылка между устройствами"},
        {EBUSY, "Устройство или ресурс занято"},
        {ETXTBSY, "Текстовый файл занят"},
        {EEXIST, "Файл существует"},
        {EINVAL, "Недопустимый аргумент"},
        {ENXIO, "Нет такого устройства или адреса"},
        {ENODEV, "Нет такого устройства"},
        {EPIPE, "Обрыв канала"},
        {EAGAIN, "Ресурс временно недоступен"},
};

// The C library's English words for `code` (the messages of the "C" locale,
// whatever locale the process runs in).
std::string EnglishWords(int code) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // Without a locale object the number still gets through, as in "error 28".
    if (c == static_cast<locale_t>(nullptr)) return "error " + std::to_string(code);
    // Copied into a string before freelocale, since the text returned by strerror_l may not
    // outlive the locale.
    std::string words = strerror_l(code, c);
    freelocale(c);
    return words;
}

}  // namespace

std::string ReasonText(const TFileError& error, TReasonLanguage language) {
    const bool russian = language == TReasonLanguage::Russian;
    switch (error.kind) {
        case TFileErrorKind::NotRegularFile: return russian ? "Это не обычный файл" : "Not a regular file";
        // Only this kind goes on to the lookups by code; for the other one the code is not read.
        case TFileErrorKind::System: break;
    }
    if (!russian) return EnglishWords(error.code);
    for (const TRussianReason& reason : kRussianReasons)
        if (reason.code == error.code) return std::string(reason.text);
    // The number and the English words keep an unlisted error identifiable in a Russian message.
    return "Ошибка системы " + std::to_string(error.code) + " (" + EnglishWords(error.code) + ")";
}

}  // namespace geomer
