// The list of addresses the function-entry trace records.
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"

#include "platform/env/env.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#define ARM_MAX 32u

static u32 s_arm_targets[ARM_MAX];
static u32 s_arm_count = 0;
static u8 s_arm_record_all = 0;
u32 g_fntrace_arm_any = 0;

extern "C" void fntrace_arm_clear(void) {
  s_arm_count = 0;
  s_arm_record_all = 0;
  g_fntrace_arm_any = 0;
  fntrace_parties_changed();
}

// Two values are commands, not addresses: -1 turns on recording of everything and leaves the list
// as it is, 0 empties it. A repeated address returns before the change notice, and once 32 are
// held a further one is not stored.
extern "C" void fntrace_arm(int addr) {
  if (addr == -1) {
    s_arm_record_all = 1;
    g_fntrace_arm_any = 1;
    fntrace_parties_changed();
    return;
  }
  if (addr == 0) {
    fntrace_arm_clear();
    return;
  }
  const u32 a = (u32)addr;
  for (u32 i = 0; i < s_arm_count; ++i)
    if (s_arm_targets[i] == a) return;
  if (s_arm_count < ARM_MAX) s_arm_targets[s_arm_count++] = a;
  g_fntrace_arm_any = 1;
  fntrace_parties_changed();
}

extern "C" u32 fntrace_arm_count(void) { return s_arm_count; }
// The 0 for an index past the end cannot be mistaken for an entry, since fntrace_arm never stores
// 0.
extern "C" u32 fntrace_arm_get(u32 i) { return i < s_arm_count ? s_arm_targets[i] : 0; }
extern "C" int fntrace_arm_all(void) { return s_arm_record_all; }

static int is_sep(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ';'; }

extern "C" void fntrace_arm_from_env(const char *name) {
  const char *p = psx_env_value(name);
  if (!p) return;
  while (*p) {
    if (is_sep(*p)) {
      ++p;
      continue;
    }
    // Only a whole token counts: "allow" fails the test on p[3] and is skipped below.
    if (strncasecmp(p, "all", 3) == 0 && (p[3] == 0 || is_sep(p[3]))) {
      fntrace_arm(-1);
      p += 3;
      continue;
    }
    char *end = nullptr;
    const unsigned long v = strtoul(p, &end, 0);
    // Base 0 reads 0x10 as 16 and 010 as 8, while 12ab stops early and is skipped. A token of 0
    // clears what earlier tokens armed.
    if (end != p && (*end == 0 || is_sep(*end))) {
      fntrace_arm((int)(u32)v);
      p = end;
      continue;
    }
    while (*p && !is_sep(*p)) ++p; // not a number: skip the token
  }
}
