/*
 * Fills a small table of unique physical addresses from text, from built-in lists or from the
 * environment. Every path into the table goes through add, which drops what does not fit. The
 * armed flag and the sample limit are stored beside the table and change independently of it.
 */
#include "debug/recording/pc_probes.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/env/env.h"

namespace {

u32 s_pc_probe[PC_PROBE_MAX];
u32 s_pc_probe_n;
int s_pc_probe_armed;
u32 s_pc_probe_sample_max = 32;

void add(u32 value) {
  // Dropping the top three bits makes mirrored addresses equal: 0x80044580 and 0xA0044580 both
  // become 0x44580, so the second is skipped as a repeat.
  const u32 phys = value & 0x1FFFFFFFu;
  if (!phys || s_pc_probe_n >= PC_PROBE_MAX) return;
  for (u32 i = 0; i < s_pc_probe_n; ++i)
    if (s_pc_probe[i] == phys) return;
  s_pc_probe[s_pc_probe_n++] = phys;
}

// Each list ends with a 0, which stops the loop that adds it.
const u32 kIntro[] = {0x44580, 0x44C80, 0x44CB0, 0x44CDC, 0x44D10, 0x44D18, 0x44DA4, 0x44E58, 0x44EC8, 0};
const u32 kIntroOt[] = {0x44580, 0x440A0, 0x44120, 0x44154, 0x441A8, 0x441C0, 0x44268, 0x44DA4, 0};
const u32 kIntroWood[] = {0x6A52C, 0x6A564, 0x6A57C, 0x6A590, 0x6A5B4, 0x6A610, 0x6A69C, 0x6A6B8, 0};
const u32 kIntroDepth[] = {0x6A608, 0x23094, 0x53E10, 0x440A0, 0x44580, 0x441A8, 0x52F98, 0x444EC, 0x44DA4, 0};
const u32 kIntroWoodDl[] = {0x6AAF0, 0x6AB58, 0x6ACE0, 0x6A52C, 0x6A608, 0x6AE90, 0x6AD20, 0x44580, 0};

} // namespace

void pc_probe_parse_list(const char *text) {
  if (!text) return;
  char copy[512];
  // strtok_r writes into its input, so it works on a copy; longer text is cut.
  snprintf(copy, sizeof copy, "%s", text);
  char *save = nullptr;
  for (char *tok = strtok_r(copy, ", \t\n", &save); tok; tok = strtok_r(nullptr, ", \t\n", &save))
    add(static_cast<u32>(strtoul(tok, nullptr, 0)));
}

void pc_probe_arm_intro_defaults(int selector) {
  const u32 *list = selector == 2 ? kIntroOt
                    : selector == 3 ? kIntroWood
                    : selector == 4 ? kIntroDepth
                    : selector == 5 ? kIntroWoodDl
                                    : kIntro;
  for (; *list; ++list) add(*list);
}

// Only the count is reset; the armed flag and the sample limit stay as they were.
void pc_probe_clear(void) { s_pc_probe_n = 0; }
u32 pc_probe_count(void) { return s_pc_probe_n; }
u32 pc_probe_addr(u32 index) { return index < s_pc_probe_n ? s_pc_probe[index] : 0; }
int pc_probe_armed(void) { return s_pc_probe_armed; }
void pc_probe_set_armed(int armed) { s_pc_probe_armed = armed ? 1 : 0; }
u32 pc_probe_sample_max(void) { return s_pc_probe_sample_max; }
void pc_probe_set_sample_max(u32 max) { s_pc_probe_sample_max = max; }

void pc_probe_start_from_env(void) {
  const char *intro = psx_env_value("PSX_HOBR_INTRO_PROBE");
  const char *list = psx_env_value("PSX_PC_PROBE");
  // A value starting with 0 counts as off. Text without a number, such as "on", converts to 0 and
  // picks the first list.
  const bool intro_on = intro && intro[0] && intro[0] != '0';
  const bool list_on = list && list[0];
  if (!intro_on && !list_on) return;
  pc_probe_clear();
  s_pc_probe_sample_max = 48;
  // The built-in list goes in first and takes its slots first: nine addresses from selector 4
  // leave seven for PSX_PC_PROBE.
  if (intro_on) pc_probe_arm_intro_defaults(static_cast<int>(strtol(intro, nullptr, 0)));
  if (list_on) pc_probe_parse_list(list);
  if (s_pc_probe_n) {
    s_pc_probe_armed = 1;
    printf("vantrelix: pc_probe armed (%d pcs)\n", static_cast<int>(s_pc_probe_n));
  }
}
