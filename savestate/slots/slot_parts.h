// Public header of savestate/slots.
// Inside the slot files: the pieces the configuration, the file operations
// and the thumbnails share.
#pragma once

#include "savestate/slots/slots.h"

PSX_EXTERN_C_BEGIN

#define SAVESTATE_PATH_BYTES 600u
#define SAVESTATE_MIGRATION_MARKER ".pst_bios_isolated"

// Moves the legacy slot files directly in `root` into per-BIOS folders and
// writes the marker; once per root, decided by the marker.
void savestate_migrate_root(const char *root, u32 reduzere_wordsum);

// The thumbnail's path, as savestate_slot_path.
int savestate_thumb_path(unsigned slot, char *buf, size_t size);

PSX_EXTERN_C_END
