// Guest data of the game's executable that translated routines share: fixed
// addresses and record layouts. Later routines add theirs here, under the
// name of the routine that defines the data, other names beside it.
#pragma once

#include "generated/bios/exec/guest_bios_exec.h"
#include "generated/game/card_manager/guest_game_card_manager.h"
#include "generated/game/cd_library/guest_game_cd_library.h"
#include "generated/game/clib/guest_game_clib.h"
#include "generated/game/debug_text/guest_game_debug_text.h"
#include "generated/game/draw2d/guest_game_draw2d.h"
#include "generated/game/gpu_driver/guest_game_gpu_driver.h"
#include "generated/game/gpu_library/guest_game_gpu_library.h"
#include "generated/game/interrupts/guest_game_interrupts.h"
#include "generated/game/kernel/guest_game_kernel.h"
#include "generated/game/mdec/guest_game_mdec.h"
#include "generated/game/pad_driver/guest_game_pad_driver.h"
#include "generated/game/renderers/guest_game_renderers.h"
#include "generated/game/model_plain/guest_game_model_plain.h"
#include "generated/game/model_dispatch/guest_game_model_dispatch.h"
#include "generated/game/sound_voices/guest_game_sound_voices.h"
#include "generated/game/subdivision/guest_game_subdivision.h"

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
#define LONGVEC_X 0u
#define LONGVEC_Y 4u
#define LONGVEC_Z 8u
#define LONGVEC_BYTES 16u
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
// ColorVector: red, green, blue and a code byte, loaded as one word.
#define COLORVEC_R 0u
#define COLORVEC_G 1u
#define COLORVEC_B 2u
#define COLORVEC_CODE 3u
#define COLORVEC_BYTES 4u

// RegisterContextBuffer: the BIOS's 48-byte register-state block
// (BiosJumpBuffer) the game saves into and restores from: ra, sp, fp,
// s0-s7, gp.
#define REGCTX_RA BIOS_JUMP_RA
#define REGCTX_SP BIOS_JUMP_SP
#define REGCTX_FP BIOS_JUMP_FP
#define REGCTX_S(n) BIOS_JUMP_S(n)
#define REGCTX_GP BIOS_JUMP_GP
#define REGCTX_BYTES BIOS_JUMP_BYTES
#include "generated/game/graphics/guest_game_graphics.h"
#include "generated/game/softfloat/guest_game_softfloat.h"
#include "generated/game/sort2d/guest_game_sort2d.h"
#include "generated/game/object_sort/guest_game_object_sort.h"
