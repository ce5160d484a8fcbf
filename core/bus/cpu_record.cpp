#include "core/bus/cpu_record.h"

#include "core/bus/bus.h"
#include "core/gte/gte.h"
#include "core/cpu/cycles.h"
#include "core/cpu/le.h"

#include <cstring>

extern "C" void psx_cpu_reset(CPUState *cpu) {
  std::memset(cpu, 0, sizeof *cpu);
  cpu->pending_load_reg = PSX_LOAD_REG_NONE;
  psx_icache_reset();
  cpu->read_word = psx_read_word;
  cpu->write_word = psx_write_word;
  cpu->read_half = psx_read_half;
  cpu->write_half = psx_write_half;
  cpu->read_byte = psx_read_byte;
  cpu->write_byte = psx_write_byte;
  cpu->pc = 0xBFC00000u;
  cpu->cop0[12] = 0x00400000u;
  psx_cpu_store_accessors_changed(cpu);
  psx_store_gate_sr();
}

extern "C" void psx_cpu_store_accessors_changed(const CPUState *cpu) {
  psx_store_gate_hold(PSX_STORE_GATE_HOOKS, cpu->write_word != psx_write_word ||
                                                cpu->write_half != psx_write_half ||
                                                cpu->write_byte != psx_write_byte);
}

// The section is the first 131 words of the record, in field order.
static u32 *section_word(CPUState *cpu, unsigned i) {
  if (i < 32) return &cpu->gpr[i];
  if (i == 32) return &cpu->pc;
  if (i == 33) return &cpu->hi;
  if (i == 34) return &cpu->lo;
  i -= 35;
  if (i < 32) return &cpu->cop0[i];
  i -= 32;
  if (i < 32) return &cpu->gte_data[i];
  return &cpu->gte_ctrl[i - 32];
}

extern "C" void psx_cpu_section_save(const CPUState *cpu, u8 out[PSX_CPU_SECTION_BYTES]) {
  for (unsigned i = 0; i < PSX_CPU_SECTION_BYTES / 4; ++i)
    psx_le_put32(out + i * 4, *section_word(const_cast<CPUState *>(cpu), i));
}

extern "C" int psx_cpu_section_load(CPUState *cpu, const void *payload, size_t size) {
  if (!payload || size != PSX_CPU_SECTION_BYTES) return 0;
  const u8 *in = static_cast<const u8 *>(payload);
  for (unsigned i = 0; i < PSX_CPU_SECTION_BYTES / 4; ++i)
    *section_word(cpu, i) = psx_le_get32(in + i * 4);
  gte_canonicalize_cpu_state(cpu);
  psx_store_gate_sr();
  return 1;
}
