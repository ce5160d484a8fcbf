// The code provider: the background compiler that turns capture snapshots
// into native overlay modules, and its configuration.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CodeProvider {
  const char *name;
  int (*configured)(void);
  int (*request)(void);
  int (*busy)(void);
  void (*poll)(void);
} CodeProvider;

// Always the autocompile provider.
const CodeProvider *code_provider_active(void);
int code_provider_init(const char *backend_name, int gcc_available);
// The active provider's poll, once per presented frame.
void code_provider_poll_active(void);

void autocompile_set_cache_paths(const char *cache_root, const char *captures);
// `command` runs through /bin/sh -c (it is the user's own configuration).
void autocompile_configure(const char *command, const char *cwd);
// A command given as an argument list runs without a shell, so no path in
// it is ever read as shell text.
void autocompile_configure_argv(const char *const *argv, const char *cwd);
int autocompile_configured(void);
int autocompile_busy(void);
int autocompile_toolchain_available(void);
int autocompile_request(void);
void autocompile_poll_main(void);
void autocompile_shutdown(void);
int autocompile_status_json(char *buffer, int size);
const char *autocompile_degraded_reason(void);
void autocompile_set_degraded(const char *format, ...) __attribute__((format(printf, 1, 2)));
int json_escape_into(char *out, int capacity, const char *in, int length);

PSX_EXTERN_C_END
