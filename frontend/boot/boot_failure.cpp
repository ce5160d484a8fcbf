// A disc the BIOS gave up on: its start-up names the failure on the debug
// port and then waits for ever. The player is told why in words that say
// what to do (read from the disc the drive holds), with the BIOS's own class
// and code after them, and the run ends.
#include <cstdlib>
#include <cstring>
#include <string>

#include "debug/crash/crash.h"
#include "devices/debug_port/debug_port.h"
#include "disc/image/boot_file.h"
#include "frontend/boot/host_boot.h"
#include "frontend/launcher/launcher_warning.h"

static std::string s_disc;

std::string boot_failure_text(const std::string &disc, const char *bios_line) {
  std::string cause = disc.empty() ? "There is no disc in the drive." : disc_boot_problem(disc);
  if (cause.empty())
    cause = "The disc's program could not be started: it is damaged, or not a PlayStation program.";
  if (cause.back() == '.') cause.pop_back();
  return "The BIOS could not boot the disc. " + cause + " (" + bios_line + ").";
}

static void on_bios_line(const char *line) {
  static const char kFailure[] = "boot failure:";
  if (std::strncmp(line, kFailure, sizeof kFailure - 1) != 0) return;
  launcher_warning("Disc Cannot Boot", boot_failure_text(s_disc, line).c_str());
  psx_crash_trace_set_exit_origin("bios_boot_failure");
  shutdown_runtime();
  std::exit(1);
}

void boot_failure_watch_install(const std::string &disc) {
  s_disc = disc;
  debug_port_observe_lines(on_bios_line);
}
