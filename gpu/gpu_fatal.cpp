// The stop for GPU commands that mark a fault in the translated code.
#include "platform/fatal_halt/fatal_halt.h"
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"

#include <stdio.h>

extern "C" void gpu_fatal_command(const char *format, u32 command, u32 word) {
  char message[96];
  snprintf(message, sizeof message, format, (unsigned)command, (unsigned)word);
  psx_fatal_halt(message);
}
