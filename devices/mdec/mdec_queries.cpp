// What the host and the debug server ask of the MDEC: movie activity and
// the decoder record.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "devices/mdec/mdec.h"
#include "devices/mdec/mdec_state.h"

// One vertical blank's worth of cycles per frame asked about, plus half.
#define MDEC_FRAME_CYCLES 338688u
// The extra half frame keeps the window open for n = 0; for n = 2 it is 2 * 338688 + 169344 =
// 846720 cycles.
#define MDEC_GRACE_CYCLES 169344u

extern "C" u32 mdec_get_decode_count(void) { return g_mdec_decode_count; }

extern "C" int mdec_recently_active(int n) {
  // MDEC_NEVER_DECODED lies just below the u64 maximum, so before any colour decode the second
  // test normally returns 0; it also keeps the unsigned subtraction below from wrapping.
  if (n < 0 || psx_cycle_count < mdec_last_color_decode_cycle) return 0;
  // Widening n first matters: a 32-bit product would wrap from n = 12682.
  return psx_cycle_count - mdec_last_color_decode_cycle <= (u64)n * MDEC_FRAME_CYCLES + MDEC_GRACE_CYCLES;
}

// All ones means there is no usable age, so callers must test for it before doing arithmetic on
// the result.
extern "C" u64 mdec_color_age_cycles(void) {
  if (mdec_last_color_decode_cycle == MDEC_NEVER_DECODED || psx_cycle_count < mdec_last_color_decode_cycle)
    return ~(u64)0;
  return psx_cycle_count - mdec_last_color_decode_cycle;
}

extern "C" void mdec_debug_get_state(MdecDebugState *r) {
  if (!r) return;
  // The values below are matched by position, so their order must follow the fields of
  // MdecDebugState.
  const MdecState &m = g_mdec;
  *r = MdecDebugState{m.command,
                      m.expected_halfwords,
                      m.input_count,
                      m.output_size,
                      m.output_pos,
                      m.output_depth,
                      m.output_signed,
                      m.output_bit15,
                      m.busy,
                      m.input_full,
                      m.enable_dma_in,
                      m.enable_dma_out,
                      m.last_status,
                      m.decode_macroblocks,
                      m.decode_blocks,
                      m.decode_stop_reason,
                      m.decode_input_pos,
                      m.decode_input_end,
                      m.dma_in_words,
                      m.dma_out_words,
                      m.dma_read_underflows};
}

extern "C" u64 mdec_debug_get_event_total(void) { return 0; }

// Leaves the caller's buffer untouched; the 0 agrees with the total above.
extern "C" u32 mdec_debug_copy_events(void *, u32) { return 0; }

extern "C" void mdec_debug_clear(void) {}
