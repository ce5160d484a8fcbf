// Slot thumbnails: the displayed picture scaled to 128 x 96 by nearest
// sampling, in a small file beside the slot file.
#include <stdio.h>
#include <stdlib.h>

#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "gpu/gpu.h"
#include "platform/atomic_file/atomic_file.h"
#include "savestate/slots/slots.h"
#include "savestate/slots/slot_parts.h"
#include "platform/file_kind/file_kind.h"

#define THUMB_PIXELS (SAVESTATE_THUMB_W * SAVESTATE_THUMB_H)
#define OPAQUE_BLACK 0xFF000000u

// A 12-byte header and 128 x 96 x 4 bytes of pixels, 49164 bytes in all. Each capture reuses this
// one buffer, so two captures must not run at the same time.
static u8 s_file[SAVESTATE_THUMB_FILE_BYTES];

// The caller's buffer must hold 128 x 96 pixels, written row by row from the top.
extern "C" void savestate_sample_display(u32 *pixels, u32 disabled_pixel) {
  GpuDisplayInfo info{};
  gpu_get_display_info(&info);
  // A size of 0 or less falls back to 320 x 240.
  const u32 w = info.width > 0 ? (u32)info.width : 320u, h = info.height > 0 ? (u32)info.height : 240u;
  // The shift by 7 divides by the width of 128 and must change if SAVESTATE_THUMB_W does. At 320 x
  // 240 the last column reads x = 127 * 320 / 128 = 317 and the last row y = 95 * 240 / 96 = 237,
  // so a sample stays inside the picture.
  for (u32 r = 0; r < (u32)SAVESTATE_THUMB_H; ++r)
    for (u32 c = 0; c < (u32)SAVESTATE_THUMB_W; ++c)
      pixels[r * SAVESTATE_THUMB_W + c] =
          info.disabled ? disabled_pixel
                        : gpu_display_pixel_argb(&info, (c * w) >> 7, (h * r) / SAVESTATE_THUMB_H) | OPAQUE_BLACK;
}

static void capture(u8 *out) {
  // Static to keep 48 KiB off the stack.
  static u32 pixels[THUMB_PIXELS];
  savestate_sample_display(pixels, OPAQUE_BLACK);
  // Written byte by byte in little-endian order, so the file is the same on any host.
  for (u32 i = 0; i < THUMB_PIXELS; ++i) psx_le_put32(out + 4 * i, pixels[i]);
}

extern "C" int savestate_capture_thumb(unsigned slot) {
  char path[SAVESTATE_PATH_BYTES];
  if (!savestate_thumb_path(slot, path, sizeof path)) return 0;
  psx_le_put32(s_file, SAVESTATE_THUMB_MAGIC);
  psx_le_put32(s_file + 4, SAVESTATE_THUMB_W);
  psx_le_put32(s_file + 8, SAVESTATE_THUMB_H);
  capture(s_file + 12);
  return plat_write_file_atomic(path, s_file, sizeof s_file, nullptr, 0) == 0;
}

// There is no scaling: any other size is refused. A file that ends early returns 0 but may already
// have overwritten part of pixels.
extern "C" int savestate_read_thumb(unsigned slot, u32 *pixels, int width, int height) {
  char path[SAVESTATE_PATH_BYTES];
  if (!pixels || width != SAVESTATE_THUMB_W || height != SAVESTATE_THUMB_H ||
      !savestate_thumb_path(slot, path, sizeof path))
    return 0;
  FILE *f = plat_fopen_regular_file(path, nullptr);
  if (!f) return 0;
  u8 head[12];
  const bool good = fread(head, 1, sizeof head, f) == sizeof head && psx_le_get32(head) == SAVESTATE_THUMB_MAGIC &&
                    psx_le_get32(head + 4) == SAVESTATE_THUMB_W && psx_le_get32(head + 8) == SAVESTATE_THUMB_H;
  const bool whole = good && fread(pixels, 4, THUMB_PIXELS, f) == THUMB_PIXELS;
  fclose(f);
  // Turns the file's little-endian bytes into host values in place; each pixel is read in full
  // before it is overwritten.
  if (whole)
    for (u32 i = 0; i < THUMB_PIXELS; ++i) pixels[i] = psx_le_get32((const u8 *)&pixels[i]);
  return whole;
}
