#pragma once
// A small JSON writer: objects, arrays, strings, numbers given as ready
// texts, doubles as the shortest text that reads back to the same double.
// It writes one line, without blanks, in the order of the calls.
//
//   TJsonWriter w;
//   w.BeginObject().Key("status").String("ok").Key("area").Number(0.1)
//    .Key("exact").RawNumber("9.9999999895").Key("list").BeginArray().Number(1e21).Null().EndArray()
//    .EndObject();
//   w.Text() == R"({"status":"ok","area":0.1,"exact":9.9999999895,"list":[1e+21,null]})"
//
// Strings: '"' -> \", '\\' -> \\, line feed -> \n, carriage return -> \r,
// tab -> \t, other bytes below 0x20 -> \u00XX; UTF-8 passes unchanged.
// A double that is not finite is written as null (JSON has no infinities).

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/shortest.hpp"

namespace geomer {

class TJsonWriter {
public:
    TJsonWriter& BeginObject() { return Open('{'); }
    TJsonWriter& EndObject() { return Close('}'); }
    TJsonWriter& BeginArray() { return Open('['); }
    TJsonWriter& EndArray() { return Close(']'); }

    // The key of the next value in an object.
    TJsonWriter& Key(std::string_view key) {
        Separate();
        // A short key without escapes, as every key of the program is, goes
        // in with its quotes and colon in one piece.
        constexpr std::size_t kShortKey = 32;
        std::size_t clean = 0;
        while (clean < key.size() && PassesUnchanged(key[clean])) ++clean;
        if (clean == key.size() && key.size() <= kShortKey) {
            char quoted[kShortKey + 3];
            quoted[0] = '"';
            std::memcpy(quoted + 1, key.data(), key.size());
            quoted[key.size() + 1] = '"';
            quoted[key.size() + 2] = ':';
            FOut.append(quoted, key.size() + 3);
        } else {
            AppendString(key);
            FOut += ':';
        }
        FAfterKey = true;
        return *this;
    }

    TJsonWriter& String(std::string_view text) {
        Separate();
        AppendString(text);
        return *this;
    }

    // A number already written as JSON wants it, e.g. "2.5e-7".
    TJsonWriter& RawNumber(std::string_view text) {
        Separate();
        FOut.append(text.data(), text.size());
        return *this;
    }

    // 0.1 -> "0.1", 1e21 -> "1e+21", 5e-324 -> "5e-324", -0.0 -> "-0", inf -> "null".
    TJsonWriter& Number(double value) {
        if (!std::isfinite(value)) return Null();
        Separate();
        char buf[kShortestMaxChars];
        FOut.append(buf, static_cast<std::size_t>(WriteShortest(buf, value) - buf));
        return *this;
    }

    TJsonWriter& Integer(long long value) {
        Separate();
        char buf[24];
        const auto res = std::to_chars(buf, buf + sizeof buf, value);
        FOut.append(buf, static_cast<std::size_t>(res.ptr - buf));
        return *this;
    }

    TJsonWriter& Bool(bool value) {
        Separate();
        FOut += value ? "true" : "false";
        return *this;
    }

    TJsonWriter& Null() {
        Separate();
        FOut += "null";
        return *this;
    }

    // The members of a whole object that another writer wrote, as members of
    // the object open here:
    //   other: {"a":1,"b":[2]}   here: {"status":"ok"  ->  {"status":"ok","a":1,"b":[2]
    // An empty object adds nothing.
    TJsonWriter& Members(const TJsonWriter& object) {
        const std::string_view text = object.Text();
        if (text.size() <= 2) return *this;
        Separate();
        FOut.append(text.substr(1, text.size() - 2));
        return *this;
    }

    const std::string& Text() const { return FOut; }

    // Empty again, for the next object; the buffer's capacity is kept.
    void Clear() {
        FOut.clear();
        FHasItems.clear();
        FAfterKey = false;
    }

private:
    TJsonWriter& Open(char bracket) {
        Separate();
        FOut += bracket;
        FHasItems.push_back(0);
        return *this;
    }

    TJsonWriter& Close(char bracket) {
        FOut += bracket;
        if (!FHasItems.empty()) FHasItems.pop_back();
        return *this;
    }

    // A comma before every item of a container but the first; none between
    // a key and its value.
    void Separate() {
        if (FAfterKey) {
            FAfterKey = false;
            return;
        }
        if (FHasItems.empty()) return;
        if (FHasItems.back() != 0) FOut += ',';
        FHasItems.back() = 1;
    }

    // The bytes up to the first that needs an escape are appended at once.
    void AppendString(std::string_view text) {
        std::size_t clean = 0;
        while (clean < text.size() && PassesUnchanged(text[clean])) ++clean;
        FOut += '"';
        FOut.append(text.data(), clean);
        for (std::size_t i = clean; i < text.size(); ++i) {
            if (PassesUnchanged(text[i])) {
                FOut += text[i];
            } else {
                AppendEscaped(text[i]);
            }
        }
        FOut += '"';
    }
    static bool PassesUnchanged(char c) {
        return static_cast<unsigned char>(c) >= kFirstPrintable && c != '"' && c != '\\';
    }
    void AppendEscaped(char c) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        switch (c) {
            case '"': FOut += "\\\""; return;
            case '\\': FOut += "\\\\"; return;
            case '\n': FOut += "\\n"; return;
            case '\r': FOut += "\\r"; return;
            case '\t': FOut += "\\t"; return;
            default:
                FOut += "\\u00";
                FOut += kHex[static_cast<unsigned char>(c) >> 4];
                FOut += kHex[static_cast<unsigned char>(c) & 0xF];
        }
    }
    static constexpr unsigned char kFirstPrintable = 0x20;

    std::string FOut;
    std::vector<char> FHasItems;  // per open container: 1 once it has an item
    bool FAfterKey = false;
};

}  // namespace geomer
