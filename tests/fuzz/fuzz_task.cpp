// The task reader on any bytes: it never crashes, and a task it accepts
// reads back from its own written form as the same task (the reader and the
// writer agree), and that form is within the size a task may have.

#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "calc/input_words.hpp"
#include "fuzz_support.hpp"
#include "tasks/task_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace geomer;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A comma reader, so that a file naming another separator is converted.
    const TFormatSettings comma{","};
    const TTaskReading reading = ReadTask(bytes, comma);
    FUZZ_REQUIRE(reading.task.has_value() == reading.error.isEmpty(), reading.error.toStdString());
    if (!reading.task) return 0;
    FUZZ_REQUIRE(size <= static_cast<std::size_t>(kTaskMaxBytes), "an oversized file was accepted");
    const QByteArray written = WriteTask(*reading.task);
    const TTaskReading again = ReadTask(written, comma);
    FUZZ_REQUIRE(again.task.has_value(), again.error.toStdString());
    FUZZ_REQUIRE(*again.task == *reading.task, written.toStdString());
    // The command line is built for every task without failing.
    FUZZ_REQUIRE(CalcCommandLine(*reading.task).starts_with("geomer-calc "), "");
    return 0;
}
