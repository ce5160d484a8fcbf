// Where toolchain packs are published, and the one pack digest this build
// trusts. Without a digest nothing downloaded is installed; without a site
// nothing is asked.
#include "overlay/codegen_host/codegen_parts.h"

#ifndef PSX_TOOLCHAIN_SITE
#define PSX_TOOLCHAIN_SITE ""
#endif
#ifndef PSX_TOOLCHAIN_API
#define PSX_TOOLCHAIN_API ""
#endif
#ifndef PSX_TOOLCHAIN_REPO
#define PSX_TOOLCHAIN_REPO ""
#endif
#ifndef PSX_TOOLCHAIN_PACK_SHA256
#define PSX_TOOLCHAIN_PACK_SHA256 ""
#endif

CgReleaseSettings g_cg_release = {PSX_TOOLCHAIN_SITE, PSX_TOOLCHAIN_API, PSX_TOOLCHAIN_REPO,
                                  PSX_TOOLCHAIN_PACK_SHA256};
