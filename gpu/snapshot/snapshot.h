// The GPU registers and command-processor state as one fixed 288-byte
// savestate payload (VRAM travels in a section of its own).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

enum { GPU_SNAPSHOT_BYTES = 288 };

// Count mode when cursor is null; write mode stops at the first field that
// does not fit before end (a null end leaves no room).
typedef struct GpuSnapEmitter {
  u8 *cursor;
  u8 *end;
  u64 count;
} GpuSnapEmitter;

void gpu_snap_emit(GpuSnapEmitter *e);
u32 gpu_snapshot_bytes(void);
// buf must hold gpu_snapshot_bytes() bytes; null writes nothing.
void gpu_snapshot_write(void *buf);
// 1 when restored; 0 when refused (wrong size, or fields no GPU state can
// hold), and then nothing changes.
int gpu_snapshot_read(const void *buf, u32 len);

u32 gpu_cosim_snapshot_bytes(void);
void gpu_cosim_snapshot_write(void *buf);
// One line of " name value" pairs.
void gpu_cosim_dump(char *buf, u32 size);

PSX_EXTERN_C_END
