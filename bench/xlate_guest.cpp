// The benchmark's guest routines, written with the kit exactly as the
// translator writes game and BIOS code.
#include "bench/xlate_bench.h"

#include "translated/kit/xl_kit.h"

void xl_file_xlate_bench(XlSink &s);

// v0 = mix of a0 .. 1.
XL_GAME_FN(8013A000, 1, (8013A004, 5), (8013A018, 2))
XL_BLOCK(8013A000)
  ADDU(8013A000, v0, zero, zero);
XL_BLOCK(8013A004)
  ADDU(8013A004, v0, v0, a0);
  SLL(8013A008, t1, v0, 1);
  ADDIU(8013A00C, a0, a0, -1);
  BNE(8013A010, a0, zero, 8013A004, XOR(8013A014, v0, v0, t1));
XL_BLOCK(8013A018)
  JR(8013A018, ra, NOP(8013A01C));
XL_END

// v0 = mix of a1 words from a0 (the words of mem_loop_words).
XL_GAME_FN(8013A040, 1, (8013A044, 7), (8013A060, 2))
XL_BLOCK(8013A040)
  ADDU(8013A040, v0, zero, zero);
XL_BLOCK(8013A044)
  LW(8013A044, t0, 0, a0);
  ADDIU(8013A048, a0, a0, 4);
  ADDIU(8013A04C, a1, a1, -1);
  ADDU(8013A050, v0, v0, t0);
  SLL(8013A054, t1, v0, 1);
  BNE(8013A058, a1, zero, 8013A044, XOR(8013A05C, v0, v0, t1));
XL_BLOCK(8013A060)
  JR(8013A060, ra, NOP(8013A064));
XL_END

// a0 calls of the callee, then back to the caller's ra kept in s0.
XL_GAME_FN(8013A080, 1, (8013A084, 2), (8013A08C, 2), (8013A094, 2))
XL_BLOCK(8013A080)
  ADDU(8013A080, s0, ra, zero);
XL_BLOCK(8013A084)
  JAL(8013A084, 8013A0C0, ADDIU(8013A088, a0, a0, -1));
XL_BLOCK(8013A08C)
  BNE(8013A08C, a0, zero, 8013A084, NOP(8013A090));
XL_BLOCK(8013A094)
  JR(8013A094, s0, NOP(8013A098));
XL_END

XL_GAME_FN(8013A0C0, 2)
XL_BLOCK(8013A0C0)
  JR(8013A0C0, ra, ADDIU(8013A0C4, v0, v0, 1));
XL_END

// The caller and callee again, as ROM code.
XL_BIOS_FN(1FC7F000, 1, (BFC7F004, 2), (BFC7F00C, 2), (BFC7F014, 2))
XL_BLOCK(BFC7F000)
  ADDU(BFC7F000, s0, ra, zero);
XL_BLOCK(BFC7F004)
  JAL(BFC7F004, BFC7F040, ADDIU(BFC7F008, a0, a0, -1));
XL_BLOCK(BFC7F00C)
  BNE(BFC7F00C, a0, zero, BFC7F004, NOP(BFC7F010));
XL_BLOCK(BFC7F014)
  JR(BFC7F014, s0, NOP(BFC7F018));
XL_END

XL_BIOS_FN(1FC7F040, 2)
XL_BLOCK(BFC7F040)
  JR(BFC7F040, ra, ADDIU(BFC7F044, v0, v0, 1));
XL_END

XL_FILE_END(xlate_bench)

namespace xlate_bench {

void add_rows(XlSink &s) { xl_file_xlate_bench(s); }

std::vector<u32> mem_loop_words() {
  return {0x00001021u, 0x8C880000u, 0x24840004u, 0x24A5FFFFu, 0x00481021u,
          0x00024840u, 0x14A0FFFAu, 0x00491026u, 0x03E00008u, 0x00000000u};
}

} // namespace xlate_bench
