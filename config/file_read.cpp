/*
 * Reads whole files through the platform's regular-file reader and words a failed result so that
 * it can follow the file's name.
 */
#include "config/file_read.h"

#include <cstring>
#include <vector>

namespace VantrelixV4 {

template <class Bytes>
FileRead read_whole_file(const std::filesystem::path &path, uint64_t limit, Bytes &bytes) {
  return FileRead(plat_read_regular_file_into(path.c_str(), limit, bytes));
}

// The template's body is visible only in this source file, so another buffer type needs its own
// line here or it will not link.
template FileRead read_whole_file(const std::filesystem::path &, uint64_t, std::string &);
template FileRead read_whole_file(const std::filesystem::path &, uint64_t, std::vector<uint8_t> &);

std::string file_read_problem(const FileRead &read, uint64_t limit) {
  if (read.ok()) return {};
  if (read.error) return std::string("cannot be read: ") + std::strerror(read.error);
  if (read.kind != PLAT_FILE_REGULAR) return std::string("is ") + plat_file_kind_text(read.kind);
  // A limit of 1048576 reads "1 MiB", one of 1500 reads "1500 bytes".
  return "is larger than " +
         (limit % kMiB == 0 ? std::to_string(limit / kMiB) + " MiB" : std::to_string(limit) + " bytes");
}

} // namespace VantrelixV4
