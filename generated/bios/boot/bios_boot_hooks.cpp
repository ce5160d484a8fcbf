// The BIOS init sequence and what it calls: the boot hooks, the debug-port
// writers, the start-up call tables and the main routine.
#include "generated/bios/bios_code.h"

// Runs the guest's start-up as a chain of calls, where a call leaves the translated function and
// its return address names the block that carries on. A RES_ list names the later blocks of its
// function, branch targets as well as return points. C++ locals do not outlive a call, so loop
// counters and pointers stay in guest registers and on the guest stack. 1FC0912C sets the order:
// hooks, a string for the debug port, the start-up tables, more hooks, the main routine 1FC00144,
// and last the exit path.
#define RES_1FC0912C(X, F)                                                                            \
  X(F, BFC0913C) X(F, BFC09144) X(F, BFC0914C) X(F, BFC09158) X(F, BFC09160) X(F, BFC09168) X(F, BFC09170) \
  X(F, BFC09178) X(F, BFC09180) X(F, BFC09190)
XL_BIOS_FN(1FC0912C, RES_1FC0912C) {
  XL_BIOS_ENTER(1FC0912C, RES_1FC0912C);
  XL_BIOS_BLOCK(BFC0912C);
  STEP(B(sp)); GPR(sp) -= 24;
  AT(BFC09130, B(ra) | B(sp)); xl_bios_sw(cpu, 0xBFC09130u, GPR(sp) + 20, GPR(ra));
  CALL_AT(BFC09134, BFC09138, 0xBFC08370u);
  XL_BIOS_BLOCK(BFC0913C);
  CALL_TOP(BFC0913C, BFC09140, 0xBFC08398u);
  XL_BIOS_BLOCK(BFC09144);
  CALL_TOP(BFC09144, BFC09148, 0xBFC08330u);
  XL_BIOS_BLOCK(BFC0914C);
  STEP(B(a0)); GPR(a0) = 0xBFC10000u;
  LINK_AT(BFC09150);
  // The low half is added in the delay slot, so a0 is complete before the string writer starts:
  // 0xBFC10000 - 0x60B4 = 0xBFC09F4C.
  AT(BFC09154, B(a0)); GPR(a0) += (u32)-0x60B4;
  XL_LEAVE(0xBFC08338u);
  XL_BIOS_BLOCK(BFC09158);
  CALL_TOP(BFC09158, BFC0915C, 0xBFC083B8u);
  XL_BIOS_BLOCK(BFC09160);
  CALL_TOP(BFC09160, BFC09164, 0xBFC08378u);
  XL_BIOS_BLOCK(BFC09168);
  CALL_TOP(BFC09168, BFC0916C, 0xBFC083A0u);
  XL_BIOS_BLOCK(BFC09170);
  CALL_TOP(BFC09170, BFC09174, 0xBFC08380u);
  XL_BIOS_BLOCK(BFC09178);
  CALL_TOP(BFC09178, BFC0917C, 0xBFC083A8u);
  XL_BIOS_BLOCK(BFC09180);
  STEP(B(a0)); GPR(a0) = 0;
  AT(BFC09184, B(a2)); GPR(a2) = 0;
  LINK_AT(BFC09188);
  AT(BFC0918C, B(a1)); GPR(a1) = 0;
  XL_LEAVE(0xBFC00144u);
  XL_BIOS_BLOCK(BFC09190);
  LINK_TOP(BFC09190);
  // The main routine's v0 becomes the exit path's argument. The return address, 0xBFC09198, has no
  // block here and the 24-byte frame is not popped, because the exit path ends in an endless loop.
  AT(BFC09194, B(a0) | B(v0)); GPR(a0) = GPR(v0);
  XL_LEAVE(0xBFC00084u);
}

#define RES_1FC00144(X, F) X(F, BFC00178) X(F, BFC00180) X(F, BFC00190)
XL_BIOS_FN(1FC00144, RES_1FC00144) {
  XL_BIOS_ENTER(1FC00144, RES_1FC00144);
  XL_BIOS_BLOCK(BFC00144);
  STEP(B(v0)); GPR(v0) = 0;
  AT(BFC00148, B(sp)); GPR(sp) -= 24;
  // bios_boot_word_60 is the base of three words: the reset code stored 2 in the first, and the
  // stores below put 0 in the second and 0xFF in the third.
  AT(BFC0014C, B(v0)); GPR(v0) += bios_boot_word_60;
  AT(BFC00150, B(v1)); GPR(v1) = 0xFFu;
  AT(BFC00154, B(ra) | B(sp)); xl_bios_sw(cpu, 0xBFC00154u, GPR(sp) + 20, GPR(ra));
  AT(BFC00158, B(s0) | B(sp)); xl_bios_sw(cpu, 0xBFC00158u, GPR(sp) + 16, GPR(s0));
  AT(BFC0015C, B(v1) | B(v0)); xl_bios_sw(cpu, 0xBFC0015Cu, GPR(v0) + 8, GPR(v1));
  AT(BFC00160, B(v0)); xl_bios_sw(cpu, 0xBFC00160u, GPR(v0) + 4, 0);
  // s0 holds this base across the next two calls for the second byte store, so the called routines
  // must preserve it.
  AT(BFC00164, B(s0)); GPR(s0) = 0xBF800000u;
  AT(BFC00168, B(v0)); GPR(v0) = 0x0Fu;
  AT(BFC0016C, B(v0) | B(s0)); xl_sb(cpu, 0xBFC0016Cu, GPR(s0) + 0x2041u, GPR(v0));
  CALL_AT(BFC00170, BFC00174, 0xBFC069F4u);
  XL_BIOS_BLOCK(BFC00178);
  CALL_TOP(BFC00178, BFC0017C, 0xBFC0742Cu);
  XL_BIOS_BLOCK(BFC00180);
  STEP(B(v0)); GPR(v0) = 0x0Eu;
  AT(BFC00184, B(v0) | B(s0)); xl_sb(cpu, 0xBFC00184u, GPR(s0) + 0x2041u, GPR(v0));
  CALL_AT(BFC00188, BFC0018C, 0xBFC07424u);
  XL_BIOS_BLOCK(BFC00190);
  STEP(B(v0)); GPR(v0) = 0;
  // This sets ra to 0xBFC0019C, the start of the next routine and not a block of this one. The
  // saved ra and s0 are not reloaded here.
  LINK_AT(BFC00194);
  AT(BFC00198, B(v0)); xl_bios_sw(cpu, 0xBFC00198u, GPR(v0) + bios_boot_word_4c68, 0);
  XL_LEAVE(0xBFC07390u);
}

// Clears the word that bios_boot_pointer points to: the pointer is loaded first, and the store
// through it sits in the delay slot of the return, so it is done before control leaves.
XL_BIOS_FN(1FC0019C, XL_NO_RESUMES) {
  XL_BIOS_ENTER_LEAF(1FC0019C);
  XL_BIOS_BLOCK(BFC0019C);
  STEP(B(v0)); GPR(v0) = 0;
  LINE_AT(BFC001A0);
  GPR(v0) = xl_bios_lw(cpu, 0xBFC001A0u, GPR(v0) + bios_boot_pointer, xl_v0, B(v0));
  const u32 t = GPR(ra);
  AT(BFC001A4, B(ra));
  AT(BFC001A8, B(v0)); xl_bios_sw(cpu, 0xBFC001A8u, GPR(v0), 0);
  XL_LEAVE(t);
}

// Start-up call tables: [0xBFC00080, 0xBFC00080) and [0xBFC00080,
// 0xBFC00084), each word called when not zero; then hook 0xBFC083B0.
#define RES_1FC083B8(X, F)                                                                            \
  X(F, BFC083E8) X(F, BFC083F0) X(F, BFC0840C) X(F, BFC08414) X(F, BFC08430) X(F, BFC08440) X(F, BFC08448) \
  X(F, BFC08454) X(F, BFC08464) X(F, BFC0846C)
// Walks both tables with the same registers: s0 points at the entry, s1 holds the entry count and
// s2 the index. The called entries must preserve all three. The loop test is "not equal", so the
// index has to meet the count exactly.
XL_BIOS_FN(1FC083B8, RES_1FC083B8) {
  XL_BIOS_ENTER(1FC083B8, RES_1FC083B8);
  XL_BIOS_BLOCK(BFC083B8);
  STEP(B(sp)); GPR(sp) -= 32;
  AT(BFC083BC, B(s1) | B(sp)); xl_bios_sw(cpu, 0xBFC083BCu, GPR(sp) + 20, GPR(s1));
  AT(BFC083C0, B(s0) | B(sp)); xl_bios_sw(cpu, 0xBFC083C0u, GPR(sp) + 16, GPR(s0));
  AT(BFC083C4, B(s0)); GPR(s0) = 0xBFC00000u;
  AT(BFC083C8, B(s0)); GPR(s0) += 0x80u;
  AT(BFC083CC, B(s1)); GPR(s1) = 0xBFC00000u;
  AT(BFC083D0, B(s1)); GPR(s1) += 0x80u;
  AT(BFC083D4, B(s1) | B(s0)); GPR(s1) -= GPR(s0);
  AT(BFC083D8, B(s2) | B(sp)); xl_bios_sw(cpu, 0xBFC083D8u, GPR(sp) + 24, GPR(s2));
  AT(BFC083DC, B(ra) | B(sp)); xl_bios_sw(cpu, 0xBFC083DCu, GPR(sp) + 28, GPR(ra));
  // Bytes to entries: the first table has equal bounds, so the count is 0 and its body is skipped.
  AT(BFC083E0, B(s1)); GPR(s1) = (u32)((s32)GPR(s1) >> 2);
  AT(BFC083E4, B(s2)); GPR(s2) = 0;

  XL_BIOS_BLOCK(BFC083E8);
  {
    STEP(B(s1) | B(s2)); const bool take = GPR(s1) != GPR(s2);
    AT(BFC083EC, 0);
    if (take) XL_GOTO(BFC08430);
    XL_GOTO(BFC083F0);
  }
  XL_BIOS_BLOCK(BFC083F0);
  STEP(B(s0)); GPR(s0) = 0xBFC00000u;
  AT(BFC083F4, B(s0)); GPR(s0) += 0x80u;
  AT(BFC083F8, B(s1)); GPR(s1) = 0xBFC00000u;
  AT(BFC083FC, B(s1)); GPR(s1) += 0x84u;
  AT(BFC08400, B(s1) | B(s0)); GPR(s1) -= GPR(s0);
  // (0x84 - 0x80) >> 2 = 1, so the second table has one entry, the word at 0xBFC00080.
  AT(BFC08404, B(s1)); GPR(s1) = (u32)((s32)GPR(s1) >> 2);
  AT(BFC08408, B(s2)); GPR(s2) = 0;

  XL_BIOS_BLOCK(BFC0840C);
  {
    STEP(B(s1) | B(s2)); const bool take = GPR(s1) != GPR(s2);
    // The delay slot runs whichever way the branch goes. Its zero matters on the way out, where v0
    // is the base for loading bios_boot_pointer; the loop body overwrites it.
    AT(BFC08410, B(v0)); GPR(v0) = 0;
    if (take) XL_GOTO(BFC08454);
    XL_GOTO(BFC08414);
  }
  XL_BIOS_BLOCK(BFC08414);
  GPR(ra) = xl_bios_lw(cpu, 0xBFC08414u, GPR(sp) + 28, xl_ra, B(sp));
  LINE_AT(BFC08418);
  GPR(s2) = xl_bios_lw(cpu, 0xBFC08418u, GPR(sp) + 24, xl_s2, B(sp));
  LINE_AT(BFC0841C);
  GPR(s1) = xl_bios_lw(cpu, 0xBFC0841Cu, GPR(sp) + 20, xl_s1, B(sp));
  LINE_AT(BFC08420);
  GPR(s0) = xl_bios_lw(cpu, 0xBFC08420u, GPR(sp) + 16, xl_s0, B(sp));
  LINE_AT(BFC08424);
  GPR(a0) = xl_bios_lw(cpu, 0xBFC08424u, GPR(v0) + bios_boot_pointer, xl_a0, B(v0));
  AT(BFC08428, 0);
  // The frame is popped and ra already holds the caller's address, so the hook at 0xBFC083B0
  // returns straight to the caller of this routine.
  AT(BFC0842C, B(sp)); GPR(sp) += 32;
  XL_LEAVE(0xBFC083B0u);

  // The two table bodies: load the word at s0, call it unless it is 0.
  XL_BIOS_BLOCK(BFC08430);
  GPR(v0) = xl_bios_lw(cpu, 0xBFC08430u, GPR(s0), xl_v0, B(s0));
  AT(BFC08434, 0);
  {
    AT(BFC08438, B(v0)); const bool take = GPR(v0) == 0;
    AT(BFC0843C, 0);
    if (take) XL_GOTO(BFC08448);
    XL_GOTO(BFC08440);
  }
  XL_BIOS_BLOCK(BFC08440);
  {
    const u32 t = GPR(v0);
    // The link address is 0xBFC08448, the block that a zero entry jumps to, so called and skipped
    // entries advance in the same place.
    LINK_TOP(BFC08440);
    AT(BFC08444, 0);
    XL_LEAVE(t);
  }
  XL_BIOS_BLOCK(BFC08448);
  STEP(B(s2)); GPR(s2) += 1;
  AT(BFC0844C, 0);
  AT(BFC08450, B(s0)); GPR(s0) += 4;
  XL_GOTO(BFC083E8);

  XL_BIOS_BLOCK(BFC08454);
  GPR(v0) = xl_bios_lw(cpu, 0xBFC08454u, GPR(s0), xl_v0, B(s0));
  AT(BFC08458, 0);
  {
    AT(BFC0845C, B(v0)); const bool take = GPR(v0) == 0;
    AT(BFC08460, 0);
    if (take) XL_GOTO(BFC0846C);
    XL_GOTO(BFC08464);
  }
  XL_BIOS_BLOCK(BFC08464);
  {
    const u32 t = GPR(v0);
    LINK_TOP(BFC08464);
    AT(BFC08468, 0);
    XL_LEAVE(t);
  }
  XL_BIOS_BLOCK(BFC0846C);
  STEP(B(s2)); GPR(s2) += 1;
  AT(BFC08470, 0);
  AT(BFC08474, B(s0)); GPR(s0) += 4;
  XL_GOTO(BFC0840C);
}

// Debug-port string writer: one byte store per character, none for the
// terminator; a0 ends one past it.
#define RES_1FC08338(X, F) X(F, BFC0833C) X(F, BFC0834C) X(F, BFC08354)
// The port base in v1 is set once, before the loop. For "Hi" the loop loads three bytes, stores
// two and leaves a0 three past its start.
XL_BIOS_FN(1FC08338, RES_1FC08338) {
  XL_BIOS_ENTER(1FC08338, RES_1FC08338);
  XL_BIOS_BLOCK(BFC08338);
  STEP(B(v1)); GPR(v1) = 0x1F800000u;
  XL_BIOS_BLOCK(BFC0833C);
  GPR(v0) = xl_lb(cpu, GPR(a0), xl_v0, B(a0));
  AT(BFC08340, 0);
  {
    AT(BFC08344, B(v0)); const bool take = GPR(v0) != 0;
    // The branch was decided on v0 before this step, so a0 advances for the terminator too.
    AT(BFC08348, B(a0)); GPR(a0) += 1;
    if (take) XL_GOTO(BFC08354);
    XL_GOTO(BFC0834C);
  }
  XL_BIOS_BLOCK(BFC0834C);
  {
    const u32 t = GPR(ra);
    STEP(B(ra));
    AT(BFC08350, 0);
    XL_LEAVE(t);
  }
  XL_BIOS_BLOCK(BFC08354);
  STEP(B(v0) | B(v1)); xl_sb(cpu, 0xBFC08354u, GPR(v1) + 0x2080u, GPR(v0));
  AT(BFC08358, 0);
  AT(BFC0835C, 0);
  XL_GOTO(BFC0833C);
}

// Single-character counterpart of the string writer: a0 goes as one byte to the same port,
// 0x1F802080, and v0 is left holding the port base.
XL_BIOS_FN(1FC08360, XL_NO_RESUMES) {
  XL_BIOS_ENTER_LEAF(1FC08360);
  XL_BIOS_BLOCK(BFC08360);
  STEP(B(v0)); GPR(v0) = 0x1F800000u;
  AT(BFC08364, B(a0) | B(v0)); xl_sb(cpu, 0xBFC08364u, GPR(v0) + 0x2080u, GPR(a0));
  RETURN_AT(BFC08368, BFC0836C);
}

// These hooks change no guest register, but their addresses are call targets and must exist; each
// still accounts for its two instructions.
XL_BIOS_EMPTY_HOOK(1FC08330, BFC08330)
XL_BIOS_EMPTY_HOOK(1FC08370, BFC08370)
XL_BIOS_EMPTY_HOOK(1FC08378, BFC08378)
XL_BIOS_EMPTY_HOOK(1FC08380, BFC08380)
XL_BIOS_EMPTY_HOOK(1FC08388, BFC08388)
XL_BIOS_EMPTY_HOOK(1FC08398, BFC08398)
XL_BIOS_EMPTY_HOOK(1FC083A0, BFC083A0)
XL_BIOS_EMPTY_HOOK(1FC083A8, BFC083A8)
XL_BIOS_EMPTY_HOOK(1FC083B0, BFC083B0)

XL_FILE(bios_boot_hooks)
