#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"
#include "platform/text/text.h"

#include <string.h>

const char *overlay_loader_arch_abi(void) { return "linux-x64"; }

int parse_hex8(const char *text, u32 *value) {
  if (!text) return 0;
  u32 v = 0;
  for (int i = 0; i < 8; ++i) {
    const int d = psx_hex_digit(text[i]);
    if (d < 0) return 0;
    v = (v << 4) | (u32)d;
  }
  if (value) *value = v;
  return 1;
}

// "RRRRRRRR_CCCCCCCC.so" or "RRRRRRRR_CCCCCCCC_XXXXXXXX.so".
int psx_overlay_cache_name_parse(const char *name, u32 *region, u32 *crc) {
  if (!name) return 0;
  const size_t len = strlen(name);
  if (len != 20 && len != 29) return 0;
  if (name[8] != '_' || strcmp(name + len - 3, ".so") != 0) return 0;
  u32 r, c, x;
  if (!parse_hex8(name, &r) || !parse_hex8(name + 9, &c)) return 0;
  if (len == 29 && (name[17] != '_' || !parse_hex8(name + 18, &x))) return 0;
  if (region) *region = r;
  if (crc) *crc = c;
  return 1;
}
