#include "debug/freeze/dump_ring.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr char kPrefix[] = "psx_freeze_dump_", kSuffix[] = ".json";

bool is_dump_name(const char *name) {
  const size_t n = strlen(name), p = sizeof kPrefix - 1, s = sizeof kSuffix - 1;
  return n > p + s && strncmp(name, kPrefix, p) == 0 && strcmp(name + n - s, kSuffix) == 0;
}

// The <seconds> of "psx_freeze_dump_<backend>_<seconds>.json".
long long stamp_of(const char *name) {
  const char *us = strrchr(name, '_');
  return us ? strtoll(us + 1, nullptr, 10) : 0;
}

} // namespace

void freeze_dump_ring_make_room(const char *dump_path) {
  const char *slash = strrchr(dump_path, '/');
  const std::string folder = slash ? std::string(dump_path, slash == dump_path ? 1 : slash - dump_path) : ".";
  DIR *d = opendir(folder.c_str());
  if (!d) return;
  // (time stamp in the name, modification time, name): oldest first. Files
  // written within one tick of the clock share their modification time.
  std::vector<std::tuple<long long, long long, long long, std::string>> dumps;
  while (const dirent *e = readdir(d)) {
    struct stat st;
    if (!is_dump_name(e->d_name) || fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode))
      continue;
    dumps.emplace_back(stamp_of(e->d_name), (long long)st.st_mtim.tv_sec, (long long)st.st_mtim.tv_nsec, e->d_name);
  }
  std::sort(dumps.begin(), dumps.end());
  for (size_t i = 0; i + FREEZE_DUMPS_KEPT <= dumps.size(); ++i) unlinkat(dirfd(d), std::get<3>(dumps[i]).c_str(), 0);
  closedir(d);
}
