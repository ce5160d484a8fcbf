// The GTE register file: transfers on CPUState, canonical form, and the
// working set built from and written back to it.
#include "core/gte/gte.h"
#include "core/gte/gte_arith.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/gte_state_words.h"

namespace Vantrelix::GTE {

u32 gte_pack_ir(s32 ir1, s32 ir2, s32 ir3) { return gte_ir_packed(ir1, ir2, ir3); }

s32 gte_count_leading(s32 lzcs) { return gte_leading_bits(lzcs); }

void gte_state_load(GTEState *s, const CPUState *cpu) { state_load_words(s, cpu); }
void gte_state_store(const GTEState *s, CPUState *cpu) { state_store_words(s, cpu); }

} // namespace Vantrelix::GTE

using namespace Vantrelix::GTE;

extern "C" u32 gte_read_data(const CPUState *cpu, u32 n) {
  if (n > 31) return 0;
  const u32 *d = cpu->gte_data;
  switch (n) {
  case kOTZ: case kSZ0: case kSZ0 + 1: case kSZ0 + 2: case kSZ0 + 3:
    return zext16(d[n]);
  case kVZ0: case kVZ1: case kVZ2: case kIR0: case kIR1: case kIR2: case kIR3:
    return gte_sext16(d[n]);
  case kSXYP:
    return d[kSXY2];
  case kIRGB: case kORGB:
    return packed_ir(d);
  case kLZCR:
    return (u32)gte_leading_bits((s32)d[kLZCS]);
  default: // RES1 (23) among them: it returns the word written
    return d[n];
  }
}

// Out of line and called last, so the other writes need no frame of their
// own.
extern "C" [[gnu::noinline]] void gte_canonical_sxy_written(u32 n, u32 value) {
  if (!gte_replay_side_effects_active()) gte_precision_sxy_written(n, value);
}

extern "C" u32 gte_read_canonical_data(const CPUState *cpu, u32 n) { return gte_canonical_read_data(cpu, n); }

extern "C" void gte_write_data(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  canonicalize_backing(cpu);
  gte_canonical_put_data(cpu, n, value);
}

extern "C" void gte_write_canonical_data(CPUState *cpu, u32 n, u32 value) { gte_canonical_write_data(cpu, n, value); }

extern "C" u32 gte_read_ctrl(const CPUState *cpu, u32 n) { return gte_canonical_read_ctrl(cpu, n); }

extern "C" void gte_write_ctrl(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  canonicalize_backing(cpu);
  gte_canonical_put_ctrl(cpu, n, value);
}

extern "C" void gte_write_canonical_ctrl(CPUState *cpu, u32 n, u32 value) { gte_canonical_write_ctrl(cpu, n, value); }

extern "C" void gte_canonicalize_cpu_state(CPUState *cpu) {
  canonicalize_backing(cpu);
  gte_precision_timeline_invalidate();
}
