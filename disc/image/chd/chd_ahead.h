// Public header of disc/image/chd.
// Hunks of a CHD decoded ahead of a sequential reader by a few worker
// threads, each with its own handle on the file, into a small bounded
// cache. What a read returns does not depend on the workers: a hunk they
// have not finished, or failed on, is decoded by the reader itself.
#pragma once

#include "disc/image/chd/chd.h"

extern "C" {

struct chd_ahead;

// Null when `workers` is 0 or no worker could be started; `ahead` hunks
// past each read are queued.
chd_ahead *chd_ahead_open(const char *path, unsigned workers, unsigned ahead);
void chd_ahead_close(chd_ahead *ahead);
// Hunk `hunk` into buffer, as chd_read(file, hunk, buffer) gives it; then
// the hunks after it are queued for the workers.
chd_error chd_ahead_read(chd_ahead *ahead, chd_file *file, uint32_t hunk, void *buffer);

}  // extern "C"
