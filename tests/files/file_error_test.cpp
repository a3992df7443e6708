/*
 * Checks that one file error can be told in two languages: each row pairs a TFileError, made from
 * an errno number or from a kind of its own, with the exact Russian and English words that
 * ReasonText must return.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "files/file_error.hpp"

namespace geomer::test {
namespace {

TEST(FileError, ReasonIsTheSystemsInEitherLanguage) {
    struct Case {
        TFileError error;
        const char* russian;
        const char* english;
    };
    // NotRegularFile is no errno value, so its number is 0. The 54 in the last row is EXFULL as
    // Linux numbers it.
    const Case cases[] = {
            {SystemError(ENOSPC), "Нет места на устройстве", "No space left on device"},
            {SystemError(EFBIG), "Файл слишком большой", "File too large"},
            {SystemError(EACCES), "Отказано в доступе", "Permission denied"},
            {SystemError(EISDIR), "Это каталог", "Is a directory"},
            {SystemError(ENOENT), "Нет такого файла или каталога", "No such file or directory"},
            {{TFileErrorKind::NotRegularFile, 0}, "Это не обычный файл", "Not a regular file"},
            // No Russian words of its own: the number and the English words.
            {SystemError(EXFULL), "Ошибка системы 54 (Exchange full)", "Exchange full"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReasonText(c.error, TReasonLanguage::Russian), c.russian);
        EXPECT_EQ(ReasonText(c.error, TReasonLanguage::English), c.english);
    }
}

}  // namespace
}  // namespace geomer::test
