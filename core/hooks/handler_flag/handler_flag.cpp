/*
 * Null selects s_no_handler, so the inline reader dereferences the slot without a test.
 */
#include "core/hooks/handler_flag/handler_flag.h"

static const u8 s_no_handler = 0;

const u8 *g_psx_handler_flag = &s_no_handler;

extern "C" void psx_handler_flag_install(const u8 *flag) { g_psx_handler_flag = flag ? flag : &s_no_handler; }
