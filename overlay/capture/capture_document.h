// Private to overlay/capture.
// The capture document the outside compiler reads: one record per run of
// selected RAM pages that holds executed or dispatch-entry words.
#pragma once

#include "core/types/types.h"

#include <cstdio>

bool capture_document_write(FILE *out, u32 page_words, const u32 *pages, const u32 *dispatch_bits,
                            const u32 *exec_bits, const u8 *ram);
