// The native-call ring, the hot table and the dispatch probe.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"
#include "overlay/dispatch/json_out.h"

#include "core/hooks/host_frames/host_frames.h"

namespace {

// `seq` is the position plus one, so 0 marks a slot that has not been used since the reset.
struct RingEntry {
  u32 addr, crc, frame;
  u64 seq;
  s32 returned;
};

// One slot per hash value, without chaining; see hot_note for what a clash does.
struct HotSlot {
  u32 addr;
  u64 count;
};

struct Probe {
  u32 addr;
  u64 hits;
  u32 found;
  s32 candidate, ranges, matched, outcome, in_range;
};

// Must stay a power of two, as positions are turned into slots by masking with kRing - 1.
constexpr u64 kRing = 16384;
RingEntry s_nring[kRing];
u64 s_nring_pos;
HotSlot s_native_hot[256];
// The -2 means no lookup of the address has been seen yet; -1 stands for a result not yet known.
// Address 0 switches the probe off.
Probe s_probe = {0, 0, 0, -2, -1, -1, -1, 0};

bool probing(u32 a) { return s_probe.addr && s_probe.addr == a; }

} // namespace

void diag_reset(void) {
  for (RingEntry &e : s_nring) e = RingEntry{};
  s_nring_pos = 0;
  for (HotSlot &h : s_native_hot) h = HotSlot{};
  s_probe = {0, 0, 0, -2, -1, -1, -1, 0};
}

// Returns the position as a handle for nring_returned. Position 16385 goes into slot 1 with seq
// 16386.
u64 nring_append(u32 addr, u32 crc) {
  const u64 pos = s_nring_pos++;
  s_nring[pos & (kRing - 1)] = {addr, crc, (u32)psx_host_frame_count(), pos + 1, 0};
  return pos;
}

void nring_returned(u64 position) {
  RingEntry &e = s_nring[position & (kRing - 1)];
  // Nested calls may have gone round the ring meanwhile: positions 5 and 16389 share slot 5. The
  // seq test keeps a late return from marking the newer call.
  if (e.seq == position + 1) e.returned = 1;
}

void hot_note(u32 entry) {
  // Entries 0x400 apart share a slot: 0x10004 and 0x10404 both give 177. The newcomer evicts the
  // old entry and starts at 1, so the counts are estimates.
  HotSlot &h = s_native_hot[((entry >> 2) * 0xB1u) & 0xFFu];
  if (h.addr != entry) h = {entry, 1};
  else ++h.count;
}

// Zeroes the counts while looking, so each call reports the busiest entry since the previous one.
// On a tie the lower slot wins. Without the performance switch the result is 0.
u64 overlay_loader_take_hot_native(u32 *address, u64 *count) {
  u32 best_addr = 0;
  u64 best = 0;
  if (g_ovl_perf_diag) {
    for (HotSlot &h : s_native_hot) {
      if (h.count > best) {
        best = h.count;
        best_addr = h.addr;
      }
      h.count = 0;
    }
  }
  if (address) *address = best_addr;
  if (count) *count = best;
  return best;
}

void overlay_loader_cps_probe_set(u32 address) { s_probe = {address & 0x1FFFFFFFu, 0, 0, -2, -1, -1, -1, 0}; }

void overlay_loader_cps_probe_get(u32 *address, u64 *hits, u32 *found, s32 *candidate, s32 *ranges, s32 *matched,
                                  s32 *outcome, s32 *in_range) {
  if (address) *address = s_probe.addr;
  if (hits) *hits = s_probe.hits;
  if (found) *found = s_probe.found;
  if (candidate) *candidate = s_probe.candidate;
  if (ranges) *ranges = s_probe.ranges;
  if (matched) *matched = s_probe.matched;
  if (outcome) *outcome = s_probe.outcome;
  if (in_range) *in_range = s_probe.in_range;
}

// Must run before probe_set_matched and probe_set_outcome for the same lookup, since it resets
// both fields. The walk over all candidates is paid for the probed address alone.
void probe_step6(u32 a, s32 c) {
  if (!probing(a)) return;
  ++s_probe.hits;
  s_probe.candidate = c;
  s32 n = 0;
  for (s32 i = 0; i < overlay_candidate_count(); ++i) {
    const OverlayCandidate *o = overlay_candidate_at(i);
    n += o->state != OVERLAY_CAND_BLACKLISTED && candidate_covers(o, a);
  }
  s_probe.in_range = n;
  const OverlayCandidate *o = overlay_candidate_at(c);
  s_probe.found = o ? o->entry : 0;
  s_probe.ranges = o ? o->range_count : -1;
  s_probe.matched = -1;
  // No candidate settles the outcome as 0; otherwise it stays -1 until probe_set_outcome.
  s_probe.outcome = o ? -1 : 0;
}

void probe_set_matched(u32 a, int matched) {
  if (probing(a)) s_probe.matched = matched;
}

void probe_set_outcome(u32 a, int outcome) {
  if (probing(a)) s_probe.outcome = outcome;
}

int overlay_loader_dump_native_ring(char *buf, int size) {
  JsonOut o = json_out(buf, size);
  json_put(&o, "{\"native_exec\":%d,\"calls_total\":%llu,\"would_run\":%llu,\"in_progress\":\"0x%08X\",\"recent\":[",
           g_ovl_native_exec, (unsigned long long)g_ovl_count.native_calls, (unsigned long long)g_ovl_count.would_run,
           inprogress_get());
  // Newest first. An entry takes about 100 characters at most, so stopping with 140 left keeps
  // room for one more and the closing brackets. A null buffer yields no entries at all.
  for (u64 k = 0; k < kRing && k < s_nring_pos && !json_nearly_full(&o, 140); ++k) {
    const RingEntry &e = s_nring[(s_nring_pos - 1 - k) & (kRing - 1)];
    if (e.seq == 0) break;
    json_put(&o, "%s{\"addr\":\"0x%08X\",\"crc\":\"0x%08X\",\"frame\":%u,\"seq\":%llu,\"returned\":%d}", k ? "," : "",
             e.addr, e.crc, e.frame, (unsigned long long)e.seq, e.returned);
  }
  json_put(&o, "]}");
  return o.len;
}
