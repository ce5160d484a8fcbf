// The aspect cone: a camera-cone visibility test widened to the wide screen,
// with hysteresis per object and a guard against filling the object queues.
#include "core/bus/bus.h"
#include "gpu/ws/gpu_ws_setters.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_state.h"
#include "gpu/ws/ws_cull.h"
#include "gpu/ws/ws_cull_interp.h"

#include <cmath>
#include <cstring>

extern "C" {

// Decides whether an object that the game's own test rejected is still shown because the wide
// picture reveals it; a result of 0 means visible and 1 rejected. psx_ws_aspect_cone_site matches
// the instruction and reads object and position from the guest registers, then
// psx_ws_aspect_cone_result tests the cone at up to three margins. A small hashed table remembers
// the last decision per site and object, which gives objects already visible some extra room.
// Loading a configuration resets the table, the counters and the queue marks.
#define WS_CONE_VIS 512
#define WS_CONE_PROBES 8
#define WS_CONE_STALE 120u

// Callers receive the counters by index in this order, and their arrays hold eight, so C_COUNT has
// to stay 8.
enum { C_CALLS, C_IDENTITY, C_VANILLA, C_VISIBLE, C_GUARD, C_HYST, C_OUTSIDE, C_QUEUE, C_COUNT };

typedef struct WsConeSite {
  u32 addr, insn, cos;
  u8 obj_reg, x_reg, z_reg, y_reg, queue_guard;
  u64 counters[C_COUNT];
} WsConeSite;

// The last decision for one object at one site; obj 0 marks an entry as free.
typedef struct WsConeVis {
  u32 site, obj, frame;
  u8 visible;
} WsConeVis;

static WsConeSite s_sites[WS_CULL_SITES];
static int s_nsites = 0;
static u32 s_forward_addr = 0, s_type_offset = 0;
static s32 s_hysteresis = 0, s_reserve = 0;
static u32 s_queue_addr[3], s_queue_cap[3], s_queue_mask[3];
static u16 s_queue_high[3];
static u64 s_counters[C_COUNT];
static WsConeVis s_vis[WS_CONE_VIS];
static int s_wide_latch = 0;

// A non-negative per-site register overrides the section's, and the mask keeps the index within
// the 32 guest registers.
static u8 reg_of(const s32 *per_site, int i, s32 section) {
  const s32 r = per_site && per_site[i] >= 0 ? per_site[i] : section;
  return (u8)(r & 31);
}

void gpu_ws_set_aspect_cone(const GpuWsAspectCone *c) {
  for (WsConeSite &s : s_sites) s = WsConeSite{};
  for (WsConeVis &v : s_vis) v = WsConeVis{};
  for (u64 &n : s_counters) n = 0;
  for (int q = 0; q < 3; ++q) s_queue_addr[q] = s_queue_cap[q] = s_queue_mask[q] = s_queue_high[q] = 0;
  s_wide_latch = 0;
  // The old sites leave the shared hook count before s_nsites is overwritten; otherwise each
  // reconfiguration would inflate it.
  g_ws_interp_hooks -= (u32)s_nsites;
  s_nsites = 0;
  if (!c) return;
  s_nsites = !c->addrs || c->count <= 0 ? 0 : (c->count > WS_CULL_SITES ? WS_CULL_SITES : c->count);
  g_ws_interp_hooks += (u32)s_nsites;
  for (int i = 0; i < s_nsites; ++i) {
    WsConeSite &s = s_sites[i];
    s.addr = c->addrs[i] & 0x1FFFFFFFu;
    s.insn = c->insns ? c->insns[i] : 0;
    s.cos = c->cos_thresholds ? c->cos_thresholds[i] : 0;
    s.obj_reg = reg_of(c->object_regs, i, c->object_reg);
    s.x_reg = reg_of(c->x_regs, i, c->x_reg);
    s.z_reg = reg_of(c->z_regs, i, c->z_reg);
    s.y_reg = reg_of(c->y_regs, i, c->y_reg);
    s.queue_guard = c->queue_guards ? c->queue_guards[i] != 0 : 1;
  }
  s_forward_addr = c->forward_addr;
  s_type_offset = c->object_type_offset;
  s_hysteresis = c->hysteresis_pixels;
  s_reserve = c->queue_reserve;
  for (int q = 0; q < 3; ++q) {
    s_queue_addr[q] = c->queue_count_addrs ? c->queue_count_addrs[q] : 0;
    s_queue_cap[q] = c->queue_capacities ? c->queue_capacities[q] : 0;
    s_queue_mask[q] = c->queue_type_masks ? c->queue_type_masks[q] : 0;
  }
}

int psx_ws_aspect_cone_contains(double x, double z, double y, double f0, double f1, double f2,
                                u32 cos_threshold, int m) {
  // The threshold is a cosine scaled by 1024; 0 would divide by zero below.
  if (cos_threshold < 1 || cos_threshold > 1023 || m < 0) return 0;
  const double h = std::hypot(f0, f1);
  if (h < 1.0) return 0;
  // Distance along the forward axis, whose components use 4096 as 1.0; at 0 or less the object is
  // not in front.
  const double t = (f0 * x + f1 * z + f2 * y) / 4096.0;
  if (t <= 0.0) return 0;
  const double c = cos_threshold / 1024.0;
  // The cone's radius at that distance, t times the tangent: a threshold of 512 is 60 degrees, so
  // t 1000 gives about 1732.
  const double r = t * std::sqrt((1.0 - c * c) / (c * c));
  // The vertical offset is held to the unwidened radius, since only the horizontal view grows.
  if (std::fabs(f2 * (f0 * x + f1 * z) - h * h * y) / (4096.0 * h) > r) return 0;
  // A margin of 53 allows 213 / 160 of the radius sideways, about 1.33 times.
  return std::fabs(f1 * x - f0 * z) / h <= r * (m + 160) / 160.0;
}

static int find_site(u32 pc) {
  const u32 a = pc & 0x1FFFFFFFu;
  for (int i = 0; i < s_nsites; ++i)
    if (s_sites[i].addr == a) return i;
  return -1;
}

static void count(WsConeSite *s, int which) {
  ++s_counters[which];
  ++s->counters[which];
}

static WsConeVis *vis_entry(u32 site, u32 obj) {
  const u32 now = ws_now();
  const u32 hash = ((obj >> 2) * 433u) ^ ((site >> 2) * 119u);
  WsConeVis *taken = nullptr, *oldest = nullptr;
  for (u32 p = 0; p < WS_CONE_PROBES; ++p) {
    // The mask wraps the probe only because the table size is a power of two.
    WsConeVis *e = &s_vis[(hash + p) & (WS_CONE_VIS - 1)];
    if (e->site == site && e->obj == obj) {
      e->frame = now;
      return e;
    }
    // The first free or stale entry is preferred; failing that, the longest unused of the eight is
    // evicted and its object loses its hysteresis.
    if (!taken && (e->obj == 0 || now - e->frame > WS_CONE_STALE)) taken = e;
    if (!oldest || now - e->frame > now - oldest->frame) oldest = e;
  }
  if (!taken) taken = oldest;
  *taken = WsConeVis{site, obj, now, 0};
  return taken;
}

// The object's queue is within the reserve of its capacity.
static int queue_full(u32 obj) {
  if (obj == 0) return 1;
  const u32 type = psx_guest_read_byte(obj + s_type_offset);
  // Types above 31 have no mask bit, and shifting by them would be undefined, so they count as not
  // full.
  if (type > 31) return 0;
  for (int q = 0; q < 3; ++q) {
    if (!(s_queue_mask[q] >> type & 1u)) continue;
    if (s_queue_cap[q] == 0 || s_queue_addr[q] == 0) return 0;
    // Capacity 100 with reserve 10 is full from 90 on; a reserve above the capacity gives limit 0,
    // which is always full.
    const u32 limit = (u32)s_reserve > s_queue_cap[q] ? 0 : s_queue_cap[q] - (u32)s_reserve;
    // The first queue whose mask includes the type decides; later ones are not consulted.
    return (psx_guest_read_half(s_queue_addr[q]) & 0xFFFFu) >= limit;
  }
  return 0;
}

int psx_ws_aspect_cone_result(u32 pc, int vanilla, u32 obj, s32 x, s32 z, s32 y) {
  const int i = find_site(pc);
  if (i < 0) return vanilla;
  WsConeSite *s = &s_sites[i];
  count(s, C_CALLS);
  const int m = psx_ws_x_margin();
  if (m <= 0) {
    count(s, C_IDENTITY);
    // On the first call without a margin the table is cleared once, so stale visibility cannot
    // feed the hysteresis when the picture widens again.
    if (s_wide_latch) {
      for (WsConeVis &v : s_vis) v = WsConeVis{};
      s_wide_latch = 0;
    }
    return vanilla;
  }
  s_wide_latch = 1;
  for (int q = 0; q < 3; ++q) {
    if (s_queue_addr[q] == 0) continue;
    const u16 live = (u16)psx_guest_read_half(s_queue_addr[q]);
    if (live > s_queue_high[q]) s_queue_high[q] = live;
  }
  // Fetched before the game's own verdict is considered, so that objects it shows are remembered
  // as visible and get hysteresis when they leave its cone.
  WsConeVis *v = vis_entry(s->addr, obj);
  if (vanilla == 0) {
    v->visible = 1;
    count(s, C_VANILLA);
    return 0;
  }
  const double f0 = (s16)psx_guest_read_half(s_forward_addr);
  const double f1 = (s16)psx_guest_read_half(s_forward_addr + 2);
  const double f2 = (s16)psx_guest_read_half(s_forward_addr + 4);
  const int guard = g_ws.ws_cull_guard_pixels;
  // With margin 53 and guard 8, objects inside margin 45 are accepted without asking the queues.
  if (psx_ws_aspect_cone_contains(x, z, y, f0, f1, f2, s->cos, m - guard > 0 ? m - guard : 0)) {
    v->visible = 1;
    count(s, C_VISIBLE);
    return 0;
  }
  const int wide = psx_ws_aspect_cone_contains(x, z, y, f0, f1, f2, s->cos, m);
  // Beyond the full margin only an object visible last time survives, up to the extra hysteresis
  // width; this stops flicker at the edge.
  if (!wide && !(v->visible && psx_ws_aspect_cone_contains(x, z, y, f0, f1, f2, s->cos, m + s_hysteresis))) {
    v->visible = 0;
    count(s, C_OUTSIDE);
    return 1;
  }
  // Only objects in the guard band or held by hysteresis get this far, so a crowded queue drops
  // those at the rim first.
  if (s->queue_guard && queue_full(obj)) {
    v->visible = 0;
    count(s, C_QUEUE);
    return 1;
  }
  v->visible = 1;
  count(s, wide ? C_GUARD : C_HYST);
  return 0;
}

int psx_ws_aspect_cone_site(const u32 *gpr, u32 pc, u32 insn, int vanilla, int *out) {
  const int i = find_site(pc);
  // An instruction word of 0 skips the comparison; any other must equal the configured one, so
  // replaced code at that address is ignored.
  if (i < 0 || !gpr || (insn != 0 && s_sites[i].insn != insn)) return 0;
  const WsConeSite *s = &s_sites[i];
  const int r = psx_ws_aspect_cone_result(pc, vanilla, gpr[s->obj_reg], (s16)gpr[s->x_reg], (s16)gpr[s->z_reg],
                                          (s16)gpr[s->y_reg]);
  if (out) *out = r;
  return 1;
}

int gpu_ws_get_aspect_cone_site_debug(u32 addr, u32 *out) {
  const int i = find_site(addr);
  if (i < 0 || !out) return 0;
  out[0] = s_sites[i].addr | 0x80000000u;
  // Eight 64-bit counters fill out[2] to out[17], so the buffer needs 18 words; out[1] is left
  // untouched. Copying bytes avoids needing 64-bit alignment.
  std::memcpy(out + 2, s_sites[i].counters, sizeof s_sites[i].counters);
  return 1;
}

void gpu_ws_get_aspect_cone_totals(u64 counters[8], u32 highwater[3]) {
  for (int i = 0; i < C_COUNT; ++i) counters[i] = s_counters[i];
  for (int q = 0; q < 3; ++q) highwater[q] = s_queue_high[q];
}

} // extern "C"
