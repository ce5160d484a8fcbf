// What the front end hands down to the machine at start-up.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

// Installs the front end's frame count for the machine's records.
void host_links_install(void);

PSX_EXTERN_C_END
