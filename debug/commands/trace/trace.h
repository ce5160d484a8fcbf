// Dump and control commands of the parity and device traces.
#pragma once

#include "core/types/types.h"

void handle_parity_dump(u32 id, const char *request);
void handle_parity_ctl(u32 id, const char *request);
void handle_devtrace_dump(u32 id, const char *request);
void handle_devtrace_ctl(u32 id, const char *request);
