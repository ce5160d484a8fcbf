// The benchmark's guest routines, written with the kit exactly as the
// translator writes game and BIOS code.
#include "bench/xlate_bench.h"
#include "generated/bios/bios_code.h"

// addu v0, zero, zero / loop: addu v0, v0, a0; sll t1, v0, 1;
// addiu a0, a0, -1; bne a0, zero, loop; xor v0, v0, t1 / jr ra; nop
#define RES_8013A000(X, F) X(F, 8013A004) X(F, 8013A018)
XL_GAME_FN(8013A000, 8, RES_8013A000) {
  XL_GAME_ENTER(8013A000, RES_8013A000);
  XL_BLOCK(8013A000, 1);
  STEP(B(v0)); GPR(v0) = 0;
  XL_BLOCK(8013A004, 5);
  {
    STEP(B(v0) | B(a0)); GPR(v0) += GPR(a0);
    STEP(B(t1) | B(v0)); GPR(t1) = GPR(v0) << 1;
    STEP(B(a0)); GPR(a0) -= 1;
    XL_LINE(8013A010);
    STEP(B(a0)); const bool take = GPR(a0) != 0;
    STEP(B(v0) | B(t1)); GPR(v0) ^= GPR(t1);
    if (take) XL_GOTO(8013A004);
    XL_GOTO(8013A018);
  }
  XL_BLOCK(8013A018, 2);
  {
    const u32 t = GPR(ra);
    STEP(B(ra));
    STEP(0);
    XL_LEAVE(t);
  }
}

// addu v0, zero, zero / loop: lw t0, 0(a0); addiu a0, a0, 4;
// addiu a1, a1, -1; addu v0, v0, t0; sll t1, v0, 1; bne a1, zero, loop;
// xor v0, v0, t1 / jr ra; nop
#define RES_8013A040(X, F) X(F, 8013A044) X(F, 8013A060)
XL_GAME_FN(8013A040, 10, RES_8013A040) {
  XL_GAME_ENTER(8013A040, RES_8013A040);
  XL_BLOCK(8013A040, 1);
  STEP(B(v0)); GPR(v0) = 0;
  XL_BLOCK(8013A044, 7);
  {
    GPR(t0) = xl_lw(cpu, GPR(a0), xl_t0, B(a0));
    STEP(B(a0)); GPR(a0) += 4;
    STEP(B(a1)); GPR(a1) -= 1;
    XL_LINE(8013A050);
    STEP(B(v0) | B(t0)); GPR(v0) += GPR(t0);
    STEP(B(t1) | B(v0)); GPR(t1) = GPR(v0) << 1;
    STEP(B(a1)); const bool take = GPR(a1) != 0;
    STEP(B(v0) | B(t1)); GPR(v0) ^= GPR(t1);
    if (take) XL_GOTO(8013A044);
    XL_GOTO(8013A060);
  }
  XL_BLOCK(8013A060, 2);
  {
    const u32 t = GPR(ra);
    STEP(B(ra));
    STEP(0);
    XL_LEAVE(t);
  }
}

// addu s0, ra, zero / loop: jal callee; addiu a0, a0, -1 /
// bne a0, zero, loop; nop / jr s0; nop
#define RES_8013A080(X, F) X(F, 8013A084) X(F, 8013A08C) X(F, 8013A094)
XL_GAME_FN(8013A080, 7, RES_8013A080) {
  XL_GAME_ENTER(8013A080, RES_8013A080);
  XL_BLOCK(8013A080, 1);
  STEP(B(s0) | B(ra)); GPR(s0) = GPR(ra);
  XL_BLOCK(8013A084, 2);
  STEP(B(ra)); GPR(ra) = 0x8013A08Cu;
  STEP(B(a0)); GPR(a0) -= 1;
  XL_LEAVE(0x8013A0C0u);
  XL_BLOCK(8013A08C, 2);
  {
    STEP(B(a0)); const bool take = GPR(a0) != 0;
    XL_LINE(8013A090);
    STEP(0);
    if (take) XL_GOTO(8013A084);
    XL_GOTO(8013A094);
  }
  XL_BLOCK(8013A094, 2);
  {
    const u32 t = GPR(s0);
    STEP(B(s0));
    STEP(0);
    XL_LEAVE(t);
  }
}

// jr ra; addiu v0, v0, 1
XL_GAME_FN(8013A0C0, 2, XL_NO_RESUMES) {
  XL_GAME_ENTER_LEAF(8013A0C0);
  XL_BLOCK(8013A0C0, 2);
  {
    const u32 t = GPR(ra);
    STEP(B(ra));
    STEP(B(v0)); GPR(v0) += 1;
    XL_LEAVE(t);
  }
}

// The caller and callee again, as ROM code.
#define RES_1FC7F000(X, F) X(F, BFC7F004) X(F, BFC7F00C) X(F, BFC7F014)
XL_BIOS_FN(1FC7F000, RES_1FC7F000) {
  XL_BIOS_ENTER(1FC7F000, RES_1FC7F000);
  XL_BIOS_BLOCK(BFC7F000);
  STEP(B(s0) | B(ra)); GPR(s0) = GPR(ra);
  XL_BIOS_BLOCK(BFC7F004);
  LINK_TOP(BFC7F004);
  AT(BFC7F008, B(a0)); GPR(a0) -= 1;
  XL_LEAVE(0xBFC7F040u);
  XL_BIOS_BLOCK(BFC7F00C);
  {
    STEP(B(a0)); const bool take = GPR(a0) != 0;
    AT(BFC7F010, 0);
    if (take) XL_GOTO(BFC7F004);
    XL_GOTO(BFC7F014);
  }
  XL_BIOS_BLOCK(BFC7F014);
  {
    const u32 t = GPR(s0);
    STEP(B(s0));
    AT(BFC7F018, 0);
    XL_LEAVE(t);
  }
}

XL_BIOS_FN(1FC7F040, XL_NO_RESUMES) {
  XL_BIOS_ENTER_LEAF(1FC7F040);
  XL_BIOS_BLOCK(BFC7F040);
  {
    const u32 t = GPR(ra);
    STEP(B(ra));
    AT(BFC7F044, B(v0)); GPR(v0) += 1;
    XL_LEAVE(t);
  }
}

XL_FILE(xlate_bench)

namespace xlate_bench {

void add_rows(XlSink &s) { xl_file_xlate_bench(s); }

std::vector<u32> mem_loop_words() {
  return {0x00001021u, 0x8C880000u, 0x24840004u, 0x24A5FFFFu, 0x00481021u,
          0x00024840u, 0x14A0FFFAu, 0x00491026u, 0x03E00008u, 0x00000000u};
}

} // namespace xlate_bench
