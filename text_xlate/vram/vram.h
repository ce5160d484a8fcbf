// Pictures of text the game uploads into VRAM, replaced by the language's.
#pragma once

// The installed upload entry: patches lying wholly inside the uploaded
// rectangle whose pixels match are replaced.
void xlate_vram_upload(int x, int y, int w, int h);

// Writes every patch whose source pixels are in VRAM (with `force`, wherever
// the rectangle is) and returns how many; the caller holds g_mtx.
int vram_patches_apply_locked(int x, int y, int w, int h, bool force);
