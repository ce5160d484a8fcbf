// The container's front doors: files, heap buffers, the boot-state capture
// and the clock the load timing uses.
//
// Loads and saves run inside the savestate poll, whose frames a long jump
// leaves: plain data only.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/atomic_file/atomic_file.h"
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
  // In-memory snapshots (raw) go without the check: they never leave RAM.
  if (!boot_state_save_to(&w, cpu, bios, entry) || (!raw && !boot_state_append_check(&w))) {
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

extern "C" int boot_state_load(const char *path, u32 bios, u32 entry, CPUState *cpu) {
  FILE *f = path ? fopen(path, "rb") : nullptr;
  if (!f) {
    fprintf(stderr, "boot_state: reject \xE2\x80\x94 missing %s\n", path ? path : "(null)");
    return 0;
  }
  long size = -1;
  if (fseek(f, 0, SEEK_END) == 0) size = ftell(f);
  if (size < (long)BOOT_STATE_HEADER_BYTES || size > (long)BOOT_STATE_MAX_BYTES) {
    fprintf(stderr, "boot_state: reject \xE2\x80\x94 bad size %ld for %s\n", size, path);
    fclose(f);
    return 0;
  }
  u8 *data = (u8 *)malloc((size_t)size);
  const int read_whole =
      data && fseek(f, 0, SEEK_SET) == 0 && fread(data, 1, (size_t)size, f) == (size_t)size;
  fclose(f);
  if (!read_whole) fprintf(stderr, "boot_state: reject \xE2\x80\x94 cannot read %s\n", path);
  const int ok = read_whole && boot_state_load_buffer(data, (size_t)size, bios, entry, cpu);
  free(data);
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
