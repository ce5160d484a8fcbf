// Private to gpu/snapshot.
// The snapshot's fields in payload order, shared by the emitter, the reader
// and the text dump.
#pragma once

#include "gpu/gpu.h"
#include "gpu/gpu_state.h"

#include <stddef.h>

PSX_EXTERN_C_BEGIN

typedef struct GpuSnapField {
  const char *name;
  size_t offset; // into GpuState
  u8 size;       // 2 or 4
  u8 in_dump;    // 0 for the fields the text dump leaves out
} GpuSnapField;

// Every field in order; gp0_cmd_buf counts as 16 entries named gp0_cmd_buf.
extern const GpuSnapField g_gpu_snap_fields[];
extern const int g_gpu_snap_field_count;

// A field's value, zero-extended; and its store (a 16-bit field keeps the low half).
u32 gpu_snap_field_get(const GpuState *s, const GpuSnapField *f);
void gpu_snap_field_set(GpuState *s, const GpuSnapField *f, u32 v);

PSX_EXTERN_C_END
