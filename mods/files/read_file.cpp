/*
 * Reads through read_whole_file with the package size limit and turns a failed result into one
 * message for the caller.
 */
#include "mods/files/files.h"
#include "mods/package/package.h"

#include "config/file_read.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

bool read_file(const fs::path &path, std::vector<uint8_t> &bytes, std::string *error) {
  const FileRead read = read_whole_file(path, kModFileLimit, bytes);
  if (read.ok()) return true;
  if (read.kind == PLAT_FILE_FOLDER || read.kind == PLAT_FILE_SPECIAL)
    return mod_fail(error, "cannot open " + path.string() + ": it is " + plat_file_kind_text(read.kind));
  // Kind is tested before size, so a path that is not a regular file never gets the size or read
  // message.
  if (read.kind != PLAT_FILE_REGULAR) return mod_fail(error, "cannot open " + path.string());
  if (read.too_large) return mod_fail(error, "archive is too large");
  return mod_fail(error, "cannot read " + path.string());
}

} // namespace VantrelixV4
