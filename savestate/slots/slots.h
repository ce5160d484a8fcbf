// The twelve save-state slots (0..11, shown as 1..12) of one game and BIOS
// build: a folder per BIOS under a root, the one-time move of older slot
// files out of the root, file names, thumbnails and plain file operations.
// Every slot operation returns 0 and does nothing for a slot above 11 or
// before savestate_configure.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define SAVESTATE_SLOTS 12u
#define SAVESTATE_THUMB_W 128
#define SAVESTATE_THUMB_H 96
#define SAVESTATE_THUMB_MAGIC 0x48545350u // "PSTH"
#define SAVESTATE_THUMB_FILE_BYTES (12u + SAVESTATE_THUMB_W * SAVESTATE_THUMB_H * 4u)
// A slot file larger than this is not read.
#define SAVESTATE_SLOT_MAX_BYTES 0x800000u

// Once at start-up, when the game's entry pc is known. An empty root keeps
// slot files in the working folder; an empty token uses the root itself.
void savestate_configure(const char *root, u32 bios_checksum, u32 entry_pc, const char *bios_token,
                         u32 reduzere_wordsum);
// Whether savestate_configure ran.
int savestate_configured(void);
// Creates the folder and its missing parents; never reports failure.
void ensure_dir(const char *path);

const char *savestate_dir(void);
const char *savestate_root_dir(void);
const char *savestate_bios_token(void);
u32 savestate_reduzere_wordsum(void);
// Either pointer may be null.
void savestate_get_integrity(u32 *bios_checksum, u32 *entry_pc);

// Formats the slot file's path; 0 for a null or empty buffer too.
int savestate_slot_path(unsigned slot, char *buf, size_t size);
// A slot exists when its file has at least one byte.
int savestate_slot_exists(unsigned slot);
// Seconds since 1970; *mtime is 0 unless 1 is returned.
int savestate_slot_mtime(unsigned slot, int64_t *mtime);

// The current display sampled to 128 x 96 pixels 0xFFRRGGBB (nearest
// neighbour); every pixel is disabled_pixel while the display is off.
void savestate_sample_display(u32 *pixels, u32 disabled_pixel);
// The thumbnail: 128 x 96 pixels 0xFFRRGGBB of the current display.
int savestate_capture_thumb(unsigned slot);
int savestate_read_thumb(unsigned slot, u32 *pixels, int width, int height);

// The whole slot file in a new heap buffer the caller frees.
int savestate_read_slot(unsigned slot, void **data, size_t *len);
// Whether a load would accept the slot's container; `reason` (may be null)
// receives why not.
int savestate_slot_compatible(unsigned slot, char *reason, size_t size);
// Replaces the slot file with a ready-made container; a failure keeps the
// old file.
int savestate_write_slot(unsigned slot, const void *data, size_t len);

PSX_EXTERN_C_END
