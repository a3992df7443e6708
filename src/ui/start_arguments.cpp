/*
 * Sorts the command line into what Qt gets and at most one task name, the first file found.
 * SplitStartArguments walks the arguments once; its tests run in a fixed order and the first that
 * matches decides where an argument goes.
 */
#include "ui/start_arguments.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace geomer {

namespace {

// Qt's options that take the next argument as their value.
constexpr std::array<std::string_view, 14> kQtValueOptions = {
        "style",         "stylesheet", "platform",        "platformpluginpath",
        "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon",
        "qwindowtitle",  "display",    "geometry",        "title",
        "name",          "session"};

bool IsQtValueOption(std::string_view argument) {
    if (!argument.starts_with('-')) return false;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return std::find(kQtValueOptions.begin(), kQtValueOptions.end(), argument) != kQtValueOptions.end();
}

// Follows symbolic links and accepts directories; any failure of stat, denied access included,
// counts as absent.
bool Exists(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0;
}

}  // namespace

TStartArguments SplitStartArguments(std::span<char* const> argv) {
    TStartArguments split;
    if (argv.empty()) return split;
    split.qt.push_back(argv[0]);
    std::vector<char*> files;
    bool afterDashes = false;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        char* const argument = argv[i];
        const std::string_view text(argument);
        if (afterDashes) {
            files.push_back(argument);
        } else if (text == "--") {
            afterDashes = true;
        } else if (IsQtValueOption(text) && i + 1 < argv.size()) {
            // Tested ahead of Exists, so "-style fusion" stays a pair even when a file is called
            // "-style". As the last argument, "-style" has no value to take and falls to the next
            // test.
            split.qt.push_back(argument);
            split.qt.push_back(argv[++i]);
        } else if (text.starts_with('-') && !Exists(argument)) {
            split.qt.push_back(argument);
        } else {
            files.push_back(argument);
        }
    }
    if (!files.empty()) split.task = files.front();
    return split;
}

}  // namespace geomer
