/*
 * Decides from the arguments alone whether the program should print a text and exit instead of
 * opening its window.
 */
#include "ui/command_line.hpp"

#include "geomer/version.hpp"

namespace geomer {

namespace {

constexpr const char* kUsage =
        "Использование: geomer [ФАЙЛ.geomer]\n"
        "\n"
        "Геомер — калькулятор треугольника. С файлом задания окно открывается\n"
        "с этим заданием и сразу выполняет расчет.\n"
        "\n"
        "  -h, --help   показать эту справку и выйти\n"
        "  --version    показать версию и выйти\n"
        "\n"
        "Расчет из командной строки: geomer-calc --help.\n";

}  // namespace

std::optional<TCommandLineAnswer> AnswerCommandLine(const std::vector<std::string>& args) {
    // args[0] is the program's name, and only the argument after it counts: {"geomer",
    // "task.geomer", "--help"} gives nothing, so the window opens.
    if (args.size() < 2) return std::nullopt;
    const std::string& first = args[1];
    if (first == "--help" || first == "-h") return TCommandLineAnswer{kUsage, 0};
    if (first == "--version") return TCommandLineAnswer{std::string("geomer ") + kVersion + "\n", 0};
    return std::nullopt;
}

}  // namespace geomer
