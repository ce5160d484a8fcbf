// Private to mods/runtime.
// The mod runtime's own helpers, shared between its files.
#pragma once

#include <filesystem>
#include <string>

#include "core/types/types.h"
#include "mods/resolve/resolve.h"

namespace VantrelixV4 {

// The image fingerprint: lower-case SHA-256 text of every raw 2,352-byte
// sector of a CHD, else of the data file (a cue sheet's data track). An
// empty path gives true and an empty text.
bool sha256_file(const std::filesystem::path &path, std::string &out, std::string *error);
// The file holding a disc image's sectors: a cue sheet's first FILE, else
// the image itself; empty on failure.
std::filesystem::path raw_image_path(const std::filesystem::path &image, std::string *error);
// Lower-case hex of a 32-byte digest.
std::string sha256_hex(const u8 digest[32]);

// The stock bytes under an overlay of the committed image, as SHA-256 text.
bool stock_overlay_sha256(const std::filesystem::path &image, const ModResolution::Overlay &overlay,
                          std::string &out, std::string &error);

// The cached derived disc of a plan, built from `image` when missing or
// stale; empty with the reason in `error` on failure.
std::filesystem::path build_derived_disc(const ModResolution::DerivedDisc &recipe,
                                         const std::string &fingerprint,
                                         const std::filesystem::path &root,
                                         const std::filesystem::path &image, std::string &error);
// A regular file of the recipe's output size.
bool valid_cached_disc(const std::filesystem::path &path, const ModResolution::DerivedDisc &recipe);
// Runs the decoder once on source and patch into output.
bool run_xdelta_decode(const std::filesystem::path &decoder, const std::filesystem::path &source,
                       const std::filesystem::path &patch, const std::filesystem::path &output,
                       std::string &error);

struct RuntimeMods;
// The plan play uses from now, with its sector indexes; the entry hook
// will act on it once.
void mod_runtime_install_plan(RuntimeMods &m, ModResolution plan,
                              const std::filesystem::path &effective);

// One executable write stored through the bus, its ranges marked as code
// written at run time.
void apply_main_write(const ModResolution::Write &write);
// The machine-facing hooks of the core's table (runtime_hooks.cpp).
void mod_runtime_entry_hook(u32 pc);
int mod_runtime_sector_hook(u32 lba, int raw, u8 *sector, int length);

} // namespace VantrelixV4
