// Private to gpu/ws.
// The automatic UI squash's linked-list prepass: candidate HUD elements of the
// last-drawn ordering-table bucket, grouped and anchored before the list runs.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

enum { WS_UI_CANDIDATES = 2048 };

typedef struct UiCandidateBox {
  u32 hash;  // kind: texture page, row band, CLUT and primitive family; never 0
  s32 left;  // relative to the local-viewport base x
  s32 width;
  s32 anchor;
} UiCandidateBox;

typedef struct WsUiCandidate {
  u32 hash;
  s32 left, width;
  s32 anchor; // absolute, after grouping
  u32 packet; // guest address of the command's first word, masked with 0x1FFFFC
  u16 rank;
} WsUiCandidate;

extern WsUiCandidate ws_ui_prepass[WS_UI_CANDIDATES];
extern int ws_ui_prepass_count;
extern u16 ws_ui_prepass_rank; // 0xFFFF = none
extern int ws_auto_ui_dense;
extern u64 ws_auto_ui_candidate_count, ws_auto_ui_transform_count;

// Count, kept rank and dense flag back to none.
void ws_ui_prepass_clear(void);
// The candidate whose packet address is `packet`, or null.
const WsUiCandidate *ws_ui_prepass_find(u32 packet);
// Anchors relative to the base: one per group of same-kind boxes at most 24 px apart.
void ws_ui_group_assign(UiCandidateBox *boxes, size_t n, int W, int dense);

PSX_EXTERN_C_END
