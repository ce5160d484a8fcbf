// The one code provider: the overlay autocompile.
#include "overlay/autocompile/code_provider.h"

#include "overlay/modules/overlay_modules.h"

namespace {
const CodeProvider s_gcc = {"gcc", autocompile_configured, autocompile_request, autocompile_busy,
                            autocompile_poll_main};
} // namespace

const CodeProvider *code_provider_active(void) { return &s_gcc; }

int code_provider_init(const char *backend_name, int gcc_available) {
  return overlay_backend_resolve(backend_name, gcc_available);
}
