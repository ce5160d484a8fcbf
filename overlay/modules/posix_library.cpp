// Opening modules with the system loader.
#include "overlay/modules/module_parts.h"

#include <dlfcn.h>

void *psx_overlay_posix_library_open(const char *path) {
  // RTLD_NOW binds the functions at open, so an unresolved one fails here and not at its first
  // call.
  return path ? dlopen(path, RTLD_NOW | RTLD_LOCAL) : nullptr;
}

void *psx_overlay_posix_library_symbol(void *library, const char *name) {
  return library && name ? dlsym(library, name) : nullptr;
}

void psx_overlay_posix_library_close(void *library) {
  if (library) dlclose(library);
}

const char *psx_overlay_posix_library_error(void) {
  // dlerror clears the error it returns, so a second call gets the fallback text.
  const char *e = dlerror();
  return e ? e : "unknown error";
}
