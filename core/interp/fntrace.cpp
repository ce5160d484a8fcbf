// The per-dispatch hook: feeds the mod runtime and text translation, keeps
// the small dispatch rings, detects the start of the game and keeps the
// optional function-entry trace.
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "core/interp/fntrace_turn.h"

#include "core/bus/bus.h"
#include "core/bus/code_integrity.h"
#include "core/cpu/cpu.h"
#include "core/dispatch/dispatch.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "platform/env/env.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "core/hooks/text_xlate/text_xlate.h"

#include <cstdlib>

DispTailRecord g_disp_tail[DISP_TAIL_SIZE];
u64 g_disp_tail_seq = 0;
SpdomRecord g_spdom_ring[SPDOM_RING_SIZE];
u64 g_spdom_seq = 0;
FntraceRecord *g_fntrace_ring = nullptr;
u64 g_fntrace_seq = 0;
s32 g_insn_log_frozen = 0;
u32 g_insn_freeze_addr = 0, g_insn_freeze_nth = 0, g_insn_freeze_count = 0;

static u32 s_game_entry_phys = 0;
static void (*s_game_start_listener)(void) = nullptr;
static PsxEnvCache s_env_all = PSX_ENV_CACHE_INIT;
// PSX_FNTRACE_ALL, read at the first dispatch (1 until then, so that the
// first dispatch asks).
static int s_trace_all_env = 1;

u32 g_spdom_prev_sp = 0;

extern "C" void fntrace_set_game_range(u32 entry_pc) {
  s_game_entry_phys = entry_pc & 0x1FFFFFFFu;
  fntrace_set_game_started(0);
  g_fntrace_awaited_entry = s_game_entry_phys;
  fntrace_parties_changed();
}

extern "C" void fntrace_set_game_start_listener(void (*listener)(void)) { s_game_start_listener = listener; }

extern "C" void fntrace_mark_game_started(CPUState *cpu) {
  fntrace_set_game_started(1);
  g_fntrace_awaited_entry = 0;
  fntrace_parties_changed();
  dirty_ram_clear_image_baseline();
  memory_clear_low_boot_scratch();
  if (s_game_start_listener) s_game_start_listener();
  boot_state_trigger_capture(cpu);
}

// In place before main: a dispatch that reaches the awaited entry marks the
// start from the first one on.
static const struct GameStartMarkInstall {
  GameStartMarkInstall() { fntrace_set_game_start_mark(fntrace_mark_game_started); }
} s_game_start_mark_install;

static u32 current_tcb(void) {
  const u32 p = psx_read_word(0x80000108u);
  return p ? psx_read_word(p) : 0;
}

static int trace_all(void) {
  if (!s_env_all.read) {
    const char *v = psx_env_value("PSX_FNTRACE_ALL");
    s_env_all.read = 1;
    s_env_all.value = v && v[0] != '0';
    s_trace_all_env = (int)s_env_all.value;
    fntrace_parties_changed();
  }
  return s_env_all.value || fntrace_arm_all();
}

static int armed(u32 pc) {
  const u32 n = fntrace_arm_count();
  for (u32 i = 0; i < n; ++i)
    if (fntrace_arm_get(i) == pc) return 1;
  return 0;
}

extern "C" u64 parity_host_frame(void) { return psx_host_frame_count(); }
extern "C" u64 parity_host_cycle(void) { return psx_cycle_count; }
extern "C" u32 parity_rw_cb(CPUState *cpu, u32 addr) { return cpu->read_word(addr); }

static void trace_entry(CPUState *cpu, u32 pc) {
  if (!g_fntrace_ring) {
    g_fntrace_ring = (FntraceRecord *)calloc(FNTRACE_RING_SIZE, sizeof(FntraceRecord));
    if (!g_fntrace_ring) return;
  }
  const u32 *r = cpu->gpr;
  g_fntrace_ring[g_fntrace_seq++ % FNTRACE_RING_SIZE] = {
      (u32)psx_host_frame_count(), pc, r[31], r[4], r[5], r[6], r[7], r[19], r[29]};
}

// The rare parts of a dispatch's record stay out of its frame.
extern "C" void fntrace_note_stack_domain(u32 pc, u32 ra, u32 sp) {
  if (g_spdom_prev_sp)
    g_spdom_ring[g_spdom_seq % SPDOM_RING_SIZE] = {g_spdom_seq, psx_cycle_count, g_spdom_prev_sp, sp, pc, ra,
                                                   current_tcb(), (u32)psx_host_frame_count()};
  if (g_spdom_prev_sp) ++g_spdom_seq;
  g_spdom_prev_sp = sp;
}

// Outside the game text one compare: the text test is a range check, the
// questions after it are calls.
static inline void maybe_start_game(CPUState *cpu, u32 pc) {
  if ((pc & 0x1FFFFFFFu) == s_game_entry_phys ||
      (psx_game_address_in_text(pc) && dirty_ram_text_image_registered() && psx_game_text_native_ok(pc)))
    fntrace_mark_game_started(cpu);
}

__attribute__((noinline)) static void maybe_trace(CPUState *cpu, u32 pc) {
  if (trace_all() || armed(pc)) trace_entry(cpu, pc);
}

extern "C" void fntrace_parties_changed(void) {
  const u32 others = (g_mod_runtime_dispatch != nullptr) | (g_text_xlate_dispatch != nullptr) |
                     (g_parity_trace_armed != 0) | s_trace_all_env | (g_fntrace_arm_any != 0);
  g_fntrace_parties =
      (others ? FNTRACE_PARTY_OTHERS : 0u) | (g_fntrace_awaited_entry != 0 ? FNTRACE_PARTY_AWAITED_START : 0u);
}

// A record with any of its optional parties on, each in its turn.
__attribute__((noinline)) static void record_every_party(CPUState *cpu, u32 pc) {
  const u32 sp = cpu->gpr[29], ra = cpu->gpr[31];
  (void)fntrace_parties();
  if (g_mod_runtime_dispatch) g_mod_runtime_dispatch(pc);
  fntrace_record_rings(pc, ra, sp);
  text_xlate_on_dispatch(cpu, pc);
  if (g_parity_trace_armed) parity_trace_record(0, pc, ra, sp, pc, parity_rw_cb, cpu);
  if (g_fntrace_awaited_entry != 0) maybe_start_game(cpu, pc);
  const s32 was_frozen = g_insn_log_frozen;
  if ((pc & 0x1FFFFFFFu) < 0x40u) g_insn_log_frozen = 1;
  if (!was_frozen && (s_trace_all_env || g_fntrace_arm_any)) maybe_trace(cpu, pc);
}

// The record while the awaited start is the only party.
static inline void record_awaiting_start(CPUState *cpu, u32 pc) {
  fntrace_record_rings(pc, cpu->gpr[31], cpu->gpr[29]);
  maybe_start_game(cpu, pc);
  if ((pc & 0x1FFFFFFFu) < 0x40u) g_insn_log_frozen = 1;
}

__attribute__((noinline)) static void record_awaiting_start_out(CPUState *cpu, u32 pc) {
  record_awaiting_start(cpu, pc);
}

// A stack switch, the entry point and game text make calls; any other
// address (the boot's whole run) is the ring's store and the freeze test,
// which save no register.
extern "C" void fntrace_record_with_parties(CPUState *cpu, u32 pc) {
  if (__builtin_expect(g_fntrace_parties != FNTRACE_PARTY_AWAITED_START, 0)) return record_every_party(cpu, pc);
  if (__builtin_expect(((cpu->gpr[29] ^ g_spdom_prev_sp) > 0xFFFFu) | fntrace_may_start_at(pc), 0))
    return record_awaiting_start_out(cpu, pc);
  record_awaiting_start(cpu, pc);
}

extern "C" void insn_freeze_note(u32 pc) {
  if (!g_insn_freeze_addr || (pc & 0x1FFFFFFFu) != g_insn_freeze_addr) return;
  if (++g_insn_freeze_count == g_insn_freeze_nth) g_insn_log_frozen = 1;
}

extern "C" void fntrace_clear(void) { g_fntrace_seq = 0; }
