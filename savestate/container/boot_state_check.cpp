// The header check: does a container belong to this build, BIOS and game?
#include <stdio.h>
#include <string.h>

#include "build/codegen_hash.h"
#include "core/cpu/cpu.h"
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

// The check a container ends with, when it has one: its bytes must be the
// ones it was made of. 0 with the reason in `text`.
static int check_matches(const u8 *h, size_t len, char *text, size_t size) {
  if (len < BOOT_STATE_HEADER_BYTES + BOOT_STATE_CHECK_BYTES) return 1;
  const size_t body = len - BOOT_STATE_CHECK_BYTES;
  const u8 *check = h + body;
  if (psx_le_get32(check) != BOOT_STATE_CHECK_MAGIC || psx_le_get32(check + 8) != body) return 1;
  const u32 kept = psx_le_get32(check + 4), now = boot_state_crc(h, body);
  if (kept == now) return 1;
  snprintf(text, size, "damaged(crc=%08X want %08X)", now, kept);
  return 0;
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
  if (version != BOOT_STATE_VERSION) {
    snprintf(text, sizeof text, "version=%u(want %u..%u)", version, BOOT_STATE_VERSION, BOOT_STATE_VERSION);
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
  if (!check_matches(h, len, text, sizeof text)) add_reason(why, why_size, &count, text);
  return count == 0;
}
