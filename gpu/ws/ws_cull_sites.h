// Private to gpu/ws.
// The cull-site tables shared by the widescreen cull files.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// One fixed-size table of masked addresses, with the expected instruction word
// and the stored result where the kind has them.
typedef struct WsSiteList {
  u32 addr[64];
  u32 word[64];
  u8 result[64];
  int n, cap;
} WsSiteList;

// Fills the list with its first cap entries; words and results may be null.
void ws_site_list_set(WsSiteList *l, const u32 *addrs, const u32 *words, const s32 *results, int count);
// Index of pc (and of insn when match_word), or -1.
int ws_site_list_find(const WsSiteList *l, u32 pc, int match_word, u32 insn);

void ws_cull_reset_angle_stats(void);
// v is in the height list of the screen immediates.
int ws_cull_is_h_imm(u32 v);

PSX_EXTERN_C_END
