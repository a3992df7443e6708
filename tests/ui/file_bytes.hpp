#pragma once
// A whole file read or written in one go, for the window tests that look at
// what the program saved or hand it a file of their own; a failure is the
// test's.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace geomer::test {

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

}  // namespace geomer::test
