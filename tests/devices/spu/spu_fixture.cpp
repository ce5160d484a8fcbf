/*
 * Puts the SPU into a known state and drives it through its registers, sound RAM and renderer.
 * SetUp restarts the trace and the SPU and clears the interrupt status before each test. Tests
 * then usually place blocks, key on a voice and render, since sound advances only inside render.
 */
#include "tests/devices/spu/spu_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace spu_test {

void SpuTest::SetUp() {
  audio_trace_init();
  spu_init();
  g_i_stat = 0;
}

void SpuTest::put_block(u32 addr, u8 header, u8 flags, const std::vector<int> &nibbles) {
  u8 *ram = spu_get_ram_ptr();
  ram[addr] = header;
  ram[addr + 1] = flags;
  for (int i = 0; i < 28; ++i) {
    const u8 n = (u8)((i < (int)nibbles.size() ? nibbles[i] : 0) & 0xF);
    u8 &b = ram[addr + 2 + i / 2];
    // Even samples take the low nibble and odd ones the high: {1, 2} gives the byte 0x21.
    b = (i & 1) ? (u8)((b & 0x0F) | (n << 4)) : (u8)((b & 0xF0) | n);
  }
}

void SpuTest::key_on(int v, u32 addr, u16 pitch, u16 adsr_lo, u16 adsr_hi, u16 vol) {
  // Key-on comes last because it takes the start address from the register. addr must be a
  // multiple of 16, as the register counts 8-byte units and key-on drops bit 0.
  write(voice_reg(v, 0), vol);
  write(voice_reg(v, 2), vol);
  write(voice_reg(v, 4), pitch);
  write(voice_reg(v, 6), addr / 8);
  write(voice_reg(v, 8), adsr_lo);
  write(voice_reg(v, 10), adsr_hi);
  if (v < 16)
    write(kKonLo, 1u << v);
  else
    write(kKonHi, 1u << (v - 16));
}

std::vector<s16> SpuTest::render(u32 frames) {
  std::vector<s16> out(2 * (size_t)frames);
  spu_render(out.data(), frames);
  return out;
}

// Looks at the newest 64 events, so an older IRQ goes uncounted.
u64 SpuTest::irq_events() {
  std::vector<spu_event> ev(64);
  const u32 n = spu_event_get(ev.data(), (u32)ev.size());
  u64 c = 0;
  for (u32 i = 0; i < n; ++i)
    c += ev[i].kind == SPU_EV_IRQ;
  return c;
}

u32 SpuTest::istat_irq9() { return (g_i_stat >> 9) & 1u; }

} // namespace spu_test
