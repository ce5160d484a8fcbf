// What happens around card interrupts: the hand-off ring, and the
// measures that keep a guest card driver from waiting for ever on an
// interrupt it missed (the unstick pulses, the torn-read pulse and the
// bounded hold of I_MASK bit 7).
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "core/diag/diag.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard_state.h"
#include "devices/sio/sio_state.h"
#include "platform/env/env.h"

// Guest words that tell whether the guest's card driver still waits.
#define VYL_WORD_A 0x800A6C10u // signed; negative: stop
#define VYL_WORD_B 0x800B4E30u // non-zero: keep pulsing
#define VYL_WORD_C 0x800B4E38u // non-zero: stop

#define VYL_PULSE_GAP 17640u
#define VYL_MAX_PULSES 128
#define CARD_SWITCH_DEFER 1128960u
#define IMASK_HOLD_BUDGET 32
#define PRESENT_HOLD_CYCLES 5644800u

static u8 s_card_handoff_armed;
static CardHandoffEntry s_card_handoff[SIO_CARD_HANDOFF_CAPACITY];
static u32 s_card_handoff_idx;
static u32 s_card_handoff_count;
static PsxEnvCache s_vyl_unstick_env = PSX_ENV_CACHE_INIT;
static u8 s_vyl_unstick_pending;
static u64 s_vyl_unstick_cool_cyc;
static s32 s_vyl_torn_pulses;
static s32 s_hold_left = -1;
static u64 s_card_ct_defer_until_cyc;
static u8 s_hold_armed;
static u32 s_hold_seq;
static u64 s_hold_progress_cyc;

typedef struct VylWords {
  s32 a;
  u32 b;
  u32 c;
} VylWords;

static VylWords read_words(void) {
  return VylWords{(s32)psx_read_word(VYL_WORD_A), psx_read_word(VYL_WORD_B), psx_read_word(VYL_WORD_C)};
}

// A not negative and C zero: the guest's driver is in a state the
// workaround may act on.
static int guest_waits(const VylWords &w) { return w.a >= 0 && w.c == 0; }

static int unstick_on(void) { return psx_env_on_unless_0(&s_vyl_unstick_env, "PSX_VYL_CARD_UNSTICK"); }

static void defer_switch_from_now(void) {
  u64 until = psx_get_cycle_count() + CARD_SWITCH_DEFER;
  if (until > s_card_ct_defer_until_cyc) s_card_ct_defer_until_cyc = until;
}

u32 card_handoff_push(u8 kind, u8 byte) {
  if (!s_card_handoff_armed) return s_card_handoff_idx;
  VylWords w = read_words();
  CardHandoffEntry &e = s_card_handoff[s_card_handoff_idx];
  e.kind = kind;
  e.byte = byte;
  e.imask = (u16)(g_i_mask & PSX_IRQ_LINES_MASK);
  e.store_pc = g_debug_last_store_pc;
  e.func = g_debug_current_func_addr;
  e.word_a = (u32)w.a;
  e.word_b = w.b;
  e.word_c = w.c;
  e.cycle = psx_get_cycle_count();
  s_card_handoff_idx = (s_card_handoff_idx + 1) % SIO_CARD_HANDOFF_CAPACITY;
  s_card_handoff_count++;
  return s_card_handoff_idx;
}

void card_handoff_on_data_write(u8 byte, u16 ctrl) {
  if (byte == 0x81 && (ctrl & SIO_CTRL_SELECT)) s_card_handoff_armed = 1;
  if (byte == 0x81 || byte == 0x52 || byte == 0x53 || byte == 0x57) card_handoff_push(4, byte);
}

void card_handoff_on_card_irq(void) {
  defer_switch_from_now();
  card_handoff_push(5, 0);
}

// Line 7 raised with the line unmasked and its old status cleared, so the
// guest sees a fresh edge.
static void pulse_line7(u8 kind, const VylWords &w) {
  g_i_mask |= 0x80u;
  g_i_stat &= ~0x80u;
  card_handoff_push(kind, (u8)w.a);
  psx_irq_raise(7, 0);
}

void card_handoff_on_txn_close(const SioCardTxn *rec) {
  if (rec->outcome != SIO_TXN_ABORTED || rec->byte_count != 3 || rec->tx[0] != 0x81 || rec->tx[1] != 0x52) return;
  // A read torn off after its third byte.
  s_card_handoff_armed = 1;
  s_vyl_torn_pulses = 0;
  card_handoff_push(1, 0x52);
  defer_switch_from_now();
  VylWords w = read_words();
  if (unstick_on() && guest_waits(w)) pulse_line7(9, w);
}

void vyl_card_unstick_arm(void) {
  if (unstick_on()) s_vyl_unstick_pending |= 1;
}

void vyl_card_unstick_maybe(void) {
  if (!unstick_on() || !(s_vyl_unstick_pending & 1) || txn_is_open()) return;
  u64 now = psx_get_cycle_count();
  if (now < s_vyl_unstick_cool_cyc) return;
  VylWords w = read_words();
  if (!guest_waits(w)) {
    s_vyl_unstick_pending = 0;
    s_vyl_torn_pulses = 0;
    return;
  }
  if (w.b == 0) {
    s_vyl_unstick_pending = 0;
    return;
  }
  s_vyl_unstick_cool_cyc = now + VYL_PULSE_GAP;
  pulse_line7(6, w);
  if (s_vyl_torn_pulses++ >= VYL_MAX_PULSES - 1) s_vyl_unstick_pending = 0;
}

void sio_vyl_card_unstick_pump(void) {
  if (s_vyl_unstick_pending != 1) return;
  ++g_mmio_read_effects; // a port read may pulse the line
  vyl_card_unstick_maybe();
}

void sio_card_handoff_on_imask(u32 old_mask, u32 new_mask) {
  if (!s_card_handoff_armed) return;
  if (!(old_mask & 0x80u) && (new_mask & 0x80u)) card_handoff_push(2, 0);
  if ((old_mask & 0x80u) && !(new_mask & 0x80u)) {
    card_handoff_push(3, 0);
    vyl_card_unstick_maybe();
  }
}

int sio_card_should_hold_imask_bit7(void) {
  VylWords w = read_words();
  if (unstick_on() && (s_card_handoff_armed || s_vyl_unstick_pending) && guest_waits(w)) {
    if (s_hold_left == -1) s_hold_left = IMASK_HOLD_BUDGET;
    if (s_hold_left == 0) return 0;
    s_hold_left--;
    card_handoff_push(10, (u8)w.a);
    return 1;
  }
  s_hold_left = -1;
  return 0;
}

int sio_hold_present_for_card(void) {
  if (!sio_card_protocol_active()) {
    s_hold_armed = 0;
    return 0;
  }
  u32 seq = sio_get_seq();
  u64 now = psx_get_cycle_count();
  if (s_hold_armed && seq == s_hold_seq) return now - s_hold_progress_cyc < PRESENT_HOLD_CYCLES;
  s_hold_seq = seq;
  s_hold_progress_cyc = now;
  s_hold_armed = 1;
  return 1;
}

int sio_should_defer_thread_switch(void) {
  return txn_is_open() || sio_card_protocol_active() || psx_get_cycle_count() < s_card_ct_defer_until_cyc;
}

const CardHandoffEntry *sio_get_card_handoff(u32 *idx, u32 *count) {
  if (idx) *idx = s_card_handoff_idx;
  if (count) *count = s_card_handoff_count;
  return s_card_handoff;
}

u32 sio_card_handoff_cap(void) { return SIO_CARD_HANDOFF_CAPACITY; }

int sio_card_handoff_armed(void) { return s_card_handoff_armed; }
