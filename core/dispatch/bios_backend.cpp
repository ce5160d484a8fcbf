/*
 * Keeps the installed list of BIOS back ends and searches it. Each query is a small predicate
 * handed to one shared scan, so list order decides between several matches, and before a list is
 * installed every query finds nothing.
 */
#include "core/dispatch/dispatch.h"
#include "core/dispatch/bios_backend.h"

#include <string.h>

const PsxBiosBackend *psx_bios_active = nullptr;

static const PsxBiosBackend *const *s_registry = nullptr;
static u32 s_registry_count = 0;

extern "C" void psx_bios_install_registry(const PsxBiosBackend *const *rows, u32 count) {
  s_registry = rows;
  // A null list forces the count to 0, so the scan cannot index through it.
  s_registry_count = rows ? count : 0;
}

// The first registered back end with an image that `want` accepts.
static const PsxBiosBackend *first_backend(int (*want)(const PsxBiosImage *, const void *),
                                           const void *arg) {
  for (u32 i = 0; i < s_registry_count; ++i) {
    const PsxBiosBackend *b = s_registry[i];
    // Rows without an image are skipped here, which lets the predicates dereference their image
    // unchecked.
    if (b && b->image && want(b->image, arg)) return b;
  }
  return nullptr;
}

static int has_id(const PsxBiosImage *img, const void *id) {
  return img->image_id && strcmp(img->image_id, (const char *)id) == 0;
}
static int is_bundled(const PsxBiosImage *img, const void *) { return img->bundled != 0; }
static int is_selectable(const PsxBiosImage *img, const void *) { return img->bundled == 0; }

extern "C" const PsxBiosBackend *psx_bios_find(const char *id) {
  return id ? first_backend(has_id, id) : nullptr;
}

extern "C" const PsxBiosBackend *psx_bios_bundled(void) { return first_backend(is_bundled, nullptr); }

extern "C" int psx_bios_has_selectable(void) { return first_backend(is_selectable, nullptr) != nullptr; }
