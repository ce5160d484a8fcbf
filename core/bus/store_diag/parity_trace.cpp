// The parity trace: dispatches and thread yields of one watched guest thread,
// each with the current value and last writer of up to six watched words.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/hooks/dispatch_parties/dispatch_parties.h"
#include "core/hooks/host_frames/host_frames.h"

#include <string.h>

namespace {

// PARITY_RING_SIZE is 131072, a power of two, so masking a sequence number equals taking it modulo
// the size; any other kind of size would break every slot index here.
constexpr u32 kRingMask = PARITY_RING_SIZE - 1;
// Drops the top three address bits, so 0x80079D44 and 0x00079D44 compare as the same word.
constexpr u32 kPhysMask = 0x1FFFFFFFu;

struct WriteNote {
  u32 pc;
  u64 cycle;
  u32 frame;
  u32 tcb;
};

} // namespace

int g_parity_trace_armed = 0;
// Set by the trigger and cleared only by parity_trace_reset; arming again or configuring leaves it
// set, and nothing is recorded meanwhile.
static u8 s_frozen;
static u64 s_seq;
static ParityEntry s_ring[PARITY_RING_SIZE];
static u64 s_rseq;
static ParityEntry s_rring[PARITY_RING_SIZE];
static u32 s_watched_tcb;
static u32 s_trigger;
static u32 s_epc_off = 0x88;
static u32 s_state_off;
static int s_watch_count;
static u32 s_watch[PARITY_WATCH_SLOTS];
static WriteNote s_note[PARITY_WATCH_SLOTS];
// Thread block seen by the latest parity_trace_record call, watched or not; write notes take their
// thread from here, as they get no reader for guest memory.
static u32 s_last_current_tcb;

static u32 frame_now(void) { return (u32)psx_host_frame_count(); }

static void fill_notes(ParityEntry &e) {
  for (int i = 0; i < PARITY_WATCH_SLOTS; ++i) {
    e.wwpc[i] = s_note[i].pc;
    e.wwcy[i] = s_note[i].cycle;
    e.wwf[i] = s_note[i].frame;
    e.wwt[i] = s_note[i].tcb;
  }
}

// Does the watched word overlap the bytes [addr, addr + size)?
static bool overlaps(u32 watch, u32 addr, u32 size) {
  // With a watch on 0x80079D44, a byte at 0x79D47 overlaps (0x79D47 < 0x79D48), while one at
  // 0x79D48 does not. The 64-bit sums cannot wrap.
  const u64 w = watch & kPhysMask;
  const u64 a = addr & kPhysMask;
  return a < w + 4 && w < a + size;
}

extern "C" void parity_trace_config(u32 tcb, u32 trigger, u32 epc_off, u32 state_off, const u32 *watch,
                                    int count) {
  s_watched_tcb = tcb;
  s_trigger = trigger;
  s_epc_off = epc_off;
  s_state_off = state_off;
  s_watch_count = count < 0 ? 0 : (count > PARITY_WATCH_SLOTS ? PARITY_WATCH_SLOTS : count);
  // Zero marks an unused slot, so guest address 0 cannot be watched.
  for (int i = 0; i < PARITY_WATCH_SLOTS; ++i) s_watch[i] = (watch && i < s_watch_count) ? watch[i] : 0;
  memset(s_note, 0, sizeof s_note);
  // Only the read ring restarts; the dispatch ring and its numbering run on until a reset.
  s_rseq = 0;
}

extern "C" void parity_trace_arm(int on) {
  g_parity_trace_armed = on ? 1 : 0;
  psx_dispatch_parties_stale();
  // Must precede the hold below, which reads this mask when it picks the gate map. Only the parity
  // bit changes, so disarming while the card watch is armed keeps the gate held.
  g_psx_store_diag_armed = (g_psx_store_diag_armed & ~PSX_STORE_DIAG_PARITY) | (on ? PSX_STORE_DIAG_PARITY : 0);
  psx_store_gate_hold(PSX_STORE_GATE_DIAG, g_psx_store_diag_armed != 0);
}
extern "C" int parity_trace_is_armed(void) { return g_parity_trace_armed; }
extern "C" int parity_trace_is_frozen(void) { return s_frozen; }
extern "C" u64 parity_trace_total(void) { return s_seq; }
extern "C" u64 parity_trace_reads_total(void) { return s_rseq; }

extern "C" void parity_trace_reset(void) {
  memset(s_ring, 0, sizeof s_ring);
  memset(s_rring, 0, sizeof s_rring);
  s_seq = 0;
  s_rseq = 0;
  s_frozen = 0;
  memset(s_note, 0, sizeof s_note);
  s_last_current_tcb = 0;
}

extern "C" void parity_trace_record(u32 kind, u32 pc, u32 ra, u32 sp, u32 target, ParityReadWordFn read_word,
                                    CPUState *cpu) {
  if (!read_word || !g_parity_trace_armed || s_frozen) return;
  const u32 tcb_ptr = read_word(cpu, 0x108);
  const u32 cur_tcb = tcb_ptr ? read_word(cpu, tcb_ptr) : 0;
  // Stored before the thread filter, so that writes made by other threads are attributed too.
  s_last_current_tcb = cur_tcb;
  // A watched block of 0 lets every thread through, but epc and state then stay 0.
  if (s_watched_tcb && cur_tcb != s_watched_tcb) return;
  ParityEntry &e = s_ring[s_seq & kRingMask];
  memset(&e, 0, sizeof e);
  e.seq = s_seq;
  e.frame = frame_now();
  e.kind = kind;
  e.cycle = psx_get_cycle_count();
  e.cur_tcb = cur_tcb;
  e.pc = pc;
  e.ra = ra;
  e.sp = sp;
  e.target = target;
  if (s_watched_tcb) {
    e.epc = read_word(cpu, s_watched_tcb + s_epc_off);
    e.state = read_word(cpu, s_watched_tcb + s_state_off);
  }
  for (int i = 0; i < s_watch_count; ++i)
    if (s_watch[i]) e.w[i] = read_word(cpu, s_watch[i]);
  fill_notes(e);
  ++s_seq;
  // The triggering entry is already counted, so it stays as the newest one; its own kind is
  // replaced by 6. A trigger of 0 never freezes.
  if (s_trigger && target == s_trigger) {
    e.kind = 6;
    s_frozen = 1;
  }
}

extern "C" void parity_trace_note_write(u32 address, u32 size, u32 pc) {
  if (!g_parity_trace_armed || s_frozen) return;
  const u32 n = size ? size : 1;
  for (int i = 0; i < PARITY_WATCH_SLOTS; ++i) {
    if (!s_watch[i] || !overlaps(s_watch[i], address, n)) continue;
    // The loop goes on after a match, since one write may touch two watched words.
    s_note[i] = {pc, psx_get_cycle_count(), frame_now(), s_last_current_tcb};
  }
}

extern "C" void parity_trace_note_read(u32 address, u32 value, u32 pc) {
  if (!g_parity_trace_armed || s_frozen) return;
  for (int i = 0; i < PARITY_WATCH_SLOTS; ++i) {
    if (!s_watch[i] || !overlaps(s_watch[i], address, 4)) continue;
    ParityEntry &e = s_rring[s_rseq & kRingMask];
    memset(&e, 0, sizeof e);
    e.seq = s_rseq;
    e.frame = frame_now();
    e.cycle = psx_get_cycle_count();
    e.pc = pc;
    // Read entries reuse fields: epc holds the address read and target the value. The kind stays
    // 0, and only the first overlapping slot is filled.
    e.epc = address;
    e.target = value;
    e.w[i] = value;
    e.wwpc[i] = s_note[i].pc;
    e.wwcy[i] = s_note[i].cycle;
    e.wwf[i] = s_note[i].frame;
    e.wwt[i] = s_note[i].tcb;
    ++s_rseq;
    return;
  }
}

static u32 copy_newest(const ParityEntry *ring, u64 total, ParityEntry *out, u32 n) {
  if (!out || !n) return 0;
  const u64 held = total < (u64)PARITY_RING_SIZE ? total : (u64)PARITY_RING_SIZE;
  if (n > held) n = (u32)held;
  // With total 131075 and n 2, entries 131073 and 131074 come from slots 1 and 2.
  for (u32 i = 0; i < n; ++i) out[i] = ring[(total - n + i) & kRingMask];
  return n;
}

extern "C" u32 parity_trace_get(ParityEntry *out, u32 n) { return copy_newest(s_ring, s_seq, out, n); }
extern "C" u32 parity_trace_reads_get(ParityEntry *out, u32 n) { return copy_newest(s_rring, s_rseq, out, n); }

extern "C" const char *parity_kind_str(u32 kind) {
  static const char *const kNames[] = {"dispatch", "changethread", "rfe", "yield", "save", "restore", "trigger"};
  return kind < 7 ? kNames[kind] : "?";
}
