#include "debug/freeze/dump_ring.h"

#include <dirent.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kPrefix[] = "psx_freeze_dump_", kSuffix[] = ".json";
// Besides the dump about to be written.
constexpr int kNewestKept = FREEZE_DUMPS_KEPT - 1;

bool is_dump_name(const char *name) {
  const size_t n = strlen(name), p = sizeof kPrefix - 1, s = sizeof kSuffix - 1;
  return n > p + s && strncmp(name, kPrefix, p) == 0 && strcmp(name + n - s, kSuffix) == 0;
}

// The <seconds> of "psx_freeze_dump_<backend>_<seconds>.json".
long long stamp_of(const char *name) {
  const char *at = strrchr(name, '_');
  if (!at) return 0;
  const bool negative = *++at == '-';
  long long v = 0;
  for (at += negative; *at >= '0' && *at <= '9'; ++at) v = v * 10 + (*at - '0');
  return negative ? -v : v;
}

struct DumpKey {
  long long stamp, sec, nsec;
  char name[256];
};

// By the time stamp in the name, then the modification time (files written
// within one tick of the clock share it), then the name.
bool older(const DumpKey &a, const DumpKey &b) {
  if (a.stamp != b.stamp) return a.stamp < b.stamp;
  if (a.sec != b.sec) return a.sec < b.sec;
  if (a.nsec != b.nsec) return a.nsec < b.nsec;
  return strcmp(a.name, b.name) < 0;
}

// Each dump file in the folder `dir`, through the system call itself: no
// allocation, so a signal handler may list it.
template <class Visit> void each_dump(int dir, Visit visit) {
  if (lseek(dir, 0, SEEK_SET) != 0) return;
  alignas(8) char buf[4096];
  for (ssize_t n; (n = getdents64(dir, buf, sizeof buf)) > 0;) {
    for (ssize_t at = 0; at < n;) {
      const auto *e = reinterpret_cast<const dirent64 *>(buf + at);
      at += e->d_reclen;
      struct stat st;
      if (!is_dump_name(e->d_name) || strlen(e->d_name) >= sizeof DumpKey::name ||
          fstatat(dir, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        continue;
      DumpKey k{stamp_of(e->d_name), (long long)st.st_mtim.tv_sec, (long long)st.st_mtim.tv_nsec, {}};
      memcpy(k.name, e->d_name, strlen(e->d_name) + 1);
      visit(k);
    }
  }
}

} // namespace

void freeze_dump_ring_make_room(const char *dump_path) {
  char folder[4096] = ".";
  if (const char *slash = strrchr(dump_path, '/')) {
    const size_t n = slash == dump_path ? 1 : (size_t)(slash - dump_path);
    if (n >= sizeof folder) return;
    memcpy(folder, dump_path, n);
    folder[n] = '\0';
  }
  const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  // The newest few, oldest first.
  DumpKey newest[kNewestKept];
  int held = 0;
  each_dump(dir, [&](const DumpKey &k) {
    if (held < kNewestKept) newest[held++] = k;
    else if (older(newest[0], k)) newest[0] = k;
    else return;
    for (int i = 1; i < held; ++i)
      for (int j = i; j > 0 && older(newest[j], newest[j - 1]); --j) {
        const DumpKey swap = newest[j];
        newest[j] = newest[j - 1];
        newest[j - 1] = swap;
      }
  });
  if (held == kNewestKept)
    each_dump(dir, [&](const DumpKey &k) {
      if (older(k, newest[0])) unlinkat(dir, k.name, 0);
    });
  close(dir);
}
