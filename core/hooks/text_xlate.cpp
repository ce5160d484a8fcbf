// SEAM: text_xlate replaces this file.
#include "core/hooks/text_xlate.h"

void text_xlate_on_dispatch(CPUState *, u32) {}

void text_xlate_vram_upload(int, int, int, int) {}
