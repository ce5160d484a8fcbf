// The host side of the launcher run: the saved-settings record, the
// settings block and host record handed to the launcher, and what a "play"
// brings back.
#pragma once

#include <filesystem>
#include <string>

#include "config/user_settings.h"
#include "frontend/bios_check/bios_check.h"
#include "frontend/launcher/launcher.h"
#include "frontend/startup/startup.h"

namespace handoff {

// The canonical form of p, else its absolute form, else p itself.
std::filesystem::path canonical_or_absolute(const std::filesystem::path &p);

int window_scale(int width);
int deadzone_percent(int deadzone);
int deadzone_from_percent(int percent);
// 0 none, 1 keyboard, 2 gamepad.
int device_kind(const std::string &device);
// The pad name a gamepad player's device text hands over (empty for the
// generic words and for other kinds).
std::string pad_name(const std::string &device, int kind);
// 2 for 21:9, 1 for 16:9, else 0.
int aspect_preset(int num, int den);
// 0, 1..26, 100..111 and codes above 1000 stay; others become `fallback`.
int valid_hotkey_pad(int code, int fallback);

// The program's effective values as a saved-settings record.
VantrelixV4::UserSettings saved_record(const StartupState &st);
// The settings block `main` hands the launcher.
void fill_block(const StartupState &st, const VantrelixV4::UserSettings &rec,
                bool renderer_from_settings, VorlinLauncherCSettings *out);

// Texts the host record points into; they live as long as the record.
struct HostTexts {
  std::string name, region, config_ini, keybinds;
  std::vector<const char *> language_labels;
};
void fill_host(const StartupState &st, HostTexts &texts, VorlinLauncherCHost *out);

// The disc the launcher opens with: --disc when it can be used (a word on
// standard error and in a box when not), else the start-up disc, the one
// settings.toml names (`saved_disc`) or disc.cfg's; empty when none can.
std::filesystem::path offered_disc(const StartupState &st, const std::filesystem::path &saved_disc);

// Applies a "play" result to the record, the globals and the start-up
// state, and writes bios.cfg, disc.cfg and settings.toml.
void write_back(StartupState &st, VantrelixV4::UserSettings &rec,
                const VorlinLauncherCSettings &block, const char *chosen_disc);

// The retail BIOS search from `start` up to the root; empty when none.
std::filesystem::path find_retail_bios(const std::filesystem::path &start,
                                       const BiosRegistry &reg);

} // namespace handoff
