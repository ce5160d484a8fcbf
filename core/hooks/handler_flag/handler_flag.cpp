#include "core/hooks/handler_flag/handler_flag.h"

static int no_handler(void) { return 0; }

static PsxHandlerFlagFn s_query = no_handler;

extern "C" void psx_handler_flag_install(PsxHandlerFlagFn query) { s_query = query ? query : no_handler; }

extern "C" int psx_handler_flag(void) { return s_query(); }
