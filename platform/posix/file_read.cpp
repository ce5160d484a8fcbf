#include "platform/file_kind/file_kind.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

static ssize_t read_some(int fd, void *buf, size_t size) {
  for (;;) {
    const ssize_t n = read(fd, buf, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

// Reads until the end of the file or `limit`; the bytes read, or -1 with
// r->error or r->too_large set.
static int64_t read_all(int fd, uint64_t limit, PlatFileRoom room, void *ctx, PlatFileRead *r) {
  size_t have = (size_t)r->size, used = 0;
  unsigned char *buf = room(ctx, have);
  if (!buf && have) {
    r->error = ENOMEM;
    return -1;
  }
  for (;;) {
    if (used == have) {
      // The end, or a file that grew meanwhile: a little more, up to the limit.
      unsigned char more[4096];
      const ssize_t n = read_some(fd, more, sizeof more);
      if (n < 0) r->error = errno;
      if (n <= 0) return n < 0 ? -1 : (int64_t)used;
      if (used + (size_t)n > limit) {
        r->too_large = 1;
        return -1;
      }
      have = used + (size_t)n;
      buf = room(ctx, have);
      if (!buf) {
        r->error = ENOMEM;
        return -1;
      }
      for (ssize_t i = 0; i < n; ++i) buf[used + (size_t)i] = more[i];
      used = have;
      continue;
    }
    const ssize_t n = read_some(fd, buf + used, have - used);
    if (n < 0) {
      r->error = errno;
      return -1;
    }
    if (n == 0) return (int64_t)used;  // it shrank
    used += (size_t)n;
  }
}

extern "C" PlatFileRead plat_read_regular_file(const char *path, uint64_t limit, PlatFileRoom room, void *ctx) {
  PlatFileRead r = {PLAT_FILE_MISSING, 0, 0, 0};
  room(ctx, 0);
  int fd = -1;
  r.kind = plat_open_regular_file(path, &fd);
  if (r.kind == PLAT_FILE_UNKNOWN) r.error = errno;
  if (r.kind != PLAT_FILE_REGULAR) return r;
  struct stat st;
  if (fstat(fd, &st) != 0) r.error = errno;
  else r.size = (uint64_t)st.st_size;
  if (r.size > limit) r.too_large = 1;
  if (plat_file_read_ok(&r)) {
    const int64_t got = read_all(fd, limit, room, ctx, &r);
    if (got >= 0) r.size = (uint64_t)got;
  }
  close(fd);
  room(ctx, plat_file_read_ok(&r) ? (size_t)r.size : 0);
  return r;
}

extern "C" int plat_file_read_ok(const PlatFileRead *read) {
  return read->kind == PLAT_FILE_REGULAR && !read->too_large && !read->error;
}
