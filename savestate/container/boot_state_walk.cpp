// The section walk: every section checked and inflated before the machine is
// touched, so that a broken container changes nothing.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "devices/dma/dma.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/snapshot/snapshot.h"
#include "savestate/container/boot_state_parts.h"

// The MDEC section's fixed part; its tail grows with the decoder's buffers.
#define MDEC_FIXED_BYTES 340u
// The SIO reader also takes the older layout without the rumble fields.
#define SIO_OLD_LAYOUT_SHORTER 16u

// Indexed by section id, so the order must follow BootStateId; slot 0 is a filler because ids
// start at 1.
static const char *const kNames[BOOT_STATE_SECTIONS + 1] = {
    "",         "CPU",   "RAM",   "scratchpad", "interrupts", "root counters",  "cycles", "GPU", "VRAM",
    "SPU",      "SPU RAM", "CD-ROM", "DMA",     "SIO",        "dirty bitmap", "MDEC",   "icache"};

// Whether `n` bytes are a length the section's reader can take; `want`
// receives the rule for the reason.
static int length_fits(u32 id, u64 n, char *want, size_t size) {
  u64 exact = 0;
  switch (id) {
  case BS_CPU: exact = PSX_CPU_SECTION_BYTES; break;
  case BS_RAM: exact = PSX_RAM_SIZE; break;
  case BS_SCRATCHPAD: exact = PSX_SCRATCHPAD_SIZE; break;
  case BS_IRQ:
    snprintf(want, size, "%u or 8", PSX_IRQ_SECTION_BYTES);
    return n == PSX_IRQ_SECTION_BYTES || n == 8;
  case BS_TIMERS: exact = PSX_TIMERS_SECTION_BYTES; break;
  case BS_CYCLES: exact = 8; break;
  case BS_GPU: exact = gpu_snapshot_bytes(); break;
  case BS_VRAM: exact = BOOT_STATE_VRAM_BYTES; break;
  case BS_SPU: exact = spu_snapshot_bytes(); break;
  case BS_SPU_RAM: exact = spu_get_ram_bytes(); break;
  case BS_CDROM: exact = cdrom_snapshot_bytes(); break;
  case BS_DMA: exact = dma_snapshot_bytes(); break;
  case BS_SIO: {
    const u64 full = sio_snapshot_bytes();
    snprintf(want, size, "%llu or %llu", (unsigned long long)full,
             (unsigned long long)(full - SIO_OLD_LAYOUT_SHORTER));
    // Two layouts pass: with a full size of 116, a length of 116 or 100 fits and 108 does not.
    return n == full || n + SIO_OLD_LAYOUT_SHORTER == full;
  }
  case BS_DIRTY:
    snprintf(want, size, "a multiple of 4");
    // Zero passes too, so an empty bitmap section is legal; walk_one gives it a non-null pointer
    // to mark it present.
    return n % 4 == 0;
  case BS_MDEC:
    snprintf(want, size, "at least %u", MDEC_FIXED_BYTES);
    // Open upwards here; step_header caps the stored length and inflate_payload the inflated one,
    // both at BOOT_STATE_MAX_BYTES.
    return n >= MDEC_FIXED_BYTES;
  case BS_ICACHE: exact = PSX_ICACHE_SECTION_BYTES; break;
  default: break;
  }
  snprintf(want, size, "%llu", (unsigned long long)exact);
  return n == exact;
}

// Returns 0 so that callers can return its result directly. The id indexes kNames unchecked, so it
// must already be known to lie within the table.
__attribute__((format(printf, 3, 4))) static int refuse(char *why, u32 id, const char *format, ...) {
  char text[160];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  snprintf(why, BOOT_STATE_WHY_BYTES, "section %u (%s): %s", id, kNames[id], text);
  return 0;
}

// The payload is a 4-byte inflated size followed by the zlib stream. The size must suit the
// section id before memory is allocated for it, so a wrong number is refused cheaply.
static int inflate_payload(u32 id, const u8 *p, u64 n, BootStatePayload *out, double *ms, char *why) {
  // Below 4 bytes there is no size to read, and n - 4 further down would wrap.
  if (n < 4) return refuse(why, id, "compressed payload of %llu bytes", (unsigned long long)n);
  const u32 inflated = psx_le_get32(p);
  char want[48];
  if (inflated == 0 || inflated > BOOT_STATE_MAX_BYTES || !length_fits(id, inflated, want, sizeof want))
    return refuse(why, id, "inflates to %u bytes (want %s)", inflated, want);
  u8 *dest = (u8 *)malloc(inflated);
  if (!dest) return refuse(why, id, "no memory for %u inflated bytes", inflated);
  const double t0 = boot_state_mono_ms();
  // Goes in as the room in dest and comes back as the bytes written. A stream too long for dest
  // makes uncompress fail; one that ends early returns Z_OK with a smaller count, so both are
  // tested.
  uLongf got = inflated;
  const int rc = uncompress(dest, &got, p + 4, (uLong)(n - 4));
  *ms += boot_state_mono_ms() - t0;
  if (rc != Z_OK || got != inflated) {
    free(dest);
    return refuse(why, id, "zlib stream does not inflate to the recorded %u bytes", inflated);
  }
  // From here the slot owns the buffer, and boot_state_parsed_free releases it.
  out->data = dest;
  out->owned = dest;
  out->length = inflated;
  return 1;
}

// The section header at `pos`, number `index` from 1: its 16 bytes and the
// payload length it records must be left in the container.
static int step_header(const u8 *buf, size_t len, size_t pos, u32 index, u32 *id, u32 *flags, u64 *n, char *why) {
  // Needs pos <= len, or the subtraction wraps. That holds because the header check demands a full
  // header and each accepted section ends within len.
  const size_t left = len - pos;
  if (left < BOOT_STATE_SECTION_HEADER_BYTES) {
    snprintf(why, BOOT_STATE_WHY_BYTES, "container ends after %zu bytes, inside section header %u", len, index);
    return 0;
  }
  const u8 *h = buf + pos;
  *id = psx_le_get32(h);
  *flags = psx_le_get32(h + 4);
  *n = (u64)psx_le_get32(h + 8) | (u64)psx_le_get32(h + 12) << 32;
  // Compares with the room left instead of adding to pos, so a huge 64-bit length cannot overflow.
  // With 100 bytes left, 16 go to the header: a payload of 84 fits, one of 85 does not.
  if (*n <= BOOT_STATE_MAX_BYTES && *n <= left - BOOT_STATE_SECTION_HEADER_BYTES) return 1;
  const unsigned long long recorded = (unsigned long long)*n;
  // An id outside the name table cannot go through refuse, so the message names the section by its
  // position instead.
  if (*id == 0 || *id > BOOT_STATE_SECTIONS) {
    snprintf(why, BOOT_STATE_WHY_BYTES, "section %u: %llu bytes recorded, %zu left in the container", index,
             recorded, left - BOOT_STATE_SECTION_HEADER_BYTES);
    return 0;
  }
  return refuse(why, *id, "%llu bytes recorded, %zu left in the container", recorded,
                left - BOOT_STATE_SECTION_HEADER_BYTES);
}

extern "C" int boot_state_sections_end(const u8 *buf, size_t len, size_t *end, char *why) {
  const u32 count = psx_le_get32(buf + 28);
  size_t pos = BOOT_STATE_HEADER_BYTES;
  // A wildly wrong count still ends soon: each step uses up at least the 16 header bytes, so the
  // container runs out and step_header refuses.
  for (u32 i = 0; i < count; ++i) {
    u32 id = 0, flags = 0;
    u64 n = 0;
    if (!step_header(buf, len, pos, i + 1, &id, &flags, &n, why)) return 0;
    pos += BOOT_STATE_SECTION_HEADER_BYTES + (size_t)n;
  }
  *end = pos;
  return 1;
}

// Moves *pos and adds to the order only once the section is accepted. Relies on boot_state_walk
// having zeroed `out`, as a null data pointer means "not seen yet".
static int walk_one(const u8 *buf, size_t len, size_t *pos, BootStateParsed *out, char *why) {
  u32 id = 0, flags = 0;
  u64 n = 0;
  if (!step_header(buf, len, *pos, out->count + 1, &id, &flags, &n, why)) return 0;
  if (id == 0 || id > BOOT_STATE_SECTIONS) {
    snprintf(why, BOOT_STATE_WHY_BYTES, "section id %u (want 1..%u)", id, BOOT_STATE_SECTIONS);
    return 0;
  }
  // Also keeps order[] within bounds: with no id accepted twice, at most 16 entries are ever
  // written.
  if (out->by_id[id].data) return refuse(why, id, "appears twice");
  const u8 *p = buf + *pos + BOOT_STATE_SECTION_HEADER_BYTES;
  BootStatePayload *slot = &out->by_id[id];
  if (flags == 1) {
    if (!inflate_payload(id, p, n, slot, &out->inflate_ms, why)) return 0;
  } else if (flags == 0) {
    char want[48];
    if (!length_fits(id, n, want, sizeof want))
      return refuse(why, id, "%llu bytes (want %s)", (unsigned long long)n, want);
    // An empty payload still marks the section as present.
    slot->data = n ? p : buf;
    slot->length = n;
  } else {
    return refuse(why, id, "flags %u (want 0 or 1)", flags);
  }
  out->order[out->count++] = (u8)id;
  *pos += BOOT_STATE_SECTION_HEADER_BYTES + (size_t)n;
  return 1;
}

// Only inflated payloads are freed; the others point into the caller's container and have a null
// `owned`. Zeroing afterwards makes a second call harmless.
extern "C" void boot_state_parsed_free(BootStateParsed *parsed) {
  for (BootStatePayload &p : parsed->by_id) free(p.owned);
  memset(parsed, 0, sizeof *parsed);
}

// Reads the section count without a length check, so `buf` must hold at least a full header.
// Uncompressed sections keep pointers into `buf`, which therefore has to outlive `out`.
extern "C" int boot_state_walk(const u8 *buf, size_t len, BootStateParsed *out, char *why) {
  memset(out, 0, sizeof *out);
  why[0] = '\0';
  const u32 count = psx_le_get32(buf + 28);
  if (count == 0) {
    snprintf(why, BOOT_STATE_WHY_BYTES, "section_count=0");
    return 0;
  }
  size_t pos = BOOT_STATE_HEADER_BYTES;
  for (u32 i = 0; i < count; ++i) {
    if (!walk_one(buf, len, &pos, out, why)) {
      boot_state_parsed_free(out);
      return 0;
    }
  }
  char missing[64] = ""; // at most "1,2,...,15"
  // Stops short of the last id, so only the icache section may be absent. Without sections 3 and
  // 14 the list reads "3,14".
  for (u32 id = 1; id < BOOT_STATE_SECTIONS; ++id) {
    if (out->by_id[id].data) continue;
    const size_t used = strlen(missing);
    snprintf(missing + used, sizeof missing - used, "%s%u", used ? "," : "", id);
  }
  if (missing[0]) {
    snprintf(why, BOOT_STATE_WHY_BYTES, "missing section(s) %s", missing);
    boot_state_parsed_free(out);
    return 0;
  }
  return 1;
}
