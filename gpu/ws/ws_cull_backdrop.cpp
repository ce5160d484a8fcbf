// Backdrop X widening and the backdrop observation ring.
#include "gpu/ws/ws.h"
#include "gpu/ws/ws_cull_backdrop.h"

#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_state.h"
#include "gpu/ws/ws_cull.h"

#include <cstdarg>
#include <cstdio>

extern "C" {

// Widens backdrop positions and edge values for the wide picture and records the replaced values
// in a ring. Positions are scaled about the viewport centre, whereas edges move by g_ws_bd_margin
// and only while psx_ws_backdrop_preload holds. The interpreter announces its own edge calls
// through g_ws_bd_from_interp, which suppresses the ring note otherwise made here.
int g_ws_bd_from_interp = 0;
int g_ws_bd_margin = 0;
u32 g_ws_backdrop_lo = 0, g_ws_backdrop_hi = 0;

typedef struct WsBdEntry {
  u32 f, pc, base, dl;
  s32 k, wc, o, fin, ext, cam, cnt;
} WsBdEntry;

static WsBdEntry s_ring[WS_BD_RING];
static u32 s_seq = 0;

// c + (x - c) * num / den, halves rounded away from the centre.
static s32 scale_about(s32 x, s32 c, s32 num, s32 den) {
  // The product is taken in 64 bits so that it cannot overflow. X 0 about centre 160 at 426 / 320
  // gives -213 from the centre, so -53.
  const s64 d = (s64)(x - c) * num;
  return (s32)(c + (d + (d < 0 ? -(den / 2) : den / 2)) / den);
}

s32 psx_ws_backdrop_x(s32 x) {
  // Only the low halfword counts, sign-extended: 0xFFF0 becomes -16.
  x = (s16)x;
  const s32 b = gpu_ws_netplay_local_viewport_base_x(), w = ws_disp_w(), c = b + w / 2;
  if (ws_native_wide_active() && w > 0) return scale_about(x, c, w + 2 * ws_nw_configured_offset(), w);
  if (ws_squash_active() && ws_xden > 0) return scale_about(x, c, ws_xnum, ws_xden);
  return x;
}

int psx_ws_backdrop_preload(void) {
  return psx_ws_auto_backdrop_on() && g_ws.ws_mode == 2 && !gpu_ws_present_native_43();
}

void psx_ws_backdrop_ring_note(u32 pc, int kind, s32 column, s32 before, s32 after, s32 ext, s32 cam,
                               s32 cnt, u32 base, u32 dl) {
  // The sequence number never restarts at the ring's end, so its remainder picks the slot and the
  // oldest entry is overwritten.
  s_ring[s_seq % WS_BD_RING] = WsBdEntry{ws_now(), pc, base, dl, kind, column, (s16)before, (s16)after,
                                         ext, cam, cnt};
  ++s_seq;
}

s32 psx_ws_backdrop_value(s32 v, int right, s32 column) {
  if (!psx_ws_backdrop_preload()) return v;
  const int from_interp = g_ws_bd_from_interp;
  // The flag holds for one call; clearing it lets the next direct call be noted again.
  g_ws_bd_from_interp = 0;
  const int m = g_ws_bd_margin;
  // A margin of 2 turns a left edge of 5 into 3 and a right edge of 20 into 22; a negative margin
  // opens the row fully, from 0 to 0x7FFF.
  const s32 r = m < 0 ? (right ? 0x7FFF : 0) : (right ? v + m : v - m);
  // Negating as unsigned avoids signed overflow for the lowest column value.
  if (!from_interp) psx_ws_backdrop_ring_note(0, right ? 2 : 1, column < 0 ? (s32)(0u - (u32)column) : column, v, r, 0, 0, 0, 0, 0);
  return r;
}

// Appends within size, keeping the text terminated; the new length.
static int put(char *buf, int size, int len, const char *fmt, ...) {
  if (len >= size - 1) return len;
  va_list ap;
  va_start(ap, fmt);
  const int n = std::vsnprintf(buf + len, (size_t)(size - len), fmt, ap);
  va_end(ap);
  // vsnprintf reports the length it wanted, so a truncated result is clamped to the text really
  // stored.
  return n < 0 ? len : (len + n < size ? len + n : size - 1);
}

int psx_ws_backdrop_ring_json(char *buf, int size) {
  if (!buf || size <= 0) return 0;
  buf[0] = 0;
  const u32 n = s_seq < WS_BD_RING ? s_seq : WS_BD_RING;
  int len = put(buf, size, 0, "\"seq\":%u,\"n\":%u,\"ents\":[", s_seq, n);
  // An entry fits in 200 bytes, so stopping earlier keeps entries whole and leaves room for the
  // closing bracket.
  for (u32 i = 0; i < n && size - len >= 200; ++i) {
    const WsBdEntry &e = s_ring[(s_seq - n + i) % WS_BD_RING];
    len = put(buf, size, len,
              "%s{\"f\":%u,\"pc\":\"%08x\",\"k\":%d,\"wc\":%d,\"o\":%d,\"fin\":%d,\"ext\":%d,\"cam\":%d,"
              "\"cnt\":%d,\"base\":\"%08x\",\"dl\":\"%08x\"}",
              i ? "," : "", e.f, e.pc, e.k, e.wc, e.o, e.fin, e.ext, e.cam, e.cnt, e.base, e.dl);
  }
  return put(buf, size, len, "]");
}

} // extern "C"
