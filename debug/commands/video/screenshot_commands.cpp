/*
 * Turns GPU output into files for debug requests. A handler that writes a file settles the output
 * name first, then collects pixels from the live display, the renderer or a display ring entry,
 * hands the bytes over to be stored, and sends one reply. Helpers that check a request send the
 * failure themselves, so their caller just returns when they refuse. Nothing is kept here between
 * requests. Where gr_sync_cpu is called, it comes before the pixels are read.
 */
#include "debug/commands/video/screenshot_commands.h"

#include "debug/args/args.h"
#include "debug/helpers/output_path/output_path.h"
#include "debug/helpers/png_writer/png_writer.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/recording/display_ring.h"
#include "debug/server/server.h"
#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"
#include "gpu/renderer.h"
#include "gpu/ws/gpu_ws_config.h"
#include "platform/atomic_file/atomic_file.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

// Counted in pixels, not bytes: a u32 buffer of this size takes 16 MiB.
constexpr u32 kWideCapacity = 4194304;
// 524288 words of 16 bits, so a raw dump is 1048576 bytes.
constexpr int kVramWords = 1024 * 512;

// The output file for a request: its name (default when absent) and the
// path to write; false (and the reply sent) when the name is refused.
struct Output {
  // The name goes back to the client in the reply; the path is what gets opened.
  char name[512];
  char path[4096];
};

// The fallback is copied in first and stays when the request has no "path". On false the failure
// has already gone out, so a caller must not reply again.
bool output_for(u32 id, const char *request, const char *fallback, Output *out) {
  snprintf(out->name, sizeof out->name, "%s", fallback);
  json_get_str(request, "path", out->name, sizeof out->name);
  if (debug_output_path(out->name, out->path, sizeof out->path)) return true;
  send_fail(id, kDebugOutputPathError);
  return false;
}

// A required path: "missing path" when absent.
bool required_output(u32 id, const char *request, Output *out) {
  // Two bytes are enough because just the presence of the key is tested; output_for reads the
  // value again into the full-size buffer.
  char probe[2];
  if (!json_get_str(request, "path", probe, sizeof probe)) {
    send_fail(id, "missing path");
    return false;
  }
  return output_for(id, request, "", out);
}

// Encodes in memory and replaces the file whole, so a failure leaves any
// older file as it was. Returns the failure message or null.
const char *write_png(const char *path, const std::vector<u8> &rgb, u32 w, u32 h) {
  char *data = nullptr;
  size_t size = 0;
  FILE *mem = open_memstream(&data, &size);
  if (!mem) return "alloc failed";
  const int encoded = png_write_rgb(mem, rgb.data(), w, h);
  // With open_memstream, data and size are dependable only after a flush or close, so the stream
  // is closed before the buffer is used, even when encoding failed.
  const bool closed = fclose(mem) == 0;
  const char *err = nullptr;
  if (!encoded || !closed)
    err = "png encode failed";
  else if (plat_write_diag_file(path, data, size) != 0)
    err = "cannot open file";
  // The stream's buffer belongs to the caller and is released on the success and failure paths
  // alike.
  free(data);
  return err;
}

// Converts the first n pixels and drops the top byte: 0xFF102030 becomes 10 20 30. The vector may
// be longer than n, as in handle_wide_full, but never shorter.
std::vector<u8> rgb_of_argb(const std::vector<u32> &px, size_t n) {
  std::vector<u8> rgb(n * 3);
  for (size_t i = 0; i < n; ++i) {
    rgb[3 * i] = (u8)(px[i] >> 16);
    rgb[3 * i + 1] = (u8)(px[i] >> 8);
    rgb[3 * i + 2] = (u8)px[i];
  }
  return rgb;
}

// Rows are packed without padding, so with w = 320 the pixel x = 2, y = 1 starts at byte (320 + 2)
// * 3 = 966. The size is passed apart from d because the caller may have capped it.
std::vector<u8> rgb_of_displayed(const GpuDisplayInfo &d, u32 w, u32 h) {
  std::vector<u8> rgb((size_t)w * h * 3);
  for (u32 y = 0; y < h; ++y)
    for (u32 x = 0; x < w; ++x) {
      u8 *p = &rgb[((size_t)y * w + x) * 3];
      gpu_display_pixel_rgb(&d, x, y, &p[0], &p[1], &p[2]);
    }
  return rgb;
}

// Has to hold before a size is cast to unsigned or used for an allocation, since it rules out zero
// and negative dimensions.
bool display_shown(const GpuDisplayInfo &d) { return !d.disabled && d.width > 0 && d.height > 0; }

void send_picture(u32 id, const Output &out, u32 w, u32 h) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"path\":\"%s\",\"width\":%u,\"height\":%u}\n", (int)id,
                        reply_escaped(out.name).c_str(), w, h);
}

// The ring entry of the request's frame, or null with the failure sent.
const DisplayRingEntry *ring_frame(u32 id, const char *request, int *frame) {
  *frame = debug_arg_int(request, "frame", INT_MIN);
  // An absent frame arrives as INT_MIN, so it takes the same branch as a negative one.
  if (*frame < 0) {
    send_fail(id, "missing frame");
    return nullptr;
  }
  const DisplayRingEntry *e = display_ring_entry((u64)*frame);
  if (!e) {
    send_fail(id, "display ring not started");
    return nullptr;
  }
  // A non-null entry may be unfilled or hold another frame, so both are checked before a handler
  // may use it. The returned pointer refers to the ring's entry, not to a copy.
  if (!e->valid || e->frame != (u32)*frame) {
    send_fail(id, "frame not in display ring");
    return nullptr;
  }
  return e;
}

} // namespace

// The widened picture is taken only when the backend supports it and there is extra width now;
// otherwise the plain one is. The default file name follows that choice: psx_wide.png or
// psx_screenshot.png.
void handle_screenshot(u32 id, const char *request) {
  if (gr_wide_supported() && ws_nw_extra() > 0) return handle_wide_shot(id, request);
  handle_screenshot_file(id, request);
}

void handle_screenshot_file(u32 id, const char *request) {
  Output out;
  if (!output_for(id, request, "psx_screenshot.png", &out)) return;
  GpuDisplayInfo d{};
  gpu_get_display_info(&d);
  if (!display_shown(d)) return send_fail(id, "display disabled");
  if (!d.depth24) gr_sync_cpu();
  // Caps the picture at 640x512; a larger display loses its right and bottom parts.
  const u32 w = (u32)std::min(d.width, 640), h = (u32)std::min(d.height, 512);
  try {
    if (const char *err = write_png(out.path, rgb_of_displayed(d, w, h), w, h)) return send_fail(id, err);
  } catch (const std::bad_alloc &) {
    return send_fail(id, "alloc failed");
  }
  send_picture(id, out, w, h);
}

void handle_screenshot_hires(u32 id, const char *request) {
  Output out;
  if (!output_for(id, request, "psx_screenshot_hires.png", &out)) return;
  GpuDisplayInfo d{};
  gpu_get_display_info(&d);
  if (!display_shown(d)) return send_fail(id, "display disabled");
  if (d.depth24) return send_fail(id, "24bpp scanout (unsupported)");
  // A floor of 1 keeps the buffer at least as large as the unscaled picture, which the fallback
  // below depends on.
  int scale = std::max(1, gr_scale());
  const int w = std::min(d.width, 640), h = std::min(d.height, 512);
  try {
    std::vector<u32> px((size_t)scale * w * scale * h);
    // If the scaled render fails, the same buffer is reused for a 1x render. Setting scale to 1
    // keeps the file and the reply in step: 320x240 at scale 4 gives 1280x960, after the fallback
    // 320x240 with "scale":1.
    if (!gr_render_display_hires(px.data(), scale * w, d.display_x, d.display_y, w, h)) {
      scale = 1;
      if (!gr_render_display(px.data(), w, d.display_x, d.display_y, w, h)) return send_fail(id, "no display surface");
    }
    const u32 W = (u32)(scale * w), H = (u32)(scale * h);
    if (const char *err = write_png(out.path, rgb_of_argb(px, (size_t)W * H), W, H)) return send_fail(id, err);
    debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"path\":\"%s\",\"width\":%u,\"height\":%u,\"scale\":%d}\n", (int)id,
                          reply_escaped(out.name).c_str(), W, H, scale);
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

void handle_display_ring_get(u32 id, const char *request) {
  Output out;
  if (!required_output(id, request, &out)) return;
  int frame = 0;
  const DisplayRingEntry *e = ring_frame(id, request, &frame);
  if (!e) return;
  if (e->depth24) return send_fail(id, "frame is 24bpp scanout (unsupported)");
  // Held to the ring's maximum dimensions, as w * h bounds the reads from the entry's display
  // array, which is taken as packed rows.
  const u32 w = std::min<u32>(e->width, DISPLAY_RING_MAX_W), h = std::min<u32>(e->height, DISPLAY_RING_MAX_H);
  try {
    std::vector<u8> rgb((size_t)w * h * 3);
    for (size_t i = 0; i < (size_t)w * h; ++i) {
      const u16 p = e->display[i];
      // Red sits in the low five bits, then green, then blue; bit 15 is masked away. 0x7C1F gives
      // F8 00 F8. The low three bits stay zero, so full intensity is 248, not 255.
      rgb[3 * i] = (u8)((p << 3) & 0xF8);
      rgb[3 * i + 1] = (u8)((p >> 2) & 0xF8);
      rgb[3 * i + 2] = (u8)((p >> 7) & 0xF8);
    }
    if (const char *err = write_png(out.path, rgb, w, h)) return send_fail(id, err);
  } catch (const std::bad_alloc &) {
    return send_fail(id, "alloc failed");
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"frame\":%d,\"path\":\"%s\",\"width\":%u,\"height\":%u}\n", (int)id,
                        frame, reply_escaped(out.name).c_str(), w, h);
}

// Writes the entry's VRAM copy as raw words instead of a PNG. There is no colour conversion, so
// 24bpp frames are accepted here, unlike in handle_display_ring_get.
void handle_display_ring_aux(u32 id, const char *request) {
  Output out;
  if (!required_output(id, request, &out)) return;
  int frame = 0;
  const DisplayRingEntry *e = ring_frame(id, request, &frame);
  if (!e) return;
  try {
    std::vector<u8> bytes((size_t)kVramWords * 2);
    for (int i = 0; i < kVramWords; ++i) {
      // Low byte first whatever the host's byte order, so the file layout is fixed.
      bytes[2 * (size_t)i] = (u8)e->vram[i];
      bytes[2 * (size_t)i + 1] = (u8)(e->vram[i] >> 8);
    }
    if (plat_write_diag_file(out.path, bytes.data(), bytes.size()) != 0)
      return send_fail(id, "cannot open file");
  } catch (const std::bad_alloc &) {
    return send_fail(id, "alloc failed");
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"frame\":%d,\"path\":\"%s\",\"vram_words\":%u}\n", (int)id, frame,
                        reply_escaped(out.name).c_str(), (u32)kVramWords);
}

void handle_display_ring_stats(u32 id, const char *) {
  int valid = 0;
  u32 oldest = 0, newest = 0;
  for (u32 slot = 0; slot < DISPLAY_RING_SIZE; ++slot) {
    const DisplayRingEntry *e = display_ring_entry(slot);
    // A ring that has not started is no error here: the reply is still ok, with zero entries and
    // both frame numbers 0.
    if (!e) break;
    if (!e->valid) continue;
    // The first valid entry sets both ends; taking the minimum against the initial 0 would leave
    // oldest stuck at 0.
    oldest = valid ? std::min(oldest, e->frame) : e->frame;
    newest = valid ? std::max(newest, e->frame) : e->frame;
    ++valid;
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"capacity\":%d,\"valid\":%d,\"oldest_frame\":%u,\"newest_frame\":%u}\n",
                        (int)id, (int)DISPLAY_RING_SIZE, valid, oldest, newest);
}

void handle_dump_buffer(u32 id, const char *request) {
  Output out;
  if (!output_for(id, request, "psx_buffer.png", &out)) return;
  const int y = debug_arg_int(request, "y", 0);
  gr_sync_cpu();
  // A hand-made display area replaces the GPU's current one, so the 512x240 window at row y is
  // read whether or not it is being shown.
  const GpuDisplayInfo d = {0, y, 512, 240, 0, 0};
  try {
    if (const char *err = write_png(out.path, rgb_of_displayed(d, 512, 240), 512, 240)) return send_fail(id, err);
  } catch (const std::bad_alloc &) {
    return send_fail(id, "alloc failed");
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"path\":\"%s\",\"y\":%d}\n", (int)id, reply_escaped(out.name).c_str(),
                        y);
}

void handle_wide_full(u32 id, const char *request) {
  Output out;
  if (!output_for(id, request, "psx_wide_full.png", &out)) return;
  gr_sync_cpu();
  try {
    // The surface size is known only after the dump, so the buffer is allocated at full capacity
    // up front.
    std::vector<u32> px(kWideCapacity);
    int w = 0, h = 0;
    // The size is verified before w * h pixels are converted, with the product taken in 64 bits so
    // that it cannot overflow int.
    if (gr_wide_dump_full(px.data(), (int)kWideCapacity, &w, &h, debug_arg_int(request, "base_x", 0)) <= 0 || w <= 0 ||
        h <= 0 || (u64)w * (u64)h > kWideCapacity)
      return send_fail(id, "no wide surface (SW backend? native-wide engaged?)");
    if (const char *err = write_png(out.path, rgb_of_argb(px, (size_t)w * h), (u32)w, (u32)h)) return send_fail(id, err);
    send_picture(id, out, (u32)w, (u32)h);
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

void handle_wide_shot(u32 id, const char *request) {
  Output out;
  if (!output_for(id, request, "psx_wide.png", &out)) return;
  gr_sync_cpu();
  // Repeats the conditions of handle_screenshot because this handler can also be called directly,
  // and then a specific reason is reported.
  if (!gr_wide_supported()) return send_fail(id, "active backend has no wide compositor");
  const int extra = ws_nw_extra();
  if (extra <= 0) return send_fail(id, "native-wide not engaged (extra=0; need a wide game frame)");
  GpuDisplayInfo d{};
  gpu_get_display_info(&d);
  if (!display_shown(d)) return send_fail(id, "display disabled");
  const int scale = std::max(1, gr_scale());
  // The extra columns are in display pixels and scale with the rest: width 320, extra 100, height
  // 240 at scale 2 gives 840x480.
  const int W = scale * (d.width + extra), H = scale * d.height;
  try {
    std::vector<u32> px((size_t)W * H);
    if (gr_render_wide_display(px.data(), W * 4, d.display_x, d.display_y, d.height) <= 0)
      return send_fail(id, "no wide surface for displayed buffer");
    if (const char *err = write_png(out.path, rgb_of_argb(px, (size_t)W * H), (u32)W, (u32)H)) return send_fail(id, err);
    send_picture(id, out, (u32)W, (u32)H);
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}
