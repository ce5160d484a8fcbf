#include "platform/atomic_file/atomic_file.h"
#include "platform/posix/trusted_path.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr char kTempPrefix[] = ".vantrelix-";
constexpr size_t kTempPrefixLength = sizeof kTempPrefix - 1, kTempSuffixLength = 6;
// As much of the target's name as a temporary name carries, so that it
// stays within the system's limit on a name.
constexpr size_t kTempNameRoom = 200;
// Room a temporary path needs beyond its target's path.
constexpr size_t kTempExtra = kTempPrefixLength + 1 + kTempSuffixLength + 1;
constexpr int kTempAttempts = 64;
// A file this young may be one whose writer has not taken its lock yet.
constexpr time_t kTempGraceSeconds = 2;
constexpr char kSuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr uint64_t kSuffixBase = sizeof kSuffixLetters - 1;

std::atomic<uint64_t> s_temp_count{0};

uint64_t mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

bool is_suffix_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// "<folder>/.vantrelix-<name>-" of `target` into `tmp`; its length, or 0
// when it and the suffix do not fit in `cap`.
size_t temp_stem(const char *target, char *tmp, size_t cap) {
  const char *slash = strrchr(target, '/');
  const size_t folder = slash ? (size_t)(slash - target) + 1 : 0;
  size_t name = strlen(target + folder);
  if (name > kTempNameRoom) name = kTempNameRoom;
  if (folder + name + kTempExtra > cap) return 0;
  memcpy(tmp, target, folder);
  memcpy(tmp + folder, kTempPrefix, kTempPrefixLength);
  memcpy(tmp + folder + kTempPrefixLength, target + folder, name);
  tmp[folder + kTempPrefixLength + name] = '-';
  return folder + kTempPrefixLength + name + 1;
}

// Creates the temporary file for `target` beside it, new and never through
// a link, and locks it: the lock, held until the file is renamed or
// removed and gone with the process, tells a start-up sweep that the write
// still goes on. Async-signal-safe. The descriptor, or -1 with errno.
int open_temp(const char *target, char *tmp, size_t cap) {
  const size_t stem = temp_stem(target, tmp, cap);
  if (!stem) {
    errno = ENAMETOOLONG;
    return -1;
  }
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t bits = mix(((uint64_t)getpid() << 40) ^ (s_temp_count.fetch_add(1) << 20) ^
                        (uint64_t)now.tv_nsec ^ ((uint64_t)now.tv_sec << 32));
    for (size_t i = 0; i < kTempSuffixLength; ++i, bits /= kSuffixBase)
      tmp[stem + i] = kSuffixLetters[bits % kSuffixBase];
    tmp[stem + kTempSuffixLength] = '\0';
    const int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      flock(fd, LOCK_EX);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

constexpr const char *kCannotReplace = "cannot replace";

// 0, or the error that stopped the write (ENOSPC for a write of nothing).
int write_all(int fd, const void *data, size_t size) {
  const char *p = static_cast<const char *>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    p += n;
    size -= (size_t)n;
  }
  return 0;
}

// Fills, flushes and renames the temporary file over `target`; on failure
// the temporary file goes. Async-signal-safe. 0, or what failed (the step
// in *what) with its error.
int finish(int fd, const char *tmp, const char *target, const void *data, size_t size, const char **what) {
  int code = write_all(fd, data, size);
  *what = "cannot write";
  if (!code && fsync(fd) != 0) {
    code = errno;
    *what = "cannot flush";
  }
  if (close(fd) != 0 && !code) {
    code = errno;
    *what = "cannot close";
  }
  if (!code && rename(tmp, target) != 0) {
    code = errno;
    *what = kCannotReplace;
  }
  if (code) unlink(tmp);
  return code;
}

std::string folder_of(const std::string &path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::mutex s_said_lock;
std::set<std::string> s_said;

void say_once(const std::string &path, const std::string &line) {
  std::lock_guard<std::mutex> hold(s_said_lock);
  if (s_said.insert(path).second) std::fprintf(stderr, "vantrelix: %s %s\n", path.c_str(), line.c_str());
}

int fail(char *err, size_t cap, const char *what, const std::string &path, int code) {
  if (err && cap) std::snprintf(err, cap, "%s %s: %s", what, path.c_str(), std::strerror(code));
  return -1;
}

} // namespace

extern "C" int plat_write_file_atomic(const char *path, const void *data, size_t size, char *err,
                                      size_t err_cap) {
  if (err && err_cap) err[0] = '\0';
  if (!path || !*path || (size && !data)) {
    if (err && err_cap) std::snprintf(err, err_cap, "invalid arguments");
    return -1;
  }
  TrustedPath walked;
  if (plat_trust_walk(path, kTrustFile, &walked) != 0)
    return fail(err, err_cap, errno == EACCES ? "refused: another user's folder or link is on the way to"
                                              : "cannot create a temporary file beside",
                path, errno);
  const std::string target = walked.path;
  if (walked.foreign_link)
    say_once(path, "is a symbolic link someone else made: it is replaced by a file, and the file it points to is "
                   "left alone");
  else if (walked.followed)
    say_once(path, "is a symbolic link: its file " + target + " is written");
  std::string tmp(target.size() + kTempExtra, '\0');
  const int fd = open_temp(target.c_str(), tmp.data(), tmp.size());
  if (fd < 0) return fail(err, err_cap, "cannot create a temporary file beside", target, errno);
  tmp.resize(std::strlen(tmp.c_str()));

  struct stat st;
  mode_t mode = 0644;
  // Another user's file in a shared folder chooses nothing for ours.
  if (lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_uid == geteuid() || st.st_uid == 0))
    mode = st.st_mode & 07777;
  fchmod(fd, mode);
  const char *what = "";
  if (const int code = finish(fd, tmp.c_str(), target.c_str(), data, size, &what))
    return fail(err, err_cap, what, what == kCannotReplace ? target : tmp, code);
  // Make the rename itself durable.
  const int dir = open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return 0;
}

extern "C" int plat_write_diag_file(const char *path, const void *data, size_t size) {
  char tmp[4096 + kTempExtra];
  if (!path || !*path || (size && !data)) return -1;
  TrustedPath walked;
  if (plat_trust_walk(path, kTrustDiag, &walked) != 0) return -1;
  const int fd = open_temp(walked.path, tmp, sizeof tmp);
  if (fd < 0) return -1;
  fchmod(fd, 0644);
  const char *what = "";
  return finish(fd, tmp, walked.path, data, size, &what) == 0 ? 0 : -1;
}

extern "C" int plat_write_file_in_signal(const char *path, const void *data, size_t size) {
  if (!path || !*path || (size && !data)) {
    errno = EINVAL;
    return -1;
  }
  TrustedPath walked;
  if (plat_trust_walk(path, kTrustFile, &walked) != 0) return -1;
  if (walked.foreign_link) {
    errno = ELOOP;
    return -1;
  }
  struct stat st;
  if (lstat(walked.path, &st) != 0) return -1;
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return -1;
  }
  char tmp[kTrustPathCap + kTempExtra];
  const int fd = open_temp(walked.path, tmp, sizeof tmp);
  if (fd < 0) return -1;
  fchmod(fd, st.st_uid == geteuid() || st.st_uid == 0 ? st.st_mode & 07777 : 0644);
  const char *what = "";
  if (const int code = finish(fd, tmp, walked.path, data, size, &what)) {
    errno = code;
    return -1;
  }
  return 0;
}

extern "C" int plat_open_for_write(const char *path, int append, char *err, size_t err_cap) {
  if (err && err_cap) err[0] = '\0';
  if (!path || !*path) {
    if (err && err_cap) std::snprintf(err, err_cap, "invalid arguments");
    errno = EINVAL;
    return -1;
  }
  TrustedPath walked;
  if (plat_trust_walk(path, kTrustFile, &walked) != 0)
    return fail(err, err_cap, errno == EACCES ? "refused: another user's folder or link is on the way to" : "cannot open",
                path, errno);
  if (walked.foreign_link) {
    say_once(path, "is a symbolic link another user made: nothing is written through it");
    return fail(err, err_cap, "cannot open", path, ELOOP);
  }
  if (walked.followed) say_once(path, std::string("is a symbolic link: its file ") + walked.path + " is written");
  // Not truncated before it is known to be a file of ours.
  int fd = open(walked.path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0),
                0644);
  if (fd < 0) return fail(err, err_cap, "cannot open", walked.path, errno);
  struct stat st;
  int code = fstat(fd, &st) != 0 ? errno : !S_ISREG(st.st_mode) ? EISDIR : 0;
  if (!code && st.st_uid != geteuid() && st.st_uid != 0) {
    say_once(walked.path, "belongs to another user: nothing is written to it");
    code = EACCES;
  }
  // A file with more names than this one (a hard link someone put here) is
  // a file elsewhere too: this name gets a new file, as an atomic write
  // gives it, and the other names keep what they hold.
  if (!code && st.st_nlink > 1) {
    close(fd);
    say_once(walked.path, "is a hard link to a file that has other names: a new file takes its place, and the "
                          "file behind the other names is left alone");
    fd = unlink(walked.path) == 0
             ? open(walked.path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC |
                                     (append ? O_APPEND : 0),
                    st.st_mode & 07777)
             : -1;
    if (fd < 0) return fail(err, err_cap, "cannot replace", walked.path, errno);
  }
  if (!code && !append && ftruncate(fd, 0) != 0) code = errno;
  if (!code && fcntl(fd, F_SETFL, append ? O_APPEND : 0) != 0) code = errno;
  if (code) {
    close(fd);
    return fail(err, err_cap, "cannot write", walked.path, code);
  }
  return fd;
}

extern "C" FILE *plat_fopen_for_write(const char *path, int append) {
  const int fd = plat_open_for_write(path, append, nullptr, 0);
  if (fd < 0) return nullptr;
  FILE *f = fdopen(fd, append ? "ab" : "wb");
  if (!f) close(fd);
  return f;
}

extern "C" int plat_make_folders(const char *path, char *err, size_t err_cap) {
  if (err && err_cap) err[0] = '\0';
  TrustedPath walked;
  if (plat_trust_walk(path, kTrustFolders, &walked) == 0) return 0;
  const int code = errno;
  if (err && err_cap)
    snprintf(err, err_cap, "%s %s: %s", code == EACCES ? "refused: another user's folder or link is on the way to"
                                                       : "cannot make the folder", path ? path : "", strerror(code));
  errno = code;
  return -1;
}

extern "C" int plat_folder_writable(const char *folder) {
  std::string at = folder && *folder ? folder : ".";
  // A folder not there yet would be made in the nearest one that is.
  struct stat st;
  while (stat(at.c_str(), &st) != 0) {
    if (errno != ENOENT || at == "/" || at == ".") return 0;
    at = folder_of(at);
  }
  TrustedPath walked;
  // A name in it, walked as a file to read: its folders pass the rule.
  return S_ISDIR(st.st_mode) && plat_trust_walk((at + "/.vantrelix-probe").c_str(), kTrustReadFile, &walked) == 0 &&
         faccessat(AT_FDCWD, at.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

namespace {

// ".vantrelix-<something>-" and the six letters or digits of a suffix.
bool is_temp_name(const char *name) {
  const size_t n = strlen(name);
  if (n < kTempPrefixLength + 2 + kTempSuffixLength || memcmp(name, kTempPrefix, kTempPrefixLength) != 0)
    return false;
  const char *suffix = name + n - kTempSuffixLength;
  if (suffix[-1] != '-') return false;
  for (const char *c = suffix; *c; ++c)
    if (!is_suffix_letter(*c)) return false;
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
