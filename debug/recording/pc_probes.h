// Public header of debug/recording.
// The table of up to 16 probed guest pcs, kept as physical addresses.
#pragma once

#include "core/types/types.h"

enum { PC_PROBE_MAX = 16 };

// Appends the comma/blank separated numbers (base 0) of text, at most 511
// characters of it: physical part 0, repeats and the 17th on are skipped.
void pc_probe_parse_list(const char *text);
// Appends the default list of the intro selector (2..5; any other number the first list).
void pc_probe_arm_intro_defaults(int selector);
void pc_probe_clear(void);
u32 pc_probe_count(void);
u32 pc_probe_addr(u32 index);
int pc_probe_armed(void);
void pc_probe_set_armed(int armed);
u32 pc_probe_sample_max(void);
void pc_probe_set_sample_max(u32 max);
// PSX_HOBR_INTRO_PROBE and PSX_PC_PROBE at the server's start.
void pc_probe_start_from_env(void);
