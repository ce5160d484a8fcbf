// The header check: does a container belong to this build, BIOS and game,
// and is it whole?
#include <stdio.h>
#include <string.h>

#include "build/codegen_hash.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "savestate/container/boot_state_parts.h"

// Appends one reason, cut to what the caller's buffer holds.
static void add_reason(char *why, size_t size, int *count, const char *text) {
  if (why && size) {
    size_t used = strlen(why);
    if (*count && used + 1 < size) {
      why[used++] = ',';
      why[used] = '\0';
    }
    if (used + 1 < size) {
      strncat(why, text, size - used - 1);
    }
  }
  ++*count;
}

// Whether the container is whole: the check it ends with matches its bytes
// and covers its sections; without one (only version 5 may lack it) its
// sections end where it ends, so a cut or grown file is never taken for an
// older one. 0 with the reason in `text` (BOOT_STATE_WHY_BYTES).
static int whole(const u8 *h, size_t len, u32 version, char *text) {
  size_t body = len;
  if (len >= BOOT_STATE_HEADER_BYTES + BOOT_STATE_CHECK_BYTES) {
    const u8 *check = h + len - BOOT_STATE_CHECK_BYTES;
    if (psx_le_get32(check) == BOOT_STATE_CHECK_MAGIC && psx_le_get32(check + 8) == len - BOOT_STATE_CHECK_BYTES)
      body = len - BOOT_STATE_CHECK_BYTES;
  }
  if (body != len) {
    const u32 kept = psx_le_get32(h + body + 4), now = boot_state_crc(h, body);
    if (kept != now) {
      snprintf(text, BOOT_STATE_WHY_BYTES, "damaged(crc=%08X want %08X)", now, kept);
      return 0;
    }
  } else if (version != BOOT_STATE_VERSION) {
    snprintf(text, BOOT_STATE_WHY_BYTES, "damaged(no check at its end: cut, grown or overwritten)");
    return 0;
  }
  size_t end = 0;
  if (!boot_state_sections_end(h, body, &end, text)) return 0;
  // Bytes between the sections and a matching check are the writer's own.
  if (body == len && end != len) {
    snprintf(text, BOOT_STATE_WHY_BYTES, "damaged(its sections end after %zu of its %zu bytes)", end, len);
    return 0;
  }
  return 1;
}

extern "C" int boot_state_check_buffer(const void *buf, size_t len, u32 bios, u32 entry, char *why,
                                       size_t why_size) {
  if (why && why_size) why[0] = '\0';
  int count = 0;
  if (!buf || len < BOOT_STATE_HEADER_BYTES) {
    add_reason(why, why_size, &count, "missing_or_truncated");
    return 0;
  }
  if (len > BOOT_STATE_MAX_BYTES) {
    add_reason(why, why_size, &count, "too_large");
    return 0;
  }
  const u8 *h = (const u8 *)buf;
  char text[96];
  const u32 magic = psx_le_get32(h), version = psx_le_get32(h + 4), saved_bios = psx_le_get32(h + 8),
            saved_entry = psx_le_get32(h + 12), hash = psx_le_get32(h + 16), abi = psx_le_get32(h + 20),
            ver = psx_le_get32(h + 24);
  if (magic != BOOT_STATE_MAGIC) {
    snprintf(text, sizeof text, "magic=%08X(want %08X)", magic, BOOT_STATE_MAGIC);
    add_reason(why, why_size, &count, text);
  }
  const int known = magic == BOOT_STATE_MAGIC &&
                    (version == BOOT_STATE_VERSION || version == BOOT_STATE_VERSION_CHECKED);
  if (version != BOOT_STATE_VERSION && version != BOOT_STATE_VERSION_CHECKED) {
    snprintf(text, sizeof text, "version=%u(want %u..%u)", version, BOOT_STATE_VERSION, BOOT_STATE_VERSION_CHECKED);
    add_reason(why, why_size, &count, text);
  }
  if (saved_bios != bios) {
    snprintf(text, sizeof text, "bios=%08X(want %08X)", saved_bios, bios);
    add_reason(why, why_size, &count, text);
  }
  if (saved_entry != entry) {
    snprintf(text, sizeof text, "entry=%08X(want %08X)", saved_entry, entry);
    add_reason(why, why_size, &count, text);
  }
  if (hash != PSX_CODEGEN_HASH) {
    snprintf(text, sizeof text, "codegen_hash=%08X(want %08X)", hash, PSX_CODEGEN_HASH);
    add_reason(why, why_size, &count, text);
  }
  if (abi != (u32)PSX_OVERLAY_ABI) {
    snprintf(text, sizeof text, "abi_tag=%d(want %d)", (int)abi, PSX_OVERLAY_ABI);
    add_reason(why, why_size, &count, text);
  }
  if (ver != PSX_CODEGEN_VERSION) {
    snprintf(text, sizeof text, "codegen_ver=%u(want %u)", ver, PSX_CODEGEN_VERSION);
    add_reason(why, why_size, &count, text);
  }
  // The layout of a format this build does not know tells nothing more.
  char damage[BOOT_STATE_WHY_BYTES];
  if (known && !whole(h, len, version, damage)) add_reason(why, why_size, &count, damage);
  return count == 0;
}
