// Public header of config.
// Whole-file reads of the files the program reads by itself: a pipe, a
// folder or a device in a file's place is named and never read (opening
// one for reading can wait for ever), and a file above its size limit is
// not read at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/file_kind/file_kind.h"

namespace VantrelixV4 {

inline constexpr uint64_t kMiB = uint64_t{1} << 20;

struct FileRead : PlatFileRead {
  FileRead() : PlatFileRead{PLAT_FILE_MISSING, 0, 0, 0} {}
  explicit FileRead(const PlatFileRead &r) : PlatFileRead(r) {}
  bool ok() const { return plat_file_read_ok(this) != 0; }
};

// Replaces `bytes` (a std::string or a byte vector) with the whole file;
// `bytes` is left empty unless the result is ok().
template <class Bytes>
FileRead read_whole_file(const std::filesystem::path &path, uint64_t limit, Bytes &bytes);

// Why nothing was read, to follow a file's name: "is missing", "is a folder,
// not a file", "is larger than 1 MiB", "cannot be read: <reason>"; empty
// after a read that was ok().
std::string file_read_problem(const FileRead &read, uint64_t limit);

} // namespace VantrelixV4
