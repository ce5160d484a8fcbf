#include "mods/files/mod_files.h"
#include "mods/package/mod_package.h"

#include <fstream>

namespace fs = std::filesystem;

namespace VantrelixV4 {

bool read_file(const fs::path &path, std::vector<uint8_t> &bytes, std::string *error) {
  // A folder opens for reading here but has no bytes to give.
  std::error_code ec;
  if (fs::is_directory(path, ec)) return mod_fail(error, "cannot open " + path.string());
  std::ifstream in(path, std::ios::binary);
  if (!in) return mod_fail(error, "cannot open " + path.string());
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (!in || size < 0 || static_cast<uint64_t>(size) > kModFileLimit)
    return mod_fail(error, "archive is too large");
  bytes.resize(static_cast<size_t>(size));
  in.seekg(0, std::ios::beg);
  if (size > 0) in.read(reinterpret_cast<char *>(bytes.data()), size);
  if (!in || in.gcount() != size) return mod_fail(error, "cannot read " + path.string());
  return true;
}

} // namespace VantrelixV4
