// The savestate container: one byte stream for every whole-machine snapshot
// (slot files, rewind entries, self-check snapshots). A 36-byte header, then
// sixteen numbered sections, little-endian throughout. Everything here runs
// on the emulation thread; results are 1 for success and 0 for failure.
#pragma once

#include "core/types/types.h"

// Only named here; users that reach into it include core/cpu/cpu.h.
typedef struct CPUState CPUState;

PSX_EXTERN_C_BEGIN

#define BOOT_STATE_MAGIC 0x50535842u // "BXSP"
// The version says whether the check below must end the container: 5 for
// the older slots, which may lack it, and for in-memory snapshots, which never
// leave RAM; 6 for slot files, which always end with it.
#define BOOT_STATE_VERSION 5u
#define BOOT_STATE_VERSION_CHECKED 6u
#define BOOT_STATE_SECTIONS 16u
#define BOOT_STATE_HEADER_BYTES 36u
#define BOOT_STATE_SECTION_HEADER_BYTES 16u
// Neither a container nor an inflated section may be larger.
#define BOOT_STATE_MAX_BYTES 0x4000000u
// A compressed container (a slot file) ends with a check after its last
// section: "BXCK", the CRC-32 of every byte before it and their count,
// three little-endian words. Readers stop after the last section, so older
// ones never see it. A container of version 5 without one is taken only when
// its sections end exactly where it ends.
#define BOOT_STATE_CHECK_MAGIC 0x4B435842u // "BXCK"
#define BOOT_STATE_CHECK_BYTES 12u

typedef struct BootStateHeader {
  u32 magic;
  u32 version;
  u32 bios;         // word sum of the loaded BIOS image
  u32 entry;        // the game executable's entry pc
  u32 codegen_hash; // of this build's translated code
  u32 abi_tag;
  u32 codegen_ver;
  u32 section_count;
  u32 reserved;
} BootStateHeader;

typedef struct BootStateSection {
  u32 id;    // 1..16
  u32 flags; // 0 stored as is, 1 a u32 length and a zlib stream
  u64 length;
} BootStateSection;

// The destination of one write, owned by the caller: a growable heap buffer.
// raw: never compress, end without the check (version 5), and take VRAM
// from the mirror while the GPU tracks dirty rows; otherwise version 6 and
// the check at the end. vram_direct: read VRAM through the renderer and leave the
// mirror and its statistics alone.
typedef struct BootStateWriter {
  u8 *data;
  u64 used;
  u64 capacity;
  s32 raw;
  s32 vram_direct;
} BootStateWriter;

int boot_state_save_to(BootStateWriter *writer, const CPUState *cpu, u32 bios, u32 entry);
// Compressed, through the atomic file writer: a failed save keeps the old file.
int boot_state_save(const CPUState *cpu, u32 bios, u32 entry, const char *path);
// A new heap buffer the caller frees; *out_len is the bytes used.
int boot_state_save_buffer(const CPUState *cpu, u32 bios, u32 entry, u8 **out, size_t *out_len);
int boot_state_save_buffer_raw(const CPUState *cpu, u32 bios, u32 entry, u8 **out, size_t *out_len);

// Whether the header fits this build, BIOS and game, and the container is
// whole: its check, which version 6 requires, matches its bytes, and without
// one its sections add up to its length. `why` (may be null) receives the
// reasons joined by ",".
int boot_state_check_buffer(const void *buf, size_t len, u32 bios, u32 entry, char *why, size_t why_size);
// Checks every section before anything changes, then applies them to the
// live machine and writes the CPU section into `cpu`. A section its device
// refuses puts the machine back as it was. The caller resynchronises and
// resumes.
int boot_state_load_buffer(const void *buf, size_t len, u32 bios, u32 entry, CPUState *cpu);
// Reads only a regular file of a slot's size, never waiting on a pipe or a
// device; a refused file is named in one "vantrelix: " line and left as it is.
int boot_state_load(const char *path, u32 bios, u32 entry, CPUState *cpu);

// A one-shot savestate written when the game executable first starts: the
// machine's boot_state_trigger_capture runs the second once installed.
void boot_state_set_capture(const char *path, u32 bios, u32 entry);
void boot_state_run_capture(CPUState *cpu);

double boot_state_mono_ms(void);

// The VRAM mirror of raw snapshots: invalidate, and what the last raw save
// copied (512 rows = all of it).
void boot_state_vram_mirror_reset(void);
u32 boot_state_last_vram_dirty_rows(void);
int boot_state_last_vram_incremental(void);

PSX_EXTERN_C_END
