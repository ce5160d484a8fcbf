#include "platform/posix/trusted_path.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMostLinks = 40;
constexpr size_t kSaidSlots = 64;

std::atomic<uint64_t> s_said[kSaidSlots];

uint64_t name_hash(const char *s) {
  uint64_t h = 1469598103934665603ull;
  for (; *s; ++s) h = (h ^ (unsigned char)*s) * 1099511628211ull;
  return h ? h : 1;
}

// A lock-free "said already" mark, so a file written every second says
// its refusal once.
bool first_time(const char *name) {
  const uint64_t h = name_hash(name);
  for (size_t i = 0; i < kSaidSlots; ++i) {
    std::atomic<uint64_t> &slot = s_said[(h + i) % kSaidSlots];
    uint64_t seen = slot.load();
    if (seen == h) return false;
    if (seen == 0 && slot.compare_exchange_strong(seen, h)) return true;
    if (seen == h) return false;
  }
  return true;
}

void say_refused(const char *name, const char *why) {
  if (!first_time(name)) return;
  constexpr char kHead[] = "vantrelix: ", kTail[] = ": nothing is written or made through it\n";
  // A failed message changes nothing; the write is refused anyway.
  ssize_t ignored = write(2, kHead, sizeof kHead - 1);
  ignored = write(2, name, strlen(name));
  ignored = write(2, why, strlen(why));
  ignored = write(2, kTail, sizeof kTail - 1);
  (void)ignored;
}

bool trusted_owner(uid_t uid) { return uid == geteuid() || uid == 0; }

// Whether some user other than `uid` has `gid` as their primary group.
bool primary_of_another(gid_t gid, uid_t uid) {
  bool shared = false;
  setpwent();
  while (const struct passwd *p = getpwent())
    if (p->pw_gid == gid && p->pw_uid != uid) shared = true;
  endpwent();
  return shared;
}

// The running user's own group, where the system gives each user one of
// their name with no other member, primary or supplementary (folders made
// under umask 002 are writable by it and by no one else). Found before
// main: the walk itself runs in signal handlers too, where the user
// database cannot be read.
gid_t private_group() {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  char pw_buf[4096], gr_buf[8192];
  struct passwd pw, *pwp = nullptr;
  struct group gr, *grp = nullptr;
  if (getpwuid_r(uid, &pw, pw_buf, sizeof pw_buf, &pwp) != 0 || !pwp) return (gid_t)-1;
  if (getgrgid_r(gid, &gr, gr_buf, sizeof gr_buf, &grp) != 0 || !grp) return (gid_t)-1;
  if (pwp->pw_gid != gid || strcmp(grp->gr_name, pwp->pw_name) != 0) return (gid_t)-1;
  for (char **m = grp->gr_mem; *m; ++m)
    if (strcmp(*m, pwp->pw_name) != 0) return (gid_t)-1;
  return primary_of_another(gid, uid) ? (gid_t)-1 : gid;
}
const gid_t s_private_group = private_group();

// Ours or root's, and writable by no one else: by its group only when that
// group is ours alone.
bool written_by_us_alone(const struct stat &st) {
  const bool group_ours = st.st_uid == geteuid() && st.st_gid == s_private_group;
  const mode_t others = S_IWOTH | (group_ours ? 0 : S_IWGRP);
  return trusted_owner(st.st_uid) && !(st.st_mode & others);
}

// A folder whose names no one else can change: one written by us alone, or
// ours or root's and sticky.
bool trusted_folder(const struct stat &st) {
  return S_ISDIR(st.st_mode) && (written_by_us_alone(st) || (trusted_owner(st.st_uid) && (st.st_mode & S_ISVTX)));
}

int refuse(bool say, const char *name, const char *why) {
  if (say) say_refused(name, why);
  errno = EACCES;
  return -1;
}

constexpr const char *kForeignFolder = " belongs to another user or others can write in it";
constexpr const char *kForeignLink = " is a symbolic link another user made";

// `a` + `b` into `out` (of kTrustPathCap); false when it does not fit.
bool join(char *out, const char *a, size_t an, const char *b, size_t bn) {
  if (an + bn + 1 > kTrustPathCap) return false;
  memmove(out, a, an);
  memcpy(out + an, b, bn);
  out[an + bn] = '\0';
  return true;
}

// <folder>/<name>, without a leading "./" for the working folder.
bool child(char *out, const char *folder, const char *name, size_t n) {
  if (!strcmp(folder, ".")) return join(out, name, n, "", 0);
  const size_t fn = strlen(folder);
  if (fn + 1 + n + 1 > kTrustPathCap) return false;
  memmove(out, folder, fn); // `out` may be `folder`
  size_t at = fn;
  if (!fn || folder[fn - 1] != '/') out[at++] = '/';
  memcpy(out + at, name, n);
  out[at + n] = '\0';
  return true;
}

// Drops the last name of `folder`, walked already, or adds ".." when it
// has none to drop. False when it does not fit.
bool parent(char *folder) {
  char *slash = strrchr(folder, '/');
  const char *last = slash ? slash + 1 : folder;
  if (!strcmp(folder, "/")) return true;
  if (!strcmp(last, ".") || !strcmp(last, "..")) return child(folder, folder, "..", 2);
  if (!slash) memcpy(folder, ".", 2);
  else if (slash == folder) folder[1] = '\0';
  else *slash = '\0';
  return true;
}

// The walk, saying each refusal when `say` is set.
int walk_under_the_rule(const char *path, TrustWalk walk, bool say, TrustedPath *out) {
  out->path[0] = '\0';
  out->followed = out->foreign_link = 0;
  if (!path || !*path) {
    errno = ENOENT;
    return -1;
  }
  char *at = out->path; // the folder walked so far
  char rest[kTrustPathCap], entry[kTrustPathCap], target[kTrustPathCap];
  const size_t n = strlen(path);
  if (n >= kTrustPathCap) {
    errno = ENAMETOOLONG;
    return -1;
  }
  memcpy(rest, path, n + 1);
  memcpy(at, path[0] == '/' ? "/" : ".", 2);
  struct stat st;
  if (stat(at, &st) != 0) return -1;
  if (!trusted_folder(st)) return refuse(say, at, kForeignFolder);
  size_t pos = 0;
  for (int links = 0;;) {
    while (rest[pos] == '/') ++pos;
    if (!rest[pos]) {
      if (walk == kTrustFolders) return 0;
      errno = EISDIR; // no file name
      return -1;
    }
    const char *name = rest + pos;
    size_t len = 0;
    while (name[len] && name[len] != '/') ++len;
    size_t next = pos + len;
    while (rest[next] == '/') ++next;
    const bool last = !rest[next] && walk != kTrustFolders;
    if (len == 1 && name[0] == '.') {
      pos = next;
      if (last) {
        errno = EISDIR;
        return -1;
      }
      continue;
    }
    if (!child(entry, at, name, len)) {
      errno = ENAMETOOLONG;
      return -1;
    }
    if (lstat(entry, &st) != 0) {
      if (errno != ENOENT) return -1;
      if (last) return join(at, entry, strlen(entry), "", 0) ? 0 : -1;
      if (walk != kTrustFolders) return -1;
      if (mkdir(entry, 0755) != 0 && errno != EEXIST) return -1;
      continue; // looked at again: someone may have been quicker
    }
    if (S_ISLNK(st.st_mode)) {
      if (last && (walk == kTrustDiag || !trusted_owner(st.st_uid))) {
        out->foreign_link = walk == kTrustFile;
        return join(at, entry, strlen(entry), "", 0) ? 0 : -1;
      }
      if (!trusted_owner(st.st_uid)) return refuse(say, entry, kForeignLink);
      if (++links > kMostLinks) {
        errno = ELOOP;
        return -1;
      }
      const ssize_t tn = readlink(entry, target, sizeof target - 1);
      if (tn <= 0) return -1;
      target[tn] = '\0';
      // The link's text takes its place in what is left to walk.
      const size_t left = strlen(rest + next);
      if ((size_t)tn + 1 + left + 1 > kTrustPathCap) {
        errno = ENAMETOOLONG;
        return -1;
      }
      target[tn] = '/';
      memcpy(target + tn + 1, rest + next, left + 1);
      memcpy(rest, target, (size_t)tn + 1 + left + 1);
      pos = 0;
      out->followed = 1;
      if (rest[0] == '/') {
        memcpy(at, "/", 2);
        if (stat(at, &st) != 0) return -1;
        if (!trusted_folder(st)) return refuse(say, at, kForeignFolder);
      }
      continue;
    }
    if (last) return join(at, entry, strlen(entry), "", 0) ? 0 : -1;
    if (len == 2 && name[0] == '.' && name[1] == '.') {
      // The folder walked so far is known: its parent is, unless the walk
      // began below it.
      const size_t before = strlen(at);
      if (!parent(at)) {
        errno = ENAMETOOLONG;
        return -1;
      }
      if (strlen(at) > before && (stat(at, &st) != 0 || !trusted_folder(st))) return refuse(say, at, kForeignFolder);
      pos = next;
      continue;
    }
    if (!S_ISDIR(st.st_mode)) {
      errno = ENOTDIR;
      return -1;
    }
    if (!trusted_folder(st)) return refuse(say, entry, kForeignFolder);
    memcpy(at, entry, strlen(entry) + 1);
    pos = next;
  }
}

} // namespace

int plat_trust_file(const struct stat *st) { return S_ISREG(st->st_mode) && written_by_us_alone(*st); }

int plat_trust_walk(const char *path, TrustWalk walk, TrustedPath *out) {
  const bool read = walk == kTrustReadFile;
  return walk_under_the_rule(path, read ? kTrustFile : walk, !read, out);
}
