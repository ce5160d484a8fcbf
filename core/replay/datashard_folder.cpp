// The shard folder: "<root>/<game>/datashards", one file per shard named by
// function address and the CRC-32 of its read bytes.
#include "core/replay/replay.h"
#include "core/replay/datashard_parts.h"
#include "core/checksum/checksum.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/file_kind/file_kind.h"

#include <filesystem>
#include <stdio.h>
#include <string.h>

namespace fs = std::filesystem;

// Keeps datashards on disk so that they can be loaded again by function address. ds_folder_set
// picks the folder; while the path is empty, loading returns nothing and writing does nothing, so
// a refused name or path turns storage off. Loading filters files by name, reads them within a
// size limit and hands the bytes to the parser, and a file that fails is reported and skipped
// without stopping the rest.
static std::string s_cache_dir;
static const size_t kDirMax = 1024;

const std::string &ds_folder(void) { return s_cache_dir; }

// The game name becomes one folder level: no separators, no "." or "..".
static bool plain_folder_name(const char *name) {
  return name[0] && strcmp(name, ".") && strcmp(name, "..") && !strchr(name, '/') && !strchr(name, '\\');
}

void ds_folder_set(const char *root, const char *game) {
  if (!root || !game) return;
  // Cleared before the checks, so a refused game name or path does not leave the previous folder
  // in use; null arguments return earlier and keep it.
  s_cache_dir.clear();
  if (!plain_folder_name(game)) {
    fprintf(stderr, "vantrelix: datashards: game name \"%s\" is not a folder name; shards stay off disk\n",
            game);
    return;
  }
  const fs::path dir = fs::path(root) / game / "datashards";
  const std::string text = dir.string();
  if (text.size() > kDirMax) {
    fprintf(stderr, "vantrelix: datashards: folder path longer than %zu bytes; shards stay off disk\n",
            kDirMax);
    return;
  }
  char why[512];
  // A failure here is only reported and the path is still set: later loads and writes then meet
  // their own errors.
  if (plat_make_folders(dir.c_str(), why, sizeof why) != 0) fprintf(stderr, "vantrelix: datashards: %s\n", why);
  s_cache_dir = text;
}

std::vector<std::unique_ptr<DsShard>> ds_folder_load(u32 func) {
  std::vector<std::unique_ptr<DsShard>> found;
  if (s_cache_dir.empty()) return found;
  char prefix[16];
  snprintf(prefix, sizeof prefix, "%08X_", func);
  std::error_code ec;
  // With the error_code forms a folder that cannot be opened sets ec instead of throwing, and the
  // loop ends with an empty list.
  for (fs::directory_iterator it(s_cache_dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The length test comes first so that size() - 4 cannot wrap; 13 is the 9-character prefix
    // plus ".dss". Function 0x80012340 takes names such as 80012340_0000ABCD.dss.
    if (name.size() <= 13 || name.compare(0, 9, prefix) || name.compare(name.size() - 4, 4, ".dss")) continue;
    std::vector<u8> bytes;
    std::string why;
    const PlatFileRead read = plat_read_regular_file_into(it->path().c_str(), ds_shard_max_file_size(), bytes);
    if (read.kind == PLAT_FILE_FOLDER || read.kind == PLAT_FILE_SPECIAL) {
      fprintf(stderr, "vantrelix: datashards: %s skipped: %s is %s\n", name.c_str(), name.c_str(),
              plat_file_kind_text(read.kind));
      continue;
    }
    if (!plat_file_read_ok(&read)) {
      fprintf(stderr, "vantrelix: datashards: %s skipped: unreadable or too large\n", name.c_str());
      continue;
    }
    if (auto s = ds_shard_parse(bytes.data(), bytes.size(), func, &why))
      found.push_back(std::move(s));
    else
      fprintf(stderr, "vantrelix: datashards: %s skipped: %s\n", name.c_str(), why.c_str());
  }
  return found;
}

// The name's checksum covers the arguments as well as the read bytes, so
// that shards of one function that differ only in their arguments do not
// replace each other's file.
static u32 name_checksum(const DsShard &s) {
  std::vector<u8> key(s.read_bytes);
  // Each argument goes in low byte first, so 0x80010000 adds 00 00 01 80 on any host.
  for (u32 a : s.args)
    for (int i = 0; i < 4; ++i) key.push_back((u8)(a >> (8 * i)));
  return crc32_compute(key.data(), key.size());
}

void ds_folder_write(const DsShard &s) {
  if (s_cache_dir.empty()) return;
  char name[32];
  snprintf(name, sizeof name, "%08X_%08X.dss", s.func, name_checksum(s));
  const std::string path = (fs::path(s_cache_dir) / name).string();
  const std::vector<u8> bytes = ds_shard_encode(s);
  char err[256];
  if (plat_write_file_atomic(path.c_str(), bytes.data(), bytes.size(), err, sizeof err) != 0)
    fprintf(stderr, "vantrelix: datashards: %s not written: %s\n", path.c_str(), err);
}
