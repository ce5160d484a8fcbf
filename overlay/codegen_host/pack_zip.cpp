// Unpacking a toolchain zip into a staging folder: libzip reads it, every
// entry name must stay inside the folder, links are not made, and the
// programs keep their execute bits.
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "mods/files/files.h"
#include "overlay/codegen_host/codegen_parts.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/file_kind/file_kind.h"

namespace fs = std::filesystem;

namespace {

// Extracts a zip entry by entry into the staging folder and stops at the first entry that is
// refused or cannot be written. cg_unpack_zip checks each name before building a path from it,
// then makes the folder or lets copy_entry stream the data in 64 KiB pieces. Entries written
// before a failure stay in staging, so false means a partial tree may be there.
bool copy_entry(zip_t *z, zip_uint64_t i, const fs::path &dest, zip_uint32_t mode) {
  zip_file_t *in = zip_fopen_index(z, i, 0);
  if (!in) return false;
  plat_make_folders(dest.parent_path().c_str(), nullptr, 0); // a failure shows in the open
  FILE *out = plat_fopen_for_write(dest.c_str(), 0);
  bool ok = out != nullptr;
  char buf[65536];
  zip_int64_t n;
  while (ok && (n = zip_fread(in, buf, sizeof buf)) > 0) ok = std::fwrite(buf, 1, (size_t)n, out) == (size_t)n;
  // Zero is the end of the entry, a negative count a read error. `ok` is tested first because `n`
  // has no value if the file did not open.
  ok = ok && n == 0;
  zip_fclose(in);
  // Closing flushes buffered data, so a late write error shows here; fclose stands first so that
  // it runs after a failure too.
  if (out) ok = std::fclose(out) == 0 && ok;
  if (ok) chmod(dest.c_str(), (mode & 0111) ? 0755 : 0644);
  return ok;
}

} // namespace

bool cg_unpack_zip(const std::string &zip_path, const std::string &staging, std::string &error) {
  int err = 0, fd = -1;
  const PlatFileKind kind = plat_open_regular_file(zip_path.c_str(), &fd);
  if (kind == PLAT_FILE_FOLDER || kind == PLAT_FILE_SPECIAL) {
    error = zip_path + " is " + plat_file_kind_text(kind);
    return false;
  }
  // The archive takes the descriptor over only when it opens.
  zip_t *z = fd >= 0 ? zip_fdopen(fd, 0, &err) : nullptr;
  if (!z) {
    if (fd >= 0) close(fd);
    error = "cannot read the zip";
    return false;
  }
  bool ok = true;
  const zip_int64_t count = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; ok && i < count; ++i) {
    const char *raw = zip_get_name(z, (zip_uint64_t)i, 0);
    std::string name = raw ? raw : "";
    const bool is_dir = !name.empty() && name.back() == '/';
    // The slash that marks a folder is removed before the name is checked.
    if (is_dir) name.pop_back();
    if (!VantrelixV4::safe_archive_name(name)) {
      error = "unsafe entry name " + name;
      ok = false;
      break;
    }
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    zip_file_get_external_attributes(z, (zip_uint64_t)i, 0, &opsys, &attr);
    // Unix archives keep the file mode in the upper 16 bits: 0x81ED0000 gives 0100755, so
    // copy_entry sets 0755. Others count as plain files without execute bits.
    const zip_uint32_t mode = opsys == ZIP_OPSYS_UNIX ? attr >> 16 : 0644;
    if (S_ISLNK(mode)) continue;
    const fs::path dest = fs::path(staging) / VantrelixV4::package_relative_path(name);
    if (is_dir) plat_make_folders(dest.c_str(), nullptr, 0);
    else if (!copy_entry(z, (zip_uint64_t)i, dest, mode)) {
      error = "cannot extract " + name;
      ok = false;
    }
  }
  // Closes the archive and its descriptor without writing anything back.
  zip_discard(z);
  return ok;
}
