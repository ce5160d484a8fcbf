#include "platform/copy_lock/copy_lock.h"
#include "platform/posix/trusted_path.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock is a record lock: the system names its holder and lets go of it
// when the holder dies, and a process never conflicts with itself. Closing
// any descriptor of the file lets go of it too, so each file is opened once
// and its takes are counted. A child made by fork holds none of its
// parent's locks: the entries it inherits are not its own.
struct Held {
  dev_t dev;
  ino_t ino;
  int fd;
  int takes; // 0: a free entry
  pid_t owner;
};

constexpr int kMostHeld = 8;
std::mutex s_lock;
Held s_held[kMostHeld];

// "<folder>/.<name>.lock" of `path`; false when it does not fit.
bool lock_path(const char *path, char *out, size_t cap) {
  const char *slash = strrchr(path, '/');
  const int folder = slash ? (int)(slash - path) + 1 : 0;
  const int n = snprintf(out, cap, "%.*s.%s.lock", folder, path, path + folder);
  return n > 0 && (size_t)n < cap && path[folder];
}

bool mine(const Held &h) { return h.takes > 0 && h.owner == getpid(); }

int held_index(const struct stat &st) {
  for (int i = 0; i < kMostHeld; ++i)
    if (mine(s_held[i]) && s_held[i].dev == st.st_dev && s_held[i].ino == st.st_ino) return i;
  return -1;
}

// A parent's entry goes: its descriptor held no lock of this process.
int free_index() {
  for (int i = 0; i < kMostHeld; ++i) {
    if (mine(s_held[i])) continue;
    if (s_held[i].takes > 0) close(s_held[i].fd);
    s_held[i].takes = 0;
    return i;
  }
  return -1;
}

} // namespace

extern "C" int plat_copy_lock_take(const char *path, int *holder) {
  *holder = 0;
  char lock[kTrustPathCap];
  TrustedPath walked;
  if (!path || !lock_path(path, lock, sizeof lock) || plat_trust_walk(lock, kTrustFile, &walked) != 0 ||
      walked.foreign_link)
    return -1;
  std::lock_guard<std::mutex> hold(s_lock);
  struct stat st;
  if (stat(walked.path, &st) == 0) {
    const int i = held_index(st);
    if (i >= 0) {
      ++s_held[i].takes;
      return i;
    }
  }
  const int slot = free_index();
  if (slot < 0) return -1;
  const int fd = open(walked.path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  // Someone else's file there could be held by them for ever: it guards
  // nothing of ours.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    close(fd);
    return -1;
  }
  struct flock want = {};
  want.l_type = F_WRLCK;
  want.l_whence = SEEK_SET;
  if (fcntl(fd, F_SETLK, &want) != 0) {
    if (errno == EACCES || errno == EAGAIN) {
      struct flock other = want;
      *holder = fcntl(fd, F_GETLK, &other) == 0 && other.l_type != F_UNLCK && other.l_pid > 0 ? other.l_pid : -1;
    }
    close(fd);
    return -1;
  }
  s_held[slot] = {st.st_dev, st.st_ino, fd, 1, getpid()};
  return slot;
}

extern "C" void plat_copy_lock_release(int hold) {
  if (hold < 0 || hold >= kMostHeld) return;
  std::lock_guard<std::mutex> guard(s_lock);
  Held &h = s_held[hold];
  if (!mine(h) || --h.takes > 0) return;
  close(h.fd);
}
