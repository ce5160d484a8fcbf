#include "platform/psx_atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <dirent.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static int fail(char *err, size_t cap, const char *what, const std::string &path, int code) {
  if (err && cap) std::snprintf(err, cap, "%s %s: %s", what, path.c_str(), std::strerror(code));
  return -1;
}

static std::string folder_of(const std::string &path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A symbolic link stays a link: the new bytes replace the file it points to
// (followed through at most 16 links, relative targets from the link's folder).
static std::string final_target(std::string path) {
  for (int hops = 0; hops < 16; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    char buf[4096];
    ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
    if (n <= 0) break;
    buf[n] = '\0';
    path = buf[0] == '/' ? std::string(buf) : folder_of(path) + "/" + buf;
  }
  return path;
}

extern "C" int plat_write_file_atomic(const char *path, const void *data, size_t size, char *err,
                                      size_t err_cap) {
  if (err && err_cap) err[0] = '\0';
  if (!path || !*path || (size && !data)) {
    if (err && err_cap) std::snprintf(err, err_cap, "invalid arguments");
    return -1;
  }
  std::string target = final_target(path);
  std::string tmp = target + ".tmp-XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return fail(err, err_cap, "cannot create a temporary file beside", target, errno);
  // Held until the file is renamed or removed: the lock tells a start-up
  // sweep that this one is still being written. It goes with the process.
  flock(fd, LOCK_EX);

  struct stat st;
  mode_t mode = 0644;
  if (stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
  fchmod(fd, mode);

  const char *p = static_cast<const char *>(data);
  size_t left = size;
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int code = n < 0 ? errno : ENOSPC;
      close(fd);
      unlink(tmp.c_str());
      return fail(err, err_cap, "cannot write", tmp, code);
    }
    p += n;
    left -= (size_t)n;
  }
  if (fsync(fd) != 0) {
    int code = errno;
    close(fd);
    unlink(tmp.c_str());
    return fail(err, err_cap, "cannot flush", tmp, code);
  }
  if (close(fd) != 0) {
    int code = errno;
    unlink(tmp.c_str());
    return fail(err, err_cap, "cannot close", tmp, code);
  }
  if (rename(tmp.c_str(), target.c_str()) != 0) {
    int code = errno;
    unlink(tmp.c_str());
    return fail(err, err_cap, "cannot replace", target, code);
  }
  // Make the rename itself durable.
  int dir = open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return 0;
}

namespace {

constexpr char kTempMark[] = ".tmp-";
constexpr size_t kTempMarkLength = sizeof kTempMark - 1, kTempSuffixLength = 6;
// A file this young may be one whose writer has not taken its lock yet.
constexpr time_t kTempGraceSeconds = 2;

// "<something>.tmp-" and the six letters or digits mkstemp puts in.
bool is_temp_name(const char *name) {
  const size_t n = strlen(name);
  if (n <= kTempMarkLength + kTempSuffixLength) return false;
  const char *suffix = name + n - kTempSuffixLength;
  if (memcmp(suffix - kTempMarkLength, kTempMark, kTempMarkLength) != 0) return false;
  for (const char *c = suffix; *c; ++c)
    if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9'))) return false;
  return true;
}

// Whether the temporary file at `name` in `dir` was left by a write that is over.
bool is_stale(int dir, const char *name) {
  const int fd = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  const bool old = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
                   st.st_mtime + kTempGraceSeconds < time(nullptr);
  const bool unheld = old && flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return unheld;
}

} // namespace

extern "C" int plat_remove_stale_temp_files(const char *folder) {
  if (!folder || !*folder) return -1;
  DIR *d = opendir(folder);
  if (!d) return -1;
  int removed = 0;
  while (const dirent *e = readdir(d))
    if (is_temp_name(e->d_name) && is_stale(dirfd(d), e->d_name) && unlinkat(dirfd(d), e->d_name, 0) == 0)
      ++removed;
  closedir(d);
  return removed;
}

extern "C" int plat_rename_noreplace(const char *from, const char *to) {
  if (!from || !to) {
    errno = EINVAL;
    return -1;
  }
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
  // A file system without the flag: a hard link cannot replace either; if
  // the old name cannot go, the new one goes again.
  if (link(from, to) != 0) return -1;
  if (unlink(from) != 0) {
    const int code = errno;
    unlink(to);
    errno = code;
    return -1;
  }
  return 0;
}
