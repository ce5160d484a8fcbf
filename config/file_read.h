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
// The player's small text files (config.ini, keybinds.ini, input.ini): far
// above any real one, so a huge file is refused at once instead of holding
// start-up while it is read.
inline constexpr uint64_t kPlayerTextLimit = 1 * kMiB;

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

// Hands `text` to `piece(char *line, bool whole)` as a line reader with a
// buffer of `cap` bytes hands a file out: a line at most cap - 1 bytes long
// with its line feed, a longer one in pieces of cap - 1 bytes; `whole` tells
// whether the piece ends its line (or the text). The piece is terminated
// and the caller's to change.
template <class Piece> void for_each_line_piece(const std::string &text, size_t cap, Piece &&piece) {
  std::string line;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    if (end - at > cap - 1) end = at + cap - 1;
    line.assign(text, at, end - at);
    piece(line.data(), line.back() == '\n' || end == text.size());
    at = end;
  }
}

} // namespace VantrelixV4
