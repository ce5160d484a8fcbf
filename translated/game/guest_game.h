// Guest data of the game's executable that translated routines share: fixed
// addresses and record layouts. Later routines add theirs here, under the
// name of the routine that defines the data, other names beside it.
#pragma once

#include "translated/bios/exec/guest_bios_exec.h"

// Signed 16-bit sines of the first quarter turn, 1025 entries (4.12).
#define guest_sine_table 0x8013416Cu
// 192 signed 16-bit roots and reciprocal roots of (64 + i) / 64 (4.12).
#define guest_sqrt_table 0x8013497Cu
#define guest_rsqrt_table 0x80134B10u
// 4096 words of packed sine and cosine.
#define guest_sincos_table 0x80134C9Cu
// Signed 16-bit first-octant angles.
#define guest_atan_table 0x80138C9Cu

// LongVector: three s32 at 0, 4, 8 and a spare word at 12.
// ShortVector: three s16 at 0, 2, 4 and a spare half-word at 6.
#define SHORTVEC_X 0u
#define SHORTVEC_Y 2u
#define SHORTVEC_Z 4u
#define SHORTVEC_BYTES 8u

// FixedMatrix: nine s16 4.12 elements, (r, c) at 2 (3r + c), a spare
// half-word at 18 and an s32 translation at 20, 24, 28.
#define FIXMAT_M(r, c) (2u * (3u * (r) + (c)))
#define FIXMAT_PAD 18u
#define FIXMAT_T(i) (20u + 4u * (i))
#define FIXMAT_BYTES 32u

// RegisterContextBuffer: the BIOS's 48-byte register-state block
// (BiosJumpBuffer) the game saves into and restores from: ra, sp, fp,
// s0-s7, gp.
#define REGCTX_RA BIOS_JUMP_RA
#define REGCTX_SP BIOS_JUMP_SP
#define REGCTX_FP BIOS_JUMP_FP
#define REGCTX_S(n) BIOS_JUMP_S(n)
#define REGCTX_GP BIOS_JUMP_GP
