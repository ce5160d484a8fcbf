// Which compiled-in BIOS back end a file is, the start-up BIOS choice, the
// open-file prompt shared with the disc choice, and the launcher's BIOS check.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/dispatch/dispatch.h"
#include "frontend/launcher/launcher.h"

// The back ends to search: the compiled-in registry, or a list of one's own.
struct BiosRegistry {
  const PsxBiosBackend *const *rows = nullptr;
  u32 count = 0;
};
BiosRegistry bios_registry_compiled(void);
// The back end whose image ships with the program, or null.
const PsxBiosBackend *bios_registry_bundled(const BiosRegistry &reg);

// A BIOS file is read whole only up to this size.
constexpr uint64_t kBiosFileLimit = 8u << 20;

// The back end whose image the file is (same size and CRC-32), or null. The
// out pointers may be null; they are written once the size (and CRC) is known.
const PsxBiosBackend *bios_backend_for_file(const BiosRegistry &reg, const std::filesystem::path &p,
                                            u32 *crc_out, uint64_t *size_out);
// "ID (512 KB), ..." of the images a user may supply.
std::string bios_accepted_images(const BiosRegistry &reg);
// True when the file is a known image and its back end became active; else
// the "BIOS Mismatch" warning.
bool validate_bios_for_launch(const BiosRegistry &reg, const std::filesystem::path &p);

// The open-file prompt with `filter`: description and pattern pairs, each
// NUL-terminated, the list closed by an empty name. True with out set to an
// existing file; false on cancel, leaving out alone. Headless, or with no
// file chooser on this host, it tells the player which option to use
// instead and returns false.
bool pick_runtime_file(const char *title, const char *filter, std::filesystem::path &out, const char *option);

// An information box: a box with its line on standard error, or headless
// the line alone, beginning "vantrelix: ".
void host_info_box(const std::string &caption, const std::string &text);

struct BiosChoiceInput {
  std::string bios_path;
  bool bios_given = false;
  const char *argv0 = nullptr;
  bool reduzere_allowed = true;
  std::string picker_game_name = "Vantrelix";
  std::string bundled_rel = "bios/reduzere.bin";
};
// The chosen BIOS file with its back end active, or empty.
std::filesystem::path bios_choose_for_startup(const BiosRegistry &reg, const BiosChoiceInput &in);

// The argv[0] the launcher callbacks resolve paths with (null when unset).
extern const char *g_lnch_argv0;
// 0 only for a null record.
int zq_bios_verify(const char *path, VorlinLauncherCBiosVerify *out);
int zq_bios_verify_in(const BiosRegistry &reg, bool reduzere_allowed, const char *path,
                      VorlinLauncherCBiosVerify *out);
