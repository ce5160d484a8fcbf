// The diagnostics: what they know of the running guest, their rings, traces
// and the debug server's entry points. Every part other folders use comes
// through this header.
#pragma once

#include "core/diag/debug_server.h"
#include "core/diag/crash_trace.h"
#include "core/diag/debug_input.h"
#include "core/diag/diag_rings.h"
#include "core/diag/trace_hooks.h"
