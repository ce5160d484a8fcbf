// The skip of a pure wait's passes at the top of its head block.
#include "translated/kit/xl_frame.h"

#include "core/bus/bus.h"
#include "core/bus/ram_store/ram_store.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles_synced.h"
#include "core/interp/interp.h"
#include "core/interp/wait_skip/wait_skip.h"
#include "core/irq/irq.h"
#include "core/irq/irq_held.h"

#include <algorithm>
#include <cstring>

// The machine as the last pass of a translated wait began, and its counter
// word then. The count it follows besides the clock is the quiet interrupt
// checks a pass makes.
static PsxWaitPass s_pass;
static u32 s_word;
// The counted checks as the last pass began, and how many the pass before
// it made (0: not measured).
static u64 s_checks;
static u64 s_checks_len;

static u64 checks_made(void) { return (u64)-(s64)g_irq_quiet_left; }

// The passes that leave the counter short of its exit value.
static u64 counter_room(u32 c, const XlWait *w) {
  const u32 to_exit = w->step > 0 ? w->exit - c : c - w->exit; // passes until the one that leaves
  return (to_exit ? (u64)to_exit : 1ull << 32) - 1;
}

// The counter's word, when it is a plain RAM word: its address.
static bool counter_word(const CPUState *cpu, const XlWait *w, u32 *addr, u32 *value) {
  const u32 a = cpu->gpr[w->base] + (u32)w->off;
  if ((a & 0x1F800000u) || a >= 0xC0000000u || (a & 3u) || cpu->write_word != psx_write_word) return false;
  std::memcpy(value, memory_get_ram_ptr() + (a & PSX_RAM_MASK), 4);
  *addr = a;
  return true;
}

// A time-out wait's start or limit: a register, or a plain RAM word.
static bool timeout_operand(const CPUState *cpu, u32 where, u32 *value) {
  if (where < 32) {
    *value = cpu->gpr[where];
    return true;
  }
  if ((where & 0x1F800000u) || where >= 0xC0000000u || (where & 3u)) return false;
  std::memcpy(value, memory_get_ram_ptr() + (where & PSX_RAM_MASK), 4);
  return true;
}

// The time-out as its check measures it on counter `timer`: the count
// taken into the register (a count below the start has restarted once, at
// the target or at 0x10000), and whether the time since the start has
// reached the limit, in units of 8 clocks.
namespace {
struct Timeout {
  u32 start, limit, target, mode;
  u32 count(u16 c) const { return c < start ? c + (target ? target : 0x10000u) : c; }
  bool out(u16 c) const { return ((count(c) - start) >> ((mode & 0x200u) ? 0 : 3)) >= limit; }
};
} // namespace

// Of the passes that fit, those whose count reads find the time-out still
// running, with the count register as the last of them leaves it: the last
// pass read the count `len` cycles before the first of them does.
static u32 timeout_fit(CPUState *cpu, const XlWait *w, u32 fit, u64 len) {
  const unsigned i = w->timer - 1;
  Timeout t{};
  u16 target = 0;
  if (!timeout_operand(cpu, w->start, &t.start) || !timeout_operand(cpu, w->limit, &t.limit)) return 0;
  timers_get_debug(i, nullptr, &target, &t.mode, nullptr);
  t.target = target;
  const u16 last = timers_last_count(i);
  if (cpu->gpr[w->reg] != t.count(last) || t.out(last)) return 0;
  const u64 read = timers_last_count_cycle(i), synced = psx_devices_synced_cycle();
  u16 count = last;
  const auto running = [&](u32 n, u16 *c) {
    return read + n * len >= synced && timers_count_ahead(i, read + n * len - synced, c) && !t.out(*c);
  };
  // Later reads find larger counts: the passes that still run are a prefix.
  u32 lo = 0, hi = fit;
  while (lo < hi) {
    const u32 mid = lo + (hi - lo + 1) / 2;
    u16 c = 0;
    if (running(mid, &c))
      lo = mid, count = c;
    else
      hi = mid - 1;
  }
  if (lo) {
    cpu->gpr[w->reg] = t.count(count);
    timers_note_count_reads(i, lo, read + lo * len, count);
  }
  return lo;
}

// Passes whose checks the cool-down after a delivery holds back (each only
// counts itself), made as many by this pass as by the one before: those
// that end before the cool-down does and before the check that polls.
static u32 held_fit(const CPUState *cpu, u64 now, const PsxWaitLast &last, u64 checks_len, u64 max) {
  u64 until = 0, room = 0;
  if (last.aux_len || !checks_len || checks_len != s_checks_len || !psx_wait_skip_may_unchecked() ||
      !psx_irq_checks_held(cpu, &until, &room))
    return 0;
  PsxWaitLast held = last;
  if (until < held.until) held.until = until;
  return psx_wait_skip_fit(now, &held, 0, 0, std::min(max, room / checks_len));
}

// The pass of a wait, of a time-out wait where Timed: one instance each,
// so that the others' passes ask nothing of a time-out.
template <bool Timed> static u32 wait_pass(CPUState *cpu, const XlWait *w) {
  u64 now = psx_get_cycle_count();
  const u32 key[3] = {w->blk, 0, 0};
  PsxWaitLast last;
  u32 passes = 0, addr = 0, word = 0;
  const bool counted = w->base != 0, readable = !counted || counter_word(cpu, w, &addr, &word);
  const bool repeats =
      Timed ? psx_wait_pass_repeats_counting(&s_pass, key, cpu, w->reg, w->timer - 1, now, checks_made(), &last)
            : psx_wait_pass_repeats(&s_pass, key, cpu, w->reg, w->step, now, checks_made(), &last);
  // A wait's pass that reads a root counter takes its count into registers:
  // after a tick the pass that saw it stands for the passes like the next.
  if (!Timed && !repeats && !last.len) psx_wait_pass_saw_count_move(&s_pass, key, cpu, now, checks_made(), &last);
  const u64 checks_len = psx_irq_checks_counted() - s_checks;
  bool held = false;
  if (repeats && readable &&
      (!counted || (word == s_word + (u32)w->step && (!w->reg || word == cpu->gpr[w->reg]))) &&
      !g_psx_precise_slice) {
    const u64 max = counted ? counter_room(word, w) : w->reg && !Timed ? counter_room(cpu->gpr[w->reg], w) : ~0ull;
    if (psx_wait_skip_may(cpu))
      passes = psx_wait_skip_fit(now, &last, (u32)last.aux_len, 0, max);
    else
      held = (passes = held_fit(cpu, now, last, checks_len, max)) != 0;
  }
  if constexpr (Timed) {
    if (passes) passes = timeout_fit(cpu, w, passes, last.len);
  }
  if (passes && counted) {
    // The store of the last pass skipped, through the plain store's checks;
    // the others wrote the same word before it. The charge counts it.
    const u32 c = word + (u32)((s64)passes * w->step);
    const u64 stores = g_guest_store_count;
    if (psx_ram_store_plain(addr, c, 4)) {
      g_guest_store_count = stores;
      if (w->reg) cpu->gpr[w->reg] = c;
      word = c;
    } else {
      passes = 0;
    }
  }
  // A counter without a word: the register alone, as the passes leave it.
  if (passes && !counted && w->reg && !Timed) cpu->gpr[w->reg] += (u32)((s64)passes * w->step);
  if (passes) {
    psx_wait_skip_charge(passes, &last, held ? 0u : (u32)last.aux_len);
    now += (u64)passes * last.len;
    if (held) psx_irq_held_checks_made(passes * checks_len, g_irq_last_check.cycle + (u64)passes * last.len);
  }
  psx_wait_pass_mark(&s_pass, key, cpu, now, checks_made(), &last);
  s_word = word;
  s_checks = psx_irq_checks_counted();
  s_checks_len = last.len ? checks_len : 0;
  return passes;
}

extern "C" u32 xl_wait_pass(CPUState *cpu, const XlWait *w) {
  return w->timer ? wait_pass<true>(cpu, w) : wait_pass<false>(cpu, w);
}
