// Listing the cache folders with opendir/readdir/stat.
#include "overlay/modules/module_parts.h"

#include <dirent.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

// Last-write time in 100 ns units.
static u64 write_time_of(const struct stat &st) {
  // Anything below 100 ns is dropped: 2 s and 350 ns give 20000003.
  return (u64)st.st_mtim.tv_sec * 10000000u + (u64)st.st_mtim.tv_nsec / 100u;
}

// The length test comes first so that name + len - 3 stays inside the string; a bare ".so" is
// refused too.
static bool module_pattern(const char *name) {
  const size_t len = strlen(name);
  return len > 3 && strchr(name, '_') && strcmp(name + len - 3, ".so") == 0;
}

// Returns -1 for a null folder or one that cannot be opened, apart from 0 for one without modules.
// A visitor that returns 0 ends the listing, and the entry it stopped on is still counted.
int psx_overlay_posix_scan_cache_dir(const char *folder, PsxOverlayDirVisit visit, void *ctx) {
  DIR *dir = folder ? opendir(folder) : nullptr;
  if (!dir) return -1;
  int listed = 0;
  char path[OVERLAY_PATH_MAX];
  while (const struct dirent *e = readdir(dir)) {
    if (!module_pattern(e->d_name)) continue;
    if (snprintf(path, sizeof path, "%s/%s", folder, e->d_name) >= (int)sizeof path) continue;
    struct stat st;
    // stat follows links, so a link to a regular file is listed as well.
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) continue;
    ++listed;
    if (visit && !visit(ctx, e->d_name, write_time_of(st))) break;
  }
  closedir(dir);
  return listed;
}

static int count_module(void *ctx, const char *, u64) {
  ++*static_cast<int *>(ctx);
  return 0; // one is enough
}

int psx_overlay_posix_find_other_cache_tag(const char *compiler_folder, const char *own_tag, char *found,
                                           size_t found_size) {
  DIR *dir = compiler_folder ? opendir(compiler_folder) : nullptr;
  if (!dir) return 0;
  int hit = 0;
  char path[OVERLAY_PATH_MAX];
  while (const struct dirent *e = readdir(dir)) {
    if (strncmp(e->d_name, "cg", 2) != 0 || strcmp(e->d_name, own_tag) == 0) continue;
    if (snprintf(path, sizeof path, "%s/%s", compiler_folder, e->d_name) >= (int)sizeof path) continue;
    int modules = 0;
    // The -1 for a folder that cannot be opened can be ignored, since modules then stays 0.
    psx_overlay_posix_scan_cache_dir(path, count_module, &modules);
    if (modules == 0) continue;
    if (found && found_size) snprintf(found, found_size, "%s", e->d_name);
    hit = 1;
    break;
  }
  closedir(dir);
  return hit;
}
