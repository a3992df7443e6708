#include "cli/csv_reader.hpp"

#include <csv.h>

#include <new>
#include <stdexcept>

namespace geomer {

namespace {

// No character counts as a blank to trim: a field is kept as written.
int NoBlank(unsigned char /*character*/) {
    return 0;
}

}  // namespace

TCsvReader::TCsvReader(TRecordHandler handler) : FHandler(std::move(handler)), FParser(new csv_parser) {
    // Neither strict option: a stray quote is read as a character (see the
    // header), and an open quoted field ends with the input.
    if (csv_init(FParser.get(), 0) != 0) throw std::bad_alloc();
    csv_set_space_func(FParser.get(), NoBlank);
}

TCsvReader::~TCsvReader() {
    csv_free(FParser.get());
}

void TCsvReader::Feed(std::string_view bytes) {
    if (FFailure) return;
    const std::size_t parsed =
            csv_parse(FParser.get(), bytes.data(), bytes.size(), OnField, OnRecordEnd, this);
    RethrowFailure();
    // Without the strict option only an allocation can fail.
    if (parsed != bytes.size()) throw std::bad_alloc();
}

void TCsvReader::Finish() {
    if (FFailure) return;
    csv_fini(FParser.get(), OnField, OnRecordEnd, this);
    RethrowFailure();
}

void TCsvReader::RethrowFailure() {
    if (FFailure) std::rethrow_exception(FFailure);
}

void TCsvReader::OnField(void* text, std::size_t size, void* self) {
    auto& reader = *static_cast<TCsvReader*>(self);
    if (reader.FFailure) return;
    const std::string_view field(static_cast<const char*>(text), text == nullptr ? 0 : size);
    try {
        if (reader.FCount < reader.FFields.size()) {
            reader.FFields[reader.FCount].assign(field);
        } else {
            reader.FFields.emplace_back(field);
        }
        ++reader.FCount;
    } catch (...) {
        reader.FFailure = std::current_exception();
    }
}

void TCsvReader::OnRecordEnd(int /*terminator*/, void* self) {
    auto& reader = *static_cast<TCsvReader*>(self);
    if (reader.FFailure) return;
    const std::size_t count = reader.FCount;
    reader.FCount = 0;
    // No exception may cross libcsv's C frames.
    try {
        reader.FHandler(std::span<const std::string>(reader.FFields.data(), count));
    } catch (...) {
        reader.FFailure = std::current_exception();
    }
}

}  // namespace geomer
