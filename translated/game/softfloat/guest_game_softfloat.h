// Guest data of the game's software double-precision library.
#pragma once

// SoftDouble: a binary64 bit pattern as two words, low word first (the byte
// image of a little-endian double); in registers low in a0/a2/v0, high in
// a1/a3/v1.
// WordPair: a 64-bit integer as two words, lo first.
#define WORDPAIR_LO 0u
#define WORDPAIR_HI 4u

// func_800FE18C: the error number (33 domain, 34 range) and the reporting
// routine's origin code of the last report.
#define guest_math_errno 0x80132318u
#define guest_math_error_origin 0x8013231Cu

// func_800FD92C: the tangent kernel's constants (SoftDouble each): quadrant
// length, the offsets for x >= 0 and x < 0, the two reduction parts and the
// last continued-fraction term.
#define guest_tan_quadrant 0x800E2198u
#define guest_tan_offset_up 0x800E21A0u
#define guest_tan_offset_down 0x800E21A8u
#define guest_tan_reduce_sub 0x800E21B0u
#define guest_tan_reduce_add 0x800E21B8u
#define guest_tan_last_term 0x800E21C0u
// func_800FDB24: the odd-quarter pole result and numerator.
#define guest_tan_pole 0x800E21C8u
#define guest_tan_odd_numerator 0x800E21D0u
// func_800FDBAC: the half-angle factor and the denominator addend.
#define guest_sin_half 0x800E21D8u
#define guest_sin_one 0x800E21E0u
// func_800FDC88: the quarter turn added below zero and subtracted from above,
// the half-angle factor and the denominator addend.
#define guest_cos_quarter_add 0x800E21E8u
#define guest_cos_quarter_sub 0x800E21F0u
#define guest_cos_half 0x800E21F8u
#define guest_cos_one 0x800E2200u
// func_800FDF6C: the first guess threshold and the Heron factor.
#define guest_sqrt_first_guess 0x800E2208u
#define guest_sqrt_half 0x800E2210u
