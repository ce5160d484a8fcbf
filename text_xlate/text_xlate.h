// Text translation: the game's Japanese text replaced, while it runs, with
// text from the TOML tables in the "translations" folder, for the chosen
// language. With PSX_XLATE_CAPTURE=1 the Japanese strings the game passes
// are collected for table authors.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Once, after the game configuration: the tables folder is
// `base_dir`/translations, the language PSX_LANG, else `lang`.
void text_xlate_init(const char *base_dir, const char *lang);
// After the launcher: the player's language (PSX_LANG still wins; null
// switches translation off). The tables are reloaded when it changes.
void text_xlate_set_language(const char *lang);
// Puts the translation's dispatch and VRAM-upload hooks into the machine.
void text_xlate_install(void);

// The layer's state as JSON into `buf` (at most `size` bytes, terminated);
// returns the length the formatting produced, 0 for no buffer. `sub`:
// "stats" (also null), "reload", "glyph", "vpatch", "todo", anything else
// every captured string.
int text_xlate_debug_json(const char *sub, char *buf, int size);

PSX_EXTERN_C_END
