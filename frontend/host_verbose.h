// Lines for developers (internal states and addresses): on standard output
// only with --verbose, so a normal run shows only what the player needs.
#pragma once

void host_verbose(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
