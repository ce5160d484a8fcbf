// Integer square root, the reciprocal-root pair and the vector normalisation
// entries of the game's math library: a GTE leading-bit count, one table
// read and shifts.
#include "generated/game/guest_game.h"
#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_ops.h"
#include "generated/kit/xl_rows.h"

#define GTE_LZCS 30u
#define GTE_LZCR 31u

// jr ra with the delay slot's work in `slot`.
#define RETURN_RA(slot_mask, slot) \
  do {                             \
    const u32 t_ = GPR(ra);        \
    STEP(B(ra));                   \
    STEP(slot_mask);               \
    slot;                          \
    XL_LEAVE(t_);                  \
  } while (0)

// Both roots start alike: LZCS := a0, two idle instructions, v0 := LZCR
// (the count of leading sign bits; 32 for 0 and -1), at := 32. `line` is
// the 16-byte line the idle pair starts.
#define LZC_COUNT(line)                                   \
  STEP(B(a0)); xl_mtc2(cpu, GTE_LZCS, GPR(a0));           \
  XL_LINE(line);                                          \
  STEP(0);                                                \
  STEP(0);                                                \
  STEP(B(v0)); GPR(v0) = xl_mfc2(cpu, xl_v0, GTE_LZCR);   \
  STEP(B(at)); GPR(at) = 32

#define RES_8010B10C(X, F) X(F, 8010B128) X(F, 8010B14C) X(F, 8010B154) X(F, 8010B158) X(F, 8010B160)
XL_GAME_FN(8010B10C, 31, RES_8010B10C) {
  XL_GAME_ENTER(8010B10C, RES_8010B10C);
  XL_BLOCK(8010B10C, 7);
  {
    LZC_COUNT(8010B110);
    XL_LINE(8010B120);
    STEP(B(v0) | B(at)); const bool take = GPR(v0) == GPR(at);   // beq v0, at, 0x8010B188
    STEP(0);
    if (take) XL_LEAVE(0x8010B188u);
    XL_GOTO(8010B128);
  }
  XL_BLOCK(8010B128, 9);
  {
    STEP(B(t0) | B(v0)); GPR(t0) = GPR(v0) & 1u;
    STEP(B(at)); GPR(at) = (u32)-2;
    XL_LINE(8010B130);
    STEP(B(t2) | B(v0) | B(at)); GPR(t2) = GPR(v0) & GPR(at);
    STEP(B(t1)); GPR(t1) = 31;
    STEP(B(t1) | B(t2)); GPR(t1) -= GPR(t2);
    STEP(B(t1)); GPR(t1) = (u32)((s32)GPR(t1) >> 1);
    XL_LINE(8010B140);
    STEP(B(t3) | B(t2)); GPR(t3) = GPR(t2) - 24u;
    STEP(B(t3)); const bool take = (s32)GPR(t3) < 0;              // bltz t3, 0x8010B154
    STEP(0);
    if (take) XL_GOTO(8010B154);
    XL_GOTO(8010B14C);
  }
  XL_BLOCK(8010B14C, 3);
  STEP(B(t4) | B(a0) | B(t3)); GPR(t4) = GPR(a0) << (GPR(t3) & 31u);
  XL_LINE(8010B150);
  STEP(0);                                                        // j 0x8010B160
  STEP(B(t3)); GPR(t3) = 24;                                      // delay slot: the first of 0x8010B154
  XL_GOTO(8010B160);
  XL_BLOCK(8010B154, 1);
  STEP(B(t3)); GPR(t3) = 24;
  XL_BLOCK(8010B158, 2);
  STEP(B(t3) | B(t2)); GPR(t3) -= GPR(t2);
  STEP(B(t4) | B(a0) | B(t3)); GPR(t4) = (u32)((s32)GPR(a0) >> (GPR(t3) & 31u));
  XL_BLOCK(8010B160, 10);
  STEP(B(t4)); GPR(t4) -= 64u;
  STEP(B(t4)); GPR(t4) <<= 1;
  STEP(B(t5)); GPR(t5) = 0x80130000u;
  STEP(B(t5) | B(t4)); GPR(t5) += GPR(t4);
  XL_LINE(8010B170);
  GPR(t5) = xl_lh(cpu, GPR(t5) + 0x497Cu, xl_t5, B(t5));          // guest_sqrt_table[m - 64]
  STEP(0);
  STEP(B(t5) | B(t1)); GPR(t5) <<= (GPR(t1) & 31u);
  STEP(B(v0) | B(t5)); GPR(v0) = GPR(t5) >> 12;
  XL_LINE(8010B180);
  RETURN_RA(0, (void)0);
}

XL_GAME_FN(8010B188, 2, XL_NO_RESUMES) {
  XL_GAME_ENTER_LEAF(8010B188);
  XL_BLOCK(8010B188, 2);
  RETURN_RA(B(v0), GPR(v0) = 0);
}

#define RES_8010B19C(X, F) X(F, 8010B1B8) X(F, 8010B1C0) X(F, 8010B1E4) X(F, 8010B1EC) X(F, 8010B1F0) \
  X(F, 8010B1F8)
XL_GAME_FN(8010B19C, 33, RES_8010B19C) {
  XL_GAME_ENTER(8010B19C, RES_8010B19C);
  XL_BLOCK(8010B19C, 7);
  {
    LZC_COUNT(8010B1A0);
    XL_LINE(8010B1B0);
    STEP(B(v0) | B(at)); const bool take = GPR(v0) == GPR(at);   // beq v0, at, 0x8010B220
    STEP(0);
    if (take) XL_LEAVE(0x8010B220u);
    XL_GOTO(8010B1B8);
  }
  XL_BLOCK(8010B1B8, 2);
  {
    STEP(B(v0)); const bool take = GPR(v0) == 0;                 // beq v0, zero, 0x8010B220
    STEP(0);
    if (take) XL_LEAVE(0x8010B220u);
    XL_GOTO(8010B1C0);
  }
  XL_BLOCK(8010B1C0, 9);
  {
    STEP(B(t0) | B(v0)); GPR(t0) = GPR(v0) & 1u;
    STEP(B(at)); GPR(at) = (u32)-2;
    STEP(B(t2) | B(v0) | B(at)); GPR(t2) = GPR(v0) & GPR(at);
    STEP(B(t1)); GPR(t1) = 31;
    XL_LINE(8010B1D0);
    STEP(B(t1) | B(t2)); GPR(t1) -= GPR(t2);
    STEP(B(t1)); GPR(t1) = (u32)((s32)GPR(t1) >> 1);
    STEP(B(t3) | B(t2)); GPR(t3) = GPR(t2) - 24u;
    STEP(B(t3)); const bool take = (s32)GPR(t3) < 0;              // bltz t3, 0x8010B1EC
    XL_LINE(8010B1E0);
    STEP(0);
    if (take) XL_GOTO(8010B1EC);
    XL_GOTO(8010B1E4);
  }
  XL_BLOCK(8010B1E4, 3);
  STEP(B(t4) | B(a0) | B(t3)); GPR(t4) = GPR(a0) << (GPR(t3) & 31u);
  STEP(0);                                                        // j 0x8010B1F8
  STEP(B(t3)); GPR(t3) = 24;                                      // delay slot: the first of 0x8010B1EC
  XL_GOTO(8010B1F8);
  XL_BLOCK(8010B1EC, 1);
  STEP(B(t3)); GPR(t3) = 24;
  XL_BLOCK(8010B1F0, 2);
  STEP(B(t3) | B(t2)); GPR(t3) -= GPR(t2);
  STEP(B(t4) | B(a0) | B(t3)); GPR(t4) = (u32)((s32)GPR(a0) >> (GPR(t3) & 31u));
  XL_BLOCK(8010B1F8, 10);
  STEP(B(t4)); GPR(t4) -= 64u;
  STEP(B(t4)); GPR(t4) <<= 1;
  XL_LINE(8010B200);
  STEP(B(t5)); GPR(t5) = 0x80130000u;
  STEP(B(t5) | B(t4)); GPR(t5) += GPR(t4);
  GPR(t5) = xl_lh(cpu, GPR(t5) + 0x4B10u, xl_t5, B(t5));          // guest_rsqrt_table[m - 64]
  STEP(B(t1) | B(a2)); xl_sw(cpu, 0x8010B20Cu, GPR(a2), GPR(t1)); // the load delay: the shift
  XL_LINE(8010B210);
  STEP(B(t5) | B(a1)); xl_sw(cpu, 0x8010B210u, GPR(a1), GPR(t5)); // the mantissa
  STEP(B(v0)); GPR(v0) = 1;
  RETURN_RA(0, (void)0);
}

XL_GAME_FN(8010B220, 2, XL_NO_RESUMES) {
  XL_GAME_ENTER_LEAF(8010B220);
  XL_BLOCK(8010B220, 2);
  RETURN_RA(B(v0), GPR(v0) = (u32)-1);
}

// The normalisation core of the next file keeps a0, a1 and a3; a3 carries
// the caller's return address across the call.
#define NORMALISE_CORE 0x8010B29Cu

XL_GAME_FN(8010B228, 5, XL_NO_RESUMES) {
  XL_GAME_ENTER_LEAF(8010B228);
  XL_BLOCK(8010B228, 5);
  GPR(t0) = xl_lw(cpu, GPR(a0) + 0u, xl_t0, B(a0));
  GPR(t1) = xl_lw(cpu, GPR(a0) + 4u, xl_t1, B(a0));
  XL_LINE(8010B230);
  GPR(t2) = xl_lw(cpu, GPR(a0) + 8u, xl_t2, B(a0));
  STEP(0);                                                        // j 0x8010B278
  STEP(0);
  XL_LEAVE(0x8010B278u);
}

#define RES_8010B23C(X, F) X(F, 8010B254)
XL_GAME_FN(8010B23C, 12, RES_8010B23C) {
  XL_GAME_ENTER(8010B23C, RES_8010B23C);
  XL_BLOCK(8010B23C, 6);
  GPR(t0) = xl_lw(cpu, GPR(a0) + 0u, xl_t0, B(a0));
  XL_LINE(8010B240);
  GPR(t1) = xl_lw(cpu, GPR(a0) + 4u, xl_t1, B(a0));
  GPR(t2) = xl_lw(cpu, GPR(a0) + 8u, xl_t2, B(a0));
  STEP(B(a3) | B(ra)); GPR(a3) = GPR(ra);
  STEP(B(ra)); GPR(ra) = 0x8010B254u;                             // jal the core
  XL_LINE(8010B250);
  STEP(0);
  XL_LEAVE(NORMALISE_CORE);
  XL_BLOCK(8010B254, 6);
  STEP(B(t0) | B(a1)); xl_sw(cpu, 0x8010B254u, GPR(a1) + 0u, GPR(t0));
  STEP(B(t1) | B(a1)); xl_sw(cpu, 0x8010B258u, GPR(a1) + 4u, GPR(t1));
  STEP(B(t2) | B(a1)); xl_sw(cpu, 0x8010B25Cu, GPR(a1) + 8u, GPR(t2));
  XL_LINE(8010B260);
  STEP(B(ra) | B(a3)); GPR(ra) = GPR(a3);
  RETURN_RA(0, (void)0);
}

#define RES_8010B278(X, F) X(F, 8010B284)
XL_GAME_FN(8010B278, 9, RES_8010B278) {
  XL_GAME_ENTER(8010B278, RES_8010B278);
  XL_BLOCK(8010B278, 3);
  STEP(B(a3) | B(ra)); GPR(a3) = GPR(ra);
  STEP(B(ra)); GPR(ra) = 0x8010B284u;                             // jal the core
  XL_LINE(8010B280);
  STEP(0);
  XL_LEAVE(NORMALISE_CORE);
  XL_BLOCK(8010B284, 6);
  STEP(B(t0) | B(a1)); xl_sh(cpu, 0x8010B284u, GPR(a1) + 0u, GPR(t0));
  STEP(B(t1) | B(a1)); xl_sh(cpu, 0x8010B288u, GPR(a1) + 2u, GPR(t1));
  STEP(B(t2) | B(a1)); xl_sh(cpu, 0x8010B28Cu, GPR(a1) + 4u, GPR(t2));
  XL_LINE(8010B290);
  STEP(B(ra) | B(a3)); GPR(ra) = GPR(a3);
  RETURN_RA(0, (void)0);
}

// No return of its own: the code runs on into 0x8010B278, where the last
// load retires.
XL_GAME_FN(8010B26C, 3, XL_NO_RESUMES) {
  XL_GAME_ENTER_LEAF(8010B26C);
  XL_BLOCK(8010B26C, 3);
  GPR(t0) = xl_lh(cpu, GPR(a0) + 0u, xl_t0, B(a0));
  XL_LINE(8010B270);
  GPR(t1) = xl_lh(cpu, GPR(a0) + 2u, xl_t1, B(a0));
  GPR(t2) = xl_lh(cpu, GPR(a0) + 4u, xl_t2, B(a0));
  XL_FALL_INTO(func_8010B278);
}

XL_FILE(game_sqrt)
