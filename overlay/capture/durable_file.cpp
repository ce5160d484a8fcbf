/*
 * Gets file data onto the disk before a final name points at it. A new file is written, ended with
 * durable_close and then moved by durable_rename, whose folder sync makes the new name itself
 * last. Copies end through the same close, so their success also means the data was synced.
 */
#include "overlay/capture/capture.h"
#include "overlay/capture/durable_file.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/file_kind/file_kind.h"

#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr size_t kBlock = 64 * 1024;

// "x/y/a.json" syncs "x/y", "/a.json" syncs "/" and "a.json" syncs ".". A failure here is not
// reported, because the rename has already happened.
void sync_parent(const char *path) {
  std::string dir(path);
  const size_t slash = dir.find_last_of('/');
  dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : dir.substr(0, slash));
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}
} // namespace

bool durable_close(FILE *f) {
  // ferror catches a write that failed earlier, and fflush must come before fsync, which sees only
  // what has left the stdio buffer.
  bool ok = !ferror(f) && fflush(f) == 0 && fsync(fileno(f)) == 0;
  // fclose stands first so that it runs even when `ok` is already false.
  return fclose(f) == 0 && ok;
}

bool durable_rename(const char *from, const char *to) {
  if (rename(from, to) != 0) return false;
  sync_parent(to);
  return true;
}

bool durable_copy(const char *from, const char *to) {
  FILE *in = plat_fopen_regular_file(from, nullptr);
  if (!in) return false;
  FILE *out = plat_fopen_for_write(to, 0);
  if (!out) {
    fclose(in);
    return false;
  }
  std::vector<char> block(kBlock);
  bool ok = true;
  size_t n;
  while (ok && (n = fread(block.data(), 1, kBlock, in)) > 0) ok = fwrite(block.data(), 1, n, out) == n;
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
  ok = ok && !ferror(in);
  fclose(in);
  return durable_close(out) && ok;
}

bool files_identical(const char *a, const char *b) {
  FILE *fa = plat_fopen_regular_file(a, nullptr);
  if (!fa) return false;
  FILE *fb = plat_fopen_regular_file(b, nullptr);
  if (!fb) {
    fclose(fa);
    return false;
  }
  std::vector<char> ba(kBlock), bb(kBlock);
  bool same = true;
  for (;;) {
    const size_t na = fread(ba.data(), 1, kBlock, fa);
    const size_t nb = fread(bb.data(), 1, kBlock, fb);
    if (na != nb || memcmp(ba.data(), bb.data(), na) != 0) {
      same = false;
      break;
    }
    if (na == 0) break;
  }
  same = same && !ferror(fa) && !ferror(fb);
  fclose(fa);
  fclose(fb);
  return same;
}
