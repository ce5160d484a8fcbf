// Public header of gpu/ws.
// The draw census: one record per drawing command in a large ring, for tuning
// a game's widescreen settings; dumped to CSV by the debug server. It takes
// records only while it is on and a reader is attached.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define WS_CENSUS_RECORDS 2097152u

typedef struct WsCensusRecord {
  u32 frame;
  u32 src_addr;
  s16 cam_x, cam_y;
  s16 x, y, xmin, xmax;
  s16 base_x;
  u8 opcode, tagged;
} WsCensusRecord;

// Returns the new state.
int gpu_ws_census_set(int on);
u64 gpu_ws_census_seq(void);
// 1 while the ring's storage exists.
int gpu_ws_census_allocated(void);
// The last detach frees the ring and forgets its records; a detach too many
// does nothing.
void gpu_ws_census_attach(void);
void gpu_ws_census_detach(void);
int gpu_ws_census_attached(void);
// Records of frames first .. last, oldest first, as CSV into `file_name` in the
// working directory; a bare file name only. Returns the lines written, 0 when
// nothing was ever recorded, -1 when the file cannot be written.
int gpu_ws_census_dump(u32 first_frame, u32 last_frame, const char *file_name);
// One drawing command (0x20-0x7F) with its X extent, while the census is on
// and read.
void ws_census_record(u8 opcode, int x, int y, int xmin, int xmax, int tagged);

PSX_EXTERN_C_END
