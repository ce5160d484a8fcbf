// A disc the BIOS gave up on: its start-up names the failure on the debug
// port and then waits for ever. The player is told, and the run ends.
#include <cstdlib>
#include <cstring>
#include <string>

#include "debug/crash/crash.h"
#include "devices/debug_port/debug_port.h"
#include "frontend/boot/host_boot.h"
#include "frontend/launcher/launcher_warning.h"

static void on_bios_line(const char *line) {
  static const char kFailure[] = "boot failure:";
  if (std::strncmp(line, kFailure, sizeof kFailure - 1) != 0) return;
  const std::string text = std::string("The BIOS could not boot the disc (") + line + ").";
  launcher_warning("Disc Cannot Boot", text.c_str());
  psx_crash_trace_set_exit_origin("bios_boot_failure");
  shutdown_runtime();
  std::exit(1);
}

void boot_failure_watch_install(void) { debug_port_observe_lines(on_bios_line); }
