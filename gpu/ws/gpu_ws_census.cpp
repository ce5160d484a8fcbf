// The draw census ring and its CSV dump.
#include "gpu/ws/gpu_ws_census.h"

#include "core/bus/bus.h"
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/ws/gpu_ws_state.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/paths/paths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {

// Logs drawing commands into a lazily allocated ring and writes a chosen span of frames out as
// CSV. A record is taken only while the switch is on and at least one reader is attached. The
// running sequence number gives both the write position and, in the dump, the oldest record still
// held.
static WsCensusRecord *ws_census = nullptr;
static u64 ws_census_seq = 0;
static int ws_census_on = 1;
static u32 s_readers;

// Stores the comparison result, so any non-zero argument becomes 1.
int gpu_ws_census_set(int on) { return ws_census_on = on != 0; }

u64 gpu_ws_census_seq(void) { return ws_census_seq; }

int gpu_ws_census_allocated(void) { return ws_census != nullptr; }

void gpu_ws_census_attach(void) { ++s_readers; }

void gpu_ws_census_detach(void) {
  // The first test keeps a surplus detach from wrapping the unsigned count; the second leaves the
  // ring alone while readers remain.
  if (!s_readers || --s_readers) return;
  free(ws_census);
  ws_census = nullptr;
  ws_census_seq = 0;
}

int gpu_ws_census_attached(void) { return s_readers != 0; }

void ws_census_record(u8 opcode, int x, int y, int xmin, int xmax, int tagged) {
  if (!ws_census_on || !s_readers) return;
  if (!ws_census) {
    ws_census = (WsCensusRecord *)calloc(WS_CENSUS_RECORDS, sizeof(WsCensusRecord));
    if (!ws_census) {
      // Switching off after a failed allocation avoids retrying a 48 MiB request on every draw;
      // recording resumes only after gpu_ws_census_set turns it on again.
      ws_census_on = 0;
      return;
    }
  }
  // The sequence number never wraps to the ring size itself, so once the ring is full each record
  // replaces the oldest.
  WsCensusRecord &r = ws_census[ws_census_seq % WS_CENSUS_RECORDS];
  r.frame = ws_now();
  r.src_addr = g_gpu.gp0_cmd_source_addr;
  r.cam_x = (s16)psx_read_half(0x1F800176u);
  r.cam_y = (s16)psx_read_half(0x1F800186u);
  r.x = (s16)x;
  r.y = (s16)y;
  r.xmin = (s16)xmin;
  r.xmax = (s16)xmax;
  r.base_x = (s16)g_gpu.draw_area_left;
  r.opcode = opcode;
  r.tagged = (u8)(tagged != 0);
  ++ws_census_seq;
}

int gpu_ws_census_dump(u32 first_frame, u32 last_frame, const char *file_name) {
  if (!ws_census) return 0;
  char path[4096];
  if (!plat_diag_path(file_name, path, sizeof path)) return -1;
  std::string out = "frame,src_addr,cam_x,cam_y,x,y,xmin,xmax,base_x,opcode,tagged\n";
  const u64 count = ws_census_seq < WS_CENSUS_RECORDS ? ws_census_seq : WS_CENSUS_RECORDS;
  int lines = 0;
  char line[128];
  // With 2097155 records taken, the walk starts at number 3, because 0 to 2 have been overwritten.
  for (u64 n = ws_census_seq - count; n < ws_census_seq; ++n) {
    const WsCensusRecord &r = ws_census[n % WS_CENSUS_RECORDS];
    if (r.frame < first_frame || r.frame > last_frame) continue;
    // The longest possible line is 78 characters, so the buffer never truncates one.
    snprintf(line, sizeof line, "%u,0x%08X,%d,%d,%d,%d,%d,%d,%d,0x%02X,%u\n", r.frame, r.src_addr,
             r.cam_x, r.cam_y, r.x, r.y, r.xmin, r.xmax, r.base_x, r.opcode, r.tagged);
    out += line;
    ++lines;
  }
  if (plat_write_file_atomic(path, out.data(), out.size(), nullptr, 0) != 0) return -1;
  return lines;
}

} // extern "C"
