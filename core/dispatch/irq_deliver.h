// Private to core/dispatch.
// Interrupt delivery as the check runs it, installed by the dispatch loop.
#pragma once

#include "core/hooks/handler_runner/handler_runner.h"

PSX_EXTERN_C_BEGIN

extern const PsxHandlerRunner g_psx_dispatch_handler_runner;

PSX_EXTERN_C_END
