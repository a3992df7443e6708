#pragma once
// Files written whole or not at all, and files read only when they are
// files.
//
// WriteWholeFile writes the bytes to a new file beside the target (same
// folder, so that the rename cannot cross file systems), checks every write,
// the sync and the close, and only then renames it over the target: on any
// failure the target is left byte for byte as it was and the new file is
// removed.  The target may be a new name or a regular file (its permissions
// are kept; a symbolic link is followed and its target replaced); a folder,
// a device, a FIFO or a socket is refused before anything is written.
//   "out.svg" (absent), "<svg…"       -> out.svg holds "<svg…", no error
//   "out.svg" on a full disk          -> {System, ENOSPC}, out.svg unchanged
//   "/dev/null"                       -> {NotRegularFile}, nothing written
//   "/tmp" (a folder)                 -> {System, EISDIR}
//   "no/such/folder/x"                -> {System, ENOENT}
//
// ReadRegularFile looks at what the name is before opening it, so that a
// FIFO or a device never blocks the caller, and reads at most `limit` bytes.
//   "task.geomer" (300 bytes), 65537  -> the 300 bytes
//   "/dev/zero", 65537                -> {NotRegularFile}
//   "/tmp"                            -> {System, EISDIR}
//
// Paths are the system's bytes, whatever their encoding.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.hpp"

namespace geomer {

std::optional<TFileError> WriteWholeFile(const std::string& path, std::string_view bytes);

struct TFileRead {
    std::string bytes;
    std::optional<TFileError> error;
};
TFileRead ReadRegularFile(const std::string& path, std::size_t limit);

}  // namespace geomer
