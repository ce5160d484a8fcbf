// The container's front doors: files, heap buffers, the boot-state capture
// and the clock the load timing uses.
//
// Loads and saves run inside the savestate poll, whose frames a long jump
// leaves: plain data only.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/atomic_file/atomic_file.h"
#include "platform/file_kind/file_kind.h"
#include "platform/time/time.h"
#include "savestate/container/boot_state_parts.h"

#define COMPRESSED_FIRST_BUFFER (2u * 1024u * 1024u)
#define RAW_FIRST_BUFFER (5u * 1024u * 1024u)

static char s_capture_path[512];
static u32 s_capture_checksum;
static u32 s_capture_entry_pc;

static int save_into_buffer(const CPUState *cpu, u32 bios, u32 entry, int raw, u8 **out, size_t *out_len) {
  if (!out || !out_len) return 0;
  *out = nullptr;
  *out_len = 0;
  const size_t first = raw ? RAW_FIRST_BUFFER : COMPRESSED_FIRST_BUFFER;
  BootStateWriter w = {(u8 *)malloc(first), 0, first, raw, 0};
  if (!w.data) return 0;
  if (!boot_state_save_to(&w, cpu, bios, entry)) {
    free(w.data);
    return 0;
  }
  *out = w.data;
  *out_len = (size_t)w.used;
  return 1;
}

extern "C" int boot_state_save_buffer(const CPUState *cpu, u32 bios, u32 entry, u8 **out, size_t *out_len) {
  return save_into_buffer(cpu, bios, entry, 0, out, out_len);
}

extern "C" int boot_state_save_buffer_raw(const CPUState *cpu, u32 bios, u32 entry, u8 **out, size_t *out_len) {
  return save_into_buffer(cpu, bios, entry, 1, out, out_len);
}

// The whole container is built first and then replaces the file in one step,
// so a failed save leaves the old file as it was.
extern "C" int boot_state_save(const CPUState *cpu, u32 bios, u32 entry, const char *path) {
  if (!path || !path[0]) return 0;
  u8 *data = nullptr;
  size_t n = 0;
  if (!save_into_buffer(cpu, bios, entry, 0, &data, &n)) return 0;
  char err[BOOT_STATE_WHY_BYTES];
  const int rc = plat_write_file_atomic(path, data, n, err, sizeof err);
  free(data);
  if (rc != 0) {
    fprintf(stderr, "boot_state: save failed \xE2\x80\x94 %s\n", err);
    return 0;
  }
  return 1;
}

// The largest slot holds every section stored as it is: RAM (2 MiB), VRAM
// (1 MiB), SPU RAM (512 KiB) and a few KiB of registers, under 3.7 MiB
// even when zlib cannot shrink them. Twice that is more than any slot ever
// was, so a larger file is not read at all.
#define SLOT_FILE_MAX_BYTES (8u * 1024u * 1024u)

// The heap buffer the platform reader fills: plain data, as the poll needs.
struct SlotBytes {
  u8 *data;
  size_t size;
};

static unsigned char *slot_room(void *ctx, size_t size) {
  SlotBytes *b = (SlotBytes *)ctx;
  if (!size) {
    free(b->data);
    *b = {nullptr, 0};
    return nullptr;
  }
  u8 *grown = (u8 *)realloc(b->data, size);
  if (!grown) return nullptr;
  *b = {grown, size};
  return grown;
}

// The whole slot file into a new heap buffer, never waiting on a pipe or a
// device in its place; 0 with what is wrong in `why`, to follow the path.
static int read_slot_file(const char *path, u8 **out, size_t *out_len, char *why) {
  SlotBytes bytes = {nullptr, 0};
  const PlatFileRead r = plat_read_regular_file(path, SLOT_FILE_MAX_BYTES, slot_room, &bytes);
  if (r.kind != PLAT_FILE_REGULAR)
    snprintf(why, BOOT_STATE_WHY_BYTES, "is %s", plat_file_kind_text(r.kind));
  else if (r.too_large)
    snprintf(why, BOOT_STATE_WHY_BYTES, "is larger than %u MiB, more than any savestate holds",
             SLOT_FILE_MAX_BYTES >> 20);
  else if (r.error)
    snprintf(why, BOOT_STATE_WHY_BYTES, "cannot be read: %s", strerror(r.error));
  else if (r.size < BOOT_STATE_HEADER_BYTES)
    snprintf(why, BOOT_STATE_WHY_BYTES, "not loaded: bad size %llu (a savestate holds at least %u bytes)",
             (unsigned long long)r.size, BOOT_STATE_HEADER_BYTES);
  else {
    *out = bytes.data;
    *out_len = (size_t)r.size;
    return 1;
  }
  free(bytes.data);
  return 0;
}

extern "C" int boot_state_load(const char *path, u32 bios, u32 entry, CPUState *cpu) {
  if (!path || !path[0]) {
    fprintf(stderr, "vantrelix: savestate: no slot file named\n");
    return 0;
  }
  u8 *data = nullptr;
  size_t size = 0;
  char why[BOOT_STATE_WHY_BYTES];
  if (!read_slot_file(path, &data, &size, why)) {
    fprintf(stderr, "vantrelix: savestate %s %s\n", path, why);
    return 0;
  }
  const int ok = boot_state_load_quiet(data, size, bios, entry, cpu, why);
  free(data);
  if (!ok) fprintf(stderr, "vantrelix: savestate %s not loaded: %s; the file is left as it is\n", path, why);
  return ok;
}

extern "C" void boot_state_set_capture(const char *path, u32 bios, u32 entry) {
  snprintf(s_capture_path, sizeof s_capture_path, "%s", path ? path : "");
  s_capture_checksum = bios;
  s_capture_entry_pc = entry;
}

extern "C" void boot_state_run_capture(CPUState *cpu) {
  if (!s_capture_path[0]) return;
  if (cpu) boot_state_save(cpu, s_capture_checksum, s_capture_entry_pc, s_capture_path);
  s_capture_path[0] = '\0';
}

extern "C" double boot_state_mono_ms(void) { return (double)plat_monotonic_ns() / 1e6; }
