// Guest data of the model drawing dispatcher and the model-object walker:
// the placed-object record, the run header of a primitive record, the
// renderer table's rows and the game-data tables.
#pragma once

// High and low halves of a guest address for a lui / addiu pair.
#define GUEST_HI(a) ((((a) + 0x8000u) >> 16) & 0xFFFFu)
#define GUEST_LO(a) ((int)(((a) & 0xFFFFu) ^ 0x8000u) - 0x8000)

// ModelInstance (func_8011652C's a0, 16 bytes): bit 31 of the attribute
// skips the object; `model` is written by the walker func_8011639C.
#define MODINST_ATTRIBUTE 0u
#define MODINST_MODEL 8u

// The dispatcher and the walker read the model's object records as the
// relocation leaves them (MODENTRY_*, guest_game_graphics.h).

// RendererTable (func_8011652C): row k of eight words per primitive kind
// (normal-array form at 3h + c, four-register form at 6 + h), then the
// per-vertex-colour slots of four kinds, three columns each.
#define guest_model_renderer_table 0x8013980Cu
#define RENDROW(k) (0x20u * (k))
#define RENDROW_NORMAL(h, c) (4u * (3u * (h) + (c)))
#define RENDROW_FOUR(h) (0x18u + 4u * (h))
#define RENDTAB_BYTES 0x130u

// Case tables of 30 words, indexed by (mode AND 0xFD) - 0x20, and the report
// formats (game data).
#define guest_draw_case_table 0x800E2AE8u
#define guest_draw_report_format 0x800E2AC8u
#define guest_group_case_table 0x800E2A48u
#define guest_group_report_format 0x800E2A28u
#define MODEL_CASE_WORDS 30u
