// The snapshot fields as one line of text, for comparing two runs by eye.
#include "gpu/snapshot/snapshot.h"
#include "gpu/snapshot/gpu_snapshot_fields.h"

#include <stdio.h>
#include <string.h>

extern "C" void gpu_cosim_dump(char *buf, u32 size) {
  if (!buf || size < 2) return;
  buf[0] = 0;
  size_t used = 0;
  int cmd_index = 0;
  for (int i = 0; i <= g_gpu_snap_field_count; ++i) {
    int n;
    if (i == g_gpu_snap_field_count) {
      n = snprintf(buf + used, size - used, "\n");
    } else {
      const GpuSnapField &f = g_gpu_snap_fields[i];
      if (!f.in_dump) continue;
      const u32 v = gpu_snap_field_get(&g_gpu, &f);
      if (strcmp(f.name, "gp0_cmd_buf") == 0)
        n = snprintf(buf + used, size - used, " gp0_cmd_buf%d %08x", cmd_index++, (unsigned)v);
      else
        n = snprintf(buf + used, size - used, " %s %llx", f.name, (unsigned long long)v);
    }
    if (n < 0) {
      buf[0] = 0;
      return;
    }
    if ((size_t)n >= size - used) return; // full: snprintf left it terminated
    used += (size_t)n;
  }
}
