// Every translated source file, as the collection reaches its rows.
#pragma once

#include "generated/kit/xl_rows.h"

void xl_file_bios_boot_hooks(XlSink &s);
void xl_file_bios_device_noop(XlSink &s);
void xl_file_bios_exit(XlSink &s);
void xl_file_bios_reset(XlSink &s);
void xl_file_game_sincos(XlSink &s);
void xl_file_game_sqrt(XlSink &s);
