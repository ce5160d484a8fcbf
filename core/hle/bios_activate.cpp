// Making a BIOS back end the active one: its image and kernel bodies become
// the dispatch's, and the kernel-call and boot-skip services start off.
#include "core/dispatch/dispatch.h"
#include "core/hle/hle.h"

extern "C" int psx_bios_activate(const PsxBiosBackend *backend) {
  if (!backend || !backend->image) return 0;
  psx_bios_active = backend;
  psx_bios_image = *backend->image;
  psx_bios_kernel_bodies = backend->kernel_bodies;
  psx_bios_kernel_body_count = backend->kernel_body_count;
  psx_bios_hle_configure(0, 0);
  return 1;
}
