// Modules published while the game runs. The file is opened and its real
// path checked under the cache root; the library is loaded through that
// open descriptor, which is kept until the commit, so the module that runs
// is exactly the file that was checked even if the name is replaced.
#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"
#include "platform/file_kind/file_kind.h"

#include "core/netplay/netplay.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

struct OverlayPrepared {
  void *lib;
  int fd;
  char path[OVERLAY_PATH_MAX];
  char image[48]; // the descriptor's /proc path the library was loaded from
};

static char s_root_for[512];
static char s_canon_root[PATH_MAX];
static int s_canon_ok;

static int canonical_root(void) {
  if (s_canon_ok && strcmp(s_root_for, cache_root_path()) == 0) return 1;
  snprintf(s_root_for, sizeof s_root_for, "%s", cache_root_path());
  s_canon_ok = realpath(s_root_for, s_canon_root) != nullptr;
  if (!s_canon_ok) loader_log("publication rejected: cache root %s does not canonicalize", s_root_for);
  return s_canon_ok;
}

// A canonical path directly or indirectly under the root, ending in a module name.
static int under_root_as_module(const char *canonical) {
  size_t n = strlen(s_canon_root);
  while (n > 1 && s_canon_root[n - 1] == '/') --n;
  if (strncmp(canonical, s_canon_root, n) != 0 || canonical[n] != '/') return 0;
  const char *name = strrchr(canonical, '/') + 1;
  return psx_overlay_cache_name_parse(name, nullptr, nullptr);
}

int published_path_valid(const char *path, char *canonical) {
  if (!cache_loader_ready() || !path || !*path || !canonical_root()) return 0;
  char real[PATH_MAX];
  if (!realpath(path, real) || strlen(real) >= OVERLAY_PATH_MAX || !under_root_as_module(real)) return 0;
  if (canonical) memcpy(canonical, real, strlen(real) + 1); // it fits: checked above
  return 1;
}

// dlopen keys loaded objects by name: a descriptor number a refused module
// once used must not hand back that stale object.
static void *open_through_fd(int *fd, char *image, size_t image_size) {
  for (int tries = 0; tries < 64; ++tries) {
    snprintf(image, image_size, "/proc/self/fd/%d", *fd);
    void *stale = dlopen(image, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!stale) return psx_overlay_posix_library_open(image);
    dlclose(stale);
    const int moved = fcntl(*fd, F_DUPFD_CLOEXEC, *fd + 1);
    if (moved < 0) return nullptr;
    close(*fd);
    *fd = moved;
  }
  return nullptr;
}

OverlayPrepared *overlay_loader_prepare_published(const char *path) {
  char canonical[OVERLAY_PATH_MAX];
  if (!published_path_valid(path, canonical)) return nullptr;
  auto *p = static_cast<OverlayPrepared *>(calloc(1, sizeof(OverlayPrepared)));
  if (!p) return nullptr;
  plat_open_regular_file(canonical, &p->fd);
  char link[48], real[PATH_MAX];
  ssize_t n = -1;
  if (p->fd >= 0) {
    snprintf(link, sizeof link, "/proc/self/fd/%d", p->fd);
    n = readlink(link, real, sizeof real - 1);
  }
  if (n > 0 && (size_t)n < OVERLAY_PATH_MAX) {
    real[n] = '\0';
    if (under_root_as_module(real)) {
      memcpy(p->path, real, (size_t)n + 1);
      p->lib = open_through_fd(&p->fd, p->image, sizeof p->image);
    }
  }
  if (p->lib) return p;
  overlay_loader_discard_prepared(p);
  return nullptr;
}

void overlay_loader_discard_prepared(OverlayPrepared *prepared) {
  if (!prepared) return;
  psx_overlay_posix_library_close(prepared->lib);
  if (prepared->fd >= 0) close(prepared->fd);
  free(prepared);
}

int overlay_loader_commit_published(OverlayPrepared *prepared) {
  if (!prepared) return 0;
  int result = 0;
  if (!overlay_loader_load_frozen() && !psx_netplay_is_resimulating() &&
      published_path_valid(prepared->path, nullptr) && !loaded_path_known(prepared->path)) {
    result = load_one_dll(prepared->path, prepared->lib, prepared->image);
    prepared->lib = nullptr; // taken by the load
  }
  overlay_loader_discard_prepared(prepared);
  return result;
}
