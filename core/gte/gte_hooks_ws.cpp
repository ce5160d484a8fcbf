// The widescreen step of every perspective projection.
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/gte_hooks_ws.h"

#include <numeric>

namespace Vantrelix::GTE {

constexpr int kDomeSites = 32;
constexpr int kProbeRecords = 48;
// The largest s32, so the first depth recorded becomes the minimum.
constexpr s32 kSzMinStart = 2147483647;

// A count of 0 marks a free slot, whatever the other fields hold.
struct DomeProbeRecord {
  u32 site, count, max_sz;
};

static s32 s_ws_xnum = 1, s_ws_xden = 1;
static int s_ws_suppress = 0;
static s32 s_ws_far_threshold = 900;
static s32 s_ws_sz_min = kSzMinStart, s_ws_sz_max = 0, s_ws_sz_n = 0, s_ws_sz_far = 0;
static int s_ws_dome_on = 0;
static s32 s_ws_dome_num = 1, s_ws_dome_den = 1;
static u32 s_ws_dome_call_sites[kDomeSites];
static int s_ws_dome_call_sites_n = 0;
static int s_dome_probe_on = 0;
static s32 s_dome_probe_thr = 4000;
static DomeProbeRecord s_dome_probe[kProbeRecords];
// Return address of the routine that issued the current command.
static u32 s_call_site = 0;

// The multiplication is done in 64 bits before the division, which truncates towards zero, so x
// and -x scale to mirrored values.
static s64 scale(s64 x, s32 num, s32 den) { return x * num / den; }

static void record_depth(u32 sz3) {
  const s32 z = (s32)sz3;
  if (z < s_ws_sz_min) s_ws_sz_min = z;
  if (z > s_ws_sz_max) s_ws_sz_max = z;
  ++s_ws_sz_n;
}

// A MIPS call returns past its delay slot, so the call instruction lies 8 bytes before the return
// address. The mask drops the segment bits: a return address of 0x80012348 is looked up as
// 0x00012340, the form in which the list is stored.
static bool is_dome_site(u32 site) {
  const u32 call = (site - 8u) & 0x1FFFFFFFu;
  for (int i = 0; i < s_ws_dome_call_sites_n; ++i)
    if (s_ws_dome_call_sites[i] == call) return true;
  return false;
}

static s64 dome_step(s64 x, u32 sz3, bool sandbox) {
  if (!s_ws_dome_on || s_ws_dome_num == s_ws_dome_den || g_gte_ws_link->present_native_43()) return x;
  if (!sandbox) record_depth(sz3);
  // The depth has already been recorded here, so the statistics also cover vertices too near to be
  // expanded.
  if ((s32)sz3 < s_ws_far_threshold) return x;
  if (!sandbox) ++s_ws_sz_far;
  return scale(x, s_ws_dome_num, s_ws_dome_den);
}

static void probe(u32 sz3) {
  if (!s_dome_probe_on || (s32)sz3 < s_dome_probe_thr) return;
  DomeProbeRecord *slot = nullptr;
  // A slot already owned by this site wins over a free one, so a site never takes two. Once all
  // slots belong to other sites, a new site goes unrecorded.
  for (DomeProbeRecord &r : s_dome_probe) {
    if (r.count && r.site == s_call_site) {
      slot = &r;
      break;
    }
    if (!r.count && !slot) slot = &r;
  }
  if (!slot) return;
  slot->site = s_call_site;
  ++slot->count;
  if (slot->max_sz < sz3) slot->max_sz = sz3;
}

// Ordinary geometry takes the X ratio; far geometry (or every vertex when
// not widening) may take the dome ratio instead.
static s64 widescreen_x(s64 x, u32 sz3, bool sandbox) {
  // A ratio of 1:1 or a picture presented as 4:3 leaves ordinary geometry unwidened.
  const bool widen = s_ws_xnum != s_ws_xden && !g_gte_ws_link->present_native_43();
  if (is_dome_site(s_call_site)) return dome_step(x, sz3, sandbox);
  if (s_ws_suppress && widen) {
    if (!sandbox) record_depth(sz3);
    if ((s32)sz3 < s_ws_far_threshold) return scale(x, s_ws_xnum, s_ws_xden);
    if (!sandbox) ++s_ws_sz_far;
    return dome_step(x, sz3, sandbox);
  }
  if (widen) return scale(x, s_ws_xnum, s_ws_xden);
  return dome_step(x, sz3, sandbox);
}

// Neither ratio widens and no probe counts: every vertex passes as it is,
// with nothing recorded, whatever the site, the gate or the presentation.
static bool passes_unchanged() {
  // Has to cover each way widescreen_x and probe can change or record something. An effect added
  // to either without a condition here would be skipped by the early return in gte_ws_project_x.
  return s_ws_xnum == s_ws_xden && (!s_ws_dome_on || s_ws_dome_num == s_ws_dome_den) && !s_dome_probe_on;
}

static int never_native_43(void) { return 0; }
static void uncounted(u32) {}
static int nclip_off(void) { return 0; }

static const GteWsLink s_inert_link = {never_native_43, uncounted, nclip_off};

} // namespace Vantrelix::GTE

using namespace Vantrelix::GTE;

const GteWsLink *g_gte_ws_link = &s_inert_link;

extern "C" void gte_ws_link_install(const GteWsLink *link) { g_gte_ws_link = link ? link : &s_inert_link; }

extern "C" void gte_ws_note_project(u32 vertices) { g_gte_ws_link->note_project(vertices); }

extern "C" void gte_ws_set_call_site(u32 return_address) { s_call_site = return_address; }

extern "C" int gte_ws_passes_unchanged(void) { return passes_unchanged(); }

extern "C" s64 gte_ws_project_x(s64 x, u32 sz3) {
  if (passes_unchanged()) return x;
  // A replay gets the same x as a normal run; only the statistics and the probe stand still.
  const bool sandbox = gte_replay_side_effects_active() != 0;
  const s64 out = widescreen_x(x, sz3, sandbox);
  if (!sandbox) probe(sz3);
  return out;
}

extern "C" void gte_set_display_aspect(s32 num, s32 den) {
  if (num <= 0 || den <= 0) {
    s_ws_xnum = s_ws_xden = 1;
    return;
  }
  // The factor is 4:3 divided by the display aspect. For 16:9, n is 36 and d is 48, which reduce
  // by 12 to 3/4, so an x of 400 becomes 300. For 4:3 both are 12, giving 1/1, which
  // passes_unchanged recognises.
  const s64 n = 4 * (s64)den, d = 3 * (s64)num;
  const s64 g = std::gcd(n, d);
  s_ws_xnum = (s32)(n / g);
  s_ws_xden = (s32)(d / g);
}

extern "C" int gte_ws_set_suppress(int on) { return s_ws_suppress = on ? 1 : 0; }

extern "C" void gte_ws_set_far_threshold(s32 threshold) { s_ws_far_threshold = threshold; }

extern "C" int gte_ws_get_far_threshold(void) { return s_ws_far_threshold; }

extern "C" void gte_ws_get_sz_stats(s32 *min, s32 *max, s32 *n, s32 *far) {
  // With nothing recorded the minimum still holds its start value, so 0 is reported instead.
  if (min) *min = s_ws_sz_n ? s_ws_sz_min : 0;
  if (max) *max = s_ws_sz_max;
  if (n) *n = s_ws_sz_n;
  if (far) *far = s_ws_sz_far;
  s_ws_sz_min = kSzMinStart;
  s_ws_sz_max = s_ws_sz_n = s_ws_sz_far = 0;
}

extern "C" int gte_ws_set_dome_expand(int on, s32 num, s32 den) {
  s_ws_dome_on = on != 0;
  // Only aspects wider than 4:3 expand. For 16:9 the ratio is 48/36, left unreduced, and an x of
  // 300 becomes 400. 4:3 itself compares 12 with 12 and falls to 1:1, which dome_step treats as
  // off even while the flag is set.
  if (num > 0 && den > 0 && 3 * (s64)num > 4 * (s64)den) {
    s_ws_dome_num = 3 * num;
    s_ws_dome_den = 4 * den;
  } else {
    s_ws_dome_num = s_ws_dome_den = 1;
  }
  return s_ws_dome_num;
}

extern "C" void gte_ws_configure_dome_sites(const u32 *addrs, int count) {
  if (count < 0 || !addrs) count = 0;
  // Addresses beyond the list's capacity are dropped, and the rest are masked just as is_dome_site
  // masks its lookup, so mirrored addresses match.
  if (count > kDomeSites) count = kDomeSites;
  for (int i = 0; i < count; ++i) s_ws_dome_call_sites[i] = addrs[i] & 0x1FFFFFFFu;
  s_ws_dome_call_sites_n = count;
}

extern "C" void gte_dome_probe(int on, s32 threshold) {
  s_dome_probe_on = on != 0;
  // A threshold that is not positive keeps the former one. Records are cleared on switching on but
  // not on switching off, so they can still be dumped afterwards.
  if (threshold > 0) s_dome_probe_thr = threshold;
  if (s_dome_probe_on)
    for (DomeProbeRecord &r : s_dome_probe) r = {};
}

extern "C" int gte_dome_probe_dump(u32 *sites, u32 *counts, u32 *maxes, int capacity) {
  int n = 0;
  // Fills the outputs from index 0 without gaps and stops at capacity. Each array may be null, and
  // the records stay as they are.
  for (const DomeProbeRecord &r : s_dome_probe) {
    if (n >= capacity) break;
    if (!r.count) continue;
    if (sites) sites[n] = r.site;
    if (counts) counts[n] = r.count;
    if (maxes) maxes[n] = r.max_sz;
    ++n;
  }
  return n;
}
