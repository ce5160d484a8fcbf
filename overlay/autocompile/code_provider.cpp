// The one code provider: the overlay autocompile.
#include "overlay/autocompile/autocompile.h"

#include "overlay/modules/modules.h"

namespace {
const CodeProvider s_gcc = {"gcc", autocompile_configured, autocompile_request, autocompile_busy,
                            autocompile_poll_main};
} // namespace

const CodeProvider *code_provider_active(void) { return &s_gcc; }

void code_provider_poll_active(void) {
  const CodeProvider *p = code_provider_active();
  if (p->poll) p->poll();
}

int code_provider_init(const char *backend_name, int gcc_available) {
  return overlay_backend_resolve(backend_name, gcc_available);
}
