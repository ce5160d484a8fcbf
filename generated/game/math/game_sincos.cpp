// Sine and cosine of the game's math library: 4096 units per turn, 4.12
// results folded from the quarter-turn table.
#include "generated/game/guest_game.h"
#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_ops.h"
#include "generated/kit/xl_rows.h"

// Computes sine and cosine from one table of s16 values at 0x8013416C that covers 0 to 1024 units,
// folding the other three quarters onto it by shifting or mirroring the index and negating where
// needed. 8010AE8C takes a signed angle, reduces it to 12 bits and runs the lookup in 8010AEC8,
// while 8010AF5C reduces and folds by itself. The angle arrives in a0, the result leaves in v0,
// and the table is only read. Each branch condition is held in `take` before the delay slot's
// statement runs, since that statement may overwrite the tested register.
static inline u32 slti(u32 r, s32 imm) { return (s32)r < imm ? 1u : 0u; }

// The table ends in the return after the delay slot's nop.
#define RETURN_RA()          \
  do {                       \
    const u32 t_ = GPR(ra);  \
    STEP(B(ra));             \
    STEP(0);                 \
    XL_LEAVE(t_);            \
  } while (0)

#define RES_8010AEC8(X, F) X(F, 8010AED4) X(F, 8010AEDC) X(F, 8010AEF0) X(F, 8010AF10) X(F, 8010AF1C) \
  X(F, 8010AF3C) X(F, 8010AF50)
// Sine of an angle already reduced to 0..4095. Nothing is masked here and the tests are signed, so
// -1 would read the half-word below the table.
XL_GAME_FN(8010AEC8, 36, RES_8010AEC8) {
  XL_GAME_ENTER(8010AEC8, RES_8010AEC8);
  XL_BLOCK(8010AEC8, 3);
  {
    STEP(B(v0) | B(a0)); GPR(v0) = slti(GPR(a0), 2049);
    STEP(B(v0)); const bool take = GPR(v0) == 0;
    STEP(B(v0) | B(a0)); GPR(v0) = slti(GPR(a0), 1025);
    if (take) XL_GOTO(8010AF10);
    XL_GOTO(8010AED4);
  }
  XL_BLOCK(8010AED4, 2);
  {
    STEP(B(v0)); const bool take = GPR(v0) == 0;
    // Entries are two bytes wide, so the doubled angle is a byte offset; the taken path reloads v0
    // and ignores it.
    STEP(B(v0) | B(a0)); GPR(v0) = GPR(a0) << 1;
    if (take) XL_GOTO(8010AEF0);
    XL_GOTO(8010AEDC);
  }
  // 0..1024 reads entry a0 directly. Both ends occur, so the table needs 1025 entries.
  XL_BLOCK(8010AEDC, 5);
  STEP(B(at)); GPR(at) = 0x80130000u;
  XL_LINE(8010AEE0);
  STEP(B(at) | B(v0)); GPR(at) += GPR(v0);
  GPR(v0) = xl_lh(cpu, GPR(at) + 0x416Cu, xl_v0, B(at));
  STEP(0);
  STEP(0);
  XL_GOTO(8010AF50);
  // 1025..2048 mirrors to entry 2048 - a0: 1500 reads entry 548, and 2048 reads entry 0.
  XL_BLOCK(8010AEF0, 8);
  STEP(B(v0)); GPR(v0) = 2048;
  STEP(B(v0) | B(a0)); GPR(v0) -= GPR(a0);
  STEP(B(v0)); GPR(v0) <<= 1;
  STEP(B(at)); GPR(at) = 0x80130000u;
  XL_LINE(8010AF00);
  STEP(B(at) | B(v0)); GPR(at) += GPR(v0);
  GPR(v0) = xl_lh(cpu, GPR(at) + 0x416Cu, xl_v0, B(at));
  STEP(0);
  STEP(0);
  XL_GOTO(8010AF50);
  XL_BLOCK(8010AF10, 3);
  {
    STEP(B(v0) | B(a0)); GPR(v0) = slti(GPR(a0), 3073);
    STEP(B(v0)); const bool take = GPR(v0) != 0;
    STEP(B(v0) | B(a0)); GPR(v0) = GPR(a0) << 1;
    if (take) XL_GOTO(8010AF3C);
    XL_GOTO(8010AF1C);
  }
  // 3073..4095 mirrors to entry 4096 - a0 and negates: 3500 gives minus entry 596.
  XL_BLOCK(8010AF1C, 8);
  STEP(B(v0)); GPR(v0) = 4096;
  XL_LINE(8010AF20);
  STEP(B(v0) | B(a0)); GPR(v0) -= GPR(a0);
  STEP(B(v0)); GPR(v0) <<= 1;
  STEP(B(at)); GPR(at) = 0x80130000u;
  STEP(B(at) | B(v0)); GPR(at) += GPR(v0);
  XL_LINE(8010AF30);
  GPR(v0) = xl_lh(cpu, GPR(at) + 0x416Cu, xl_v0, B(at));
  STEP(0);
  STEP(B(v0)); GPR(v0) = 0u - GPR(v0);
  XL_GOTO(8010AF50);
  XL_BLOCK(8010AF3C, 5);
  STEP(B(at)); GPR(at) = 0x80130000u;
  XL_LINE(8010AF40);
  STEP(B(at) | B(v0)); GPR(at) += GPR(v0);
  // The base is 0x1000 bytes below the table, which takes 2048 entries off the index: 2049..3072
  // reads entries 1..1024 without a separate subtraction.
  GPR(v0) = xl_lh(cpu, GPR(at) + 0x316Cu, xl_v0, B(at));
  STEP(0);
  STEP(B(v0)); GPR(v0) = 0u - GPR(v0);
  XL_BLOCK(8010AF50, 2);
  RETURN_RA();
}

// Lists the start of every block after the entry. 8010AEA0 and 8010AEB4 are also the return
// addresses loaded into ra below, so they must stay here.
#define RES_8010AE8C(X, F) X(F, 8010AE98) X(F, 8010AEA0) X(F, 8010AEA8) X(F, 8010AEB4) X(F, 8010AEB8)
// Sine of any signed angle, using sin(-x) = -sin(x): the sign picks one of two return addresses,
// and only the negative one passes through the negation.
XL_GAME_FN(8010AE8C, 15, RES_8010AE8C) {
  XL_GAME_ENTER(8010AE8C, RES_8010AE8C);
  XL_BLOCK(8010AE8C, 3);
  {
    STEP(B(sp)); GPR(sp) -= 24;
    XL_LINE(8010AE90);
    STEP(B(a0)); const bool take = (s32)GPR(a0) < 0;
    // Sits in the branch's delay slot, so ra is saved on both paths before either one overwrites
    // it.
    STEP(B(ra) | B(sp)); xl_sw(cpu, 0x8010AE94u, GPR(sp) + 16, GPR(ra));
    if (take) XL_GOTO(8010AEA8);
    XL_GOTO(8010AE98);
  }
  XL_BLOCK(8010AE98, 2);
  STEP(B(ra)); GPR(ra) = 0x8010AEA0u;
  STEP(B(a0)); GPR(a0) &= 0xFFFu;
  XL_LEAVE(0x8010AEC8u);
  XL_BLOCK(8010AEA0, 2);
  STEP(0);
  STEP(0);
  XL_GOTO(8010AEB8);
  // For -512 the angle becomes 512, the lookup returns entry 512, and 8010AEB4 negates it.
  XL_BLOCK(8010AEA8, 3);
  STEP(B(a0)); GPR(a0) = 0u - GPR(a0);
  STEP(B(ra)); GPR(ra) = 0x8010AEB4u;
  XL_LINE(8010AEB0);
  STEP(B(a0)); GPR(a0) &= 0xFFFu;
  XL_LEAVE(0x8010AEC8u);
  XL_BLOCK(8010AEB4, 1);
  STEP(B(v0)); GPR(v0) = 0u - GPR(v0);
  XL_BLOCK(8010AEB8, 4);
  GPR(ra) = xl_lw(cpu, GPR(sp) + 16, xl_ra, B(sp));
  STEP(B(sp)); GPR(sp) += 24;
  XL_LINE(8010AEC0);
  RETURN_RA();
}

#define RES_8010AF5C(X, F) X(F, 8010AF64) X(F, 8010AF68) X(F, 8010AF78) X(F, 8010AF80) X(F, 8010AF9C) \
  X(F, 8010AFB4) X(F, 8010AFC0) X(F, 8010AFD8) X(F, 8010AFF4)
// Cosine of any signed angle. It calls nothing, so it needs no stack frame and leaves ra alone.
XL_GAME_FN(8010AF5C, 40, RES_8010AF5C) {
  XL_GAME_ENTER(8010AF5C, RES_8010AF5C);
  XL_BLOCK(8010AF5C, 2);
  {
    STEP(B(a0)); const bool take = (s32)GPR(a0) >= 0;
    XL_LINE(8010AF60);
    STEP(0);
    if (take) XL_GOTO(8010AF68);
    XL_GOTO(8010AF64);
  }
  XL_BLOCK(8010AF64, 1);
  // Cosine is even, so the sign is dropped here and needs no correction later.
  STEP(B(a0)); GPR(a0) = 0u - GPR(a0);
  XL_BLOCK(8010AF68, 4);
  {
    // Whole turns fall away, leaving 0..4095 for the range tests.
    STEP(B(a0)); GPR(a0) &= 0xFFFu;
    STEP(B(v0) | B(a0)); GPR(v0) = slti(GPR(a0), 2049);
    XL_LINE(8010AF70);
    STEP(B(v0)); const bool take = GPR(v0) == 0;
    STEP(B(v0) | B(a0)); GPR(v0) = slti(GPR(a0), 1025);
    if (take) XL_GOTO(8010AFB4);
    XL_GOTO(8010AF78);
  }
  XL_BLOCK(8010AF78, 2);
  {
    STEP(B(v0)); const bool take = GPR(v0) == 0;
    STEP(B(v0)); GPR(v0) = 1024;
    if (take) XL_GOTO(8010AF9C);
    XL_GOTO(8010AF80);
  }
  // 0..1024 reads entry 1024 - a0, so 0 takes the last entry and 1024 takes entry 0.
  XL_BLOCK(8010AF80, 7);
  STEP(B(v0) | B(a0)); GPR(v0) -= GPR(a0);
  STEP(B(v0)); GPR(v0) <<= 1;
  STEP(B(at)); GPR(at) = 0x80130000u;
  STEP(B(at) | B(v0)); GPR(at) += GPR(v0);
  XL_LINE(8010AF90);
  GPR(v0) = xl_lh(cpu, GPR(at) + 0x416Cu, xl_v0, B(at));
  STEP(0);
  STEP(0);
  XL_GOTO(8010AFF4);
  XL_BLOCK(8010AF9C, 6);
  STEP(B(v0) | B(a0)); GPR(v0) = GPR(a0) << 1;
  XL_LINE(8010AFA0);
  STEP(B(at)); GPR(at) = 0x80130000u;
  STEP(B(at) | B(v0)); GPR(at) += GPR(v0);
  // This base is 0x800 bytes below the table, so 1025..2048 reads entry a0 - 1024: 1500 gives
  // minus entry 476.
  GPR(v0) = xl_lh(cpu, GPR(at) + 0x396Cu, xl_v0, B(at));
  STEP(0);
  XL_LINE(8010AFB0);
  STEP(B(v0)); GPR(v0) = 0u - GPR(v0);
  // The block's result is the one of 1025..2048; the code after it (the
  // third quadrant's test) must not see it.
  XL_GOTO(8010AFF4);
  XL_BLOCK(8010AFB4, 3);
  {
    STEP(B(v0) | B(a0)); GPR(v0) = slti(GPR(a0), 3073);
    STEP(B(v0)); const bool take = GPR(v0) != 0;
    STEP(B(v0)); GPR(v0) = 3072;
    if (take) XL_GOTO(8010AFD8);
    XL_GOTO(8010AFC0);
  }
  XL_BLOCK(8010AFC0, 6);
  STEP(B(v0) | B(a0)); GPR(v0) = GPR(a0) << 1;
  STEP(B(at)); GPR(at) = 0x80130000u;
  STEP(B(at) | B(v0)); GPR(at) += GPR(v0);
  // This base is 0x1800 bytes below the table, so 3073..4095 reads entry a0 - 3072, with no
  // negation: 3500 gives entry 428.
  GPR(v0) = xl_lh(cpu, GPR(at) + 0x296Cu, xl_v0, B(at));
  XL_LINE(8010AFD0);
  STEP(0);
  STEP(0);
  XL_GOTO(8010AFF4);
  // 2049..3072 mirrors to entry 3072 - a0 and negates: 2500 gives minus entry 572.
  XL_BLOCK(8010AFD8, 7);
  STEP(B(v0) | B(a0)); GPR(v0) -= GPR(a0);
  STEP(B(v0)); GPR(v0) <<= 1;
  XL_LINE(8010AFE0);
  STEP(B(at)); GPR(at) = 0x80130000u;
  STEP(B(at) | B(v0)); GPR(at) += GPR(v0);
  GPR(v0) = xl_lh(cpu, GPR(at) + 0x416Cu, xl_v0, B(at));
  STEP(0);
  XL_LINE(8010AFF0);
  STEP(B(v0)); GPR(v0) = 0u - GPR(v0);
  XL_BLOCK(8010AFF4, 2);
  RETURN_RA();
}

XL_FILE(game_sincos)
