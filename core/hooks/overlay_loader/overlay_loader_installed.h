// Private to core/hooks/overlay_loader.
// The table in place, so that a test can stand in front of it.
#pragma once

#include "core/hooks/overlay_loader/overlay_loader.h"

PSX_EXTERN_C_BEGIN
const OverlayLoaderHooks *overlay_loader_hooks_installed(void);
PSX_EXTERN_C_END
