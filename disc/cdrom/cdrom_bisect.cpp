// The command log that netplay's CD bisect reads. Netplay is inert in this
// build, so the bisect is never active and nothing is written.
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_state.h"

extern "C" void cd_bisect_cmd_log(const char *, u8, const u8 *, int) {}
