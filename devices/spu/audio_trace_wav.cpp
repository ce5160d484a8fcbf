// WAV dump of one audio trace tap. The name comes from the debug server, so
// only a bare file name is taken and the file lands in the working directory.
#include <stdlib.h>
#include <string.h>

#include "devices/spu/audio_trace.h"
#include "devices/spu/audio_trace_state.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/paths/paths.h"

// Turns the frames a tap still retains into a complete 16-bit stereo WAV file. The put helpers
// each append one little-endian field and return the advanced pointer, so write_header is a chain
// of them in file order. The dump settles the frame range first, then copies the ring behind the
// header in one heap buffer and writes that buffer with a single atomic call.
#define WAV_HEADER_BYTES 44u

static u8 *put_u32(u8 *p, u32 v) {
  for (int i = 0; i < 4; ++i)
    *p++ = (u8)(v >> (8 * i));
  return p;
}

static u8 *put_u16(u8 *p, u16 v) {
  p[0] = (u8)v;
  p[1] = (u8)(v >> 8);
  return p + 2;
}

static u8 *put_tag(u8 *p, const char *tag) {
  memcpy(p, tag, 4);
  return p + 4;
}

static void write_header(u8 *p, u32 rate, u32 frames) {
  p = put_tag(p, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. For 1,000
  // frames it is 4,036, the data size 4,000 and the file 4,044 bytes.
  p = put_u32(p, 36u + 4u * frames);
  p = put_tag(p, "WAVE");
  p = put_tag(p, "fmt ");
  p = put_u32(p, 16);
  p = put_u16(p, 1);
  p = put_u16(p, 2);
  p = put_u32(p, rate);
  p = put_u32(p, rate * 4u);
  p = put_u16(p, 4);
  p = put_u16(p, 16);
  p = put_tag(p, "data");
  put_u32(p, 4u * frames);
}

extern "C" s64 audio_trace_dump_wav(u32 tap, const char *name, s64 start, u64 count) {
  char path[4096];
  if (tap >= AUDIO_TRACE_TAPS || !plat_diag_path(name, path, sizeof path))
    return -1;
  const u64 total = audio_trace_tap_total(tap);
  if (total == 0)
    return -1;
  const u64 retained = total < AUDIO_TRACE_TAP_FRAMES ? total : AUDIO_TRACE_TAP_FRAMES;
  const u64 oldest = total - retained;
  u64 first = oldest;
  // A negative start, or one already overwritten in the ring, falls back to the oldest retained
  // frame.
  if (start >= 0 && (u64)start > oldest)
    first = (u64)start;
  if (first >= total)
    return -1;
  const u64 available = total - first;
  // A count of 0, or one beyond the newest frame, means everything from the first frame on.
  const u32 n = (u32)(count >= 1 && count <= available ? count : available);

  const size_t bytes = WAV_HEADER_BYTES + (size_t)n * 4u;
  u8 *buf = (u8 *)malloc(bytes);
  if (!buf)
    return -1;
  write_header(buf, audio_trace_tap_rate(tap), n);
  const s16 *ring = audio_trace_tap_ring(tap);
  const u32 slot = (u32)(first % AUDIO_TRACE_TAP_FRAMES);
  // The range may wrap in the ring, so it is copied as two runs; without a wrap the second is
  // empty.
  const u32 run1 = n < AUDIO_TRACE_TAP_FRAMES - slot ? n : AUDIO_TRACE_TAP_FRAMES - slot;
  // Host order is little-endian on every supported target, as the file wants.
  memcpy(buf + WAV_HEADER_BYTES, ring + 2 * (size_t)slot, (size_t)run1 * 4u);
  memcpy(buf + WAV_HEADER_BYTES + (size_t)run1 * 4u, ring, (size_t)(n - run1) * 4u);
  const int rc = plat_write_file_atomic(path, buf, bytes, nullptr, 0);
  free(buf);
  return rc == 0 ? (s64)n : -1;
}
