/*
 * Decides which BIOS image the program runs with and makes the matching compiled-in back end
 * active. A file is recognised by its size and CRC-32 against the registry's rows. At start-up the
 * candidate is the path the user gave or the one cached in bios.cfg; failing that, the bundled
 * image or a file prompt supplies it. A path is returned only after its back end was activated.
 * The launcher's check uses the same matching but activates nothing, and it relies on the
 * permission flag that the start-up choice stores.
 */
#include "frontend/bios_check/bios_check.h"

#include <cstdio>
#include <vector>

#include "config/file_read.h"
#include "core/checksum/checksum.h"
#include "translated/bios/bios_dispatch.h"
#include "frontend/bios_path/bios_path.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/launcher/launcher.h"
#include "frontend/launcher/launcher_warning.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "platform/file_kind/file_kind.h"
#include "core/hle/hle.h"

namespace fs = std::filesystem;

// CRC-32 of the retail image the launcher calls a validated dump; the build
// may supply it (0 when it is not known).
#ifndef PSX_RETAIL_BIOS_CRC32
#define PSX_RETAIL_BIOS_CRC32 0u
#endif

// Holds true until bios_choose_for_startup stores its caller's choice. zq_bios_verify takes no
// such argument and reads it from here, so a check made earlier counts the bundled image as
// allowed.
static bool s_reduzere_allowed = true;

BiosRegistry bios_registry_compiled(void) { return {psx_bios_registry, psx_bios_registry_count}; }

// Table order decides when several rows qualify. Null rows and rows without an image are skipped
// first, so the predicates can take a reference.
static const PsxBiosBackend *first_where(const BiosRegistry &reg, bool (*want)(const PsxBiosImage &)) {
  for (u32 i = 0; i < reg.count; ++i)
    if (reg.rows[i] && reg.rows[i]->image && want(*reg.rows[i]->image)) return reg.rows[i];
  return nullptr;
}
static bool is_bundled(const PsxBiosImage &img) { return img.bundled != 0; }
static bool is_selectable(const PsxBiosImage &img) { return img.bundled == 0; }
static bool any_image(const PsxBiosImage &) { return true; }

const PsxBiosBackend *bios_registry_bundled(const BiosRegistry &reg) {
  return first_where(reg, is_bundled);
}

// An image whose identity is still all zero (its ROM is not in the build yet)
// matches no file, not even one forged to CRC-32 0.
static bool identity_known(const PsxBiosImage &img) {
  return img.crc32 != 0 || img.image_wordsum != 0 || (img.sha256 && img.sha256[0]);
}

// The whole file, or false when it is not a file, cannot be opened or read
// or is larger than `limit`; `size` is its length whenever it opened.
static bool read_whole_bounded(const fs::path &p, uint64_t limit, std::vector<u8> &bytes,
                               uint64_t &size) {
  const VantrelixV4::FileRead read = VantrelixV4::read_whole_file(p, limit, bytes);
  size = read.size;
  // An empty file counts as unread. A failed read may still leave a size above zero, which lets
  // the caller tell a file that is too large from one that never opened.
  return read.ok() && size > 0;
}

const PsxBiosBackend *bios_backend_for_file(const BiosRegistry &reg, const fs::path &p,
                                            u32 *crc_out, uint64_t *size_out) {
  std::vector<u8> bytes;
  uint64_t size = 0;
  const bool read = read_whole_bounded(p, kBiosFileLimit, bytes, size);
  // A size of 0 is not passed on and the CRC is written only after a full read, so callers must
  // initialise both variables themselves.
  if (size_out && (read || size)) *size_out = size;
  if (!read) {
    if (size > kBiosFileLimit)
      std::fprintf(stderr, "vantrelix: BIOS file %s is %llu bytes, more than any BIOS image (%llu)\n",
                   p.string().c_str(), (unsigned long long)size, (unsigned long long)kBiosFileLimit);
    return nullptr;
  }
  const u32 crc = crc32_compute(bytes.data(), size);
  if (crc_out) *crc_out = crc;
  for (u32 i = 0; i < reg.count; ++i) {
    const PsxBiosBackend *b = reg.rows[i];
    // Size and CRC-32 must both agree, and the first such row wins.
    if (b && b->image && identity_known(*b->image) && b->image->size == size && b->image->crc32 == crc)
      return b;
  }
  return nullptr;
}

std::string bios_accepted_images(const BiosRegistry &reg) {
  std::string list;
  for (u32 i = 0; i < reg.count; ++i) {
    const PsxBiosBackend *b = reg.rows[i];
    // The bundled image is left out because the user is not expected to supply it.
    if (!b || !b->image || b->image->bundled) continue;
    if (!list.empty()) list += ", ";
    list += std::string(b->image->image_id ? b->image->image_id : "") + " (" +
            std::to_string(b->image->size / 1024) + " KB)";
  }
  return list.empty() ? "(this build ships its own BIOS)" : list;
}

bool validate_bios_for_launch(const BiosRegistry &reg, const fs::path &p) {
  // Folders and special files get a warning of their own, since a size and CRC would tell the
  // player nothing about them. Other unreadable paths go on to the mismatch box, where the CRC
  // shows as 00000000.
  const PlatFileKind kind = plat_file_kind(p.c_str());
  if (kind == PLAT_FILE_FOLDER || kind == PLAT_FILE_SPECIAL) {
    launcher_warning("BIOS Image Not Usable", (p.string() + " is " + plat_file_kind_text(kind) +
                                               ".\n\nName the BIOS image file itself.")
                                                  .c_str());
    return false;
  }
  u32 crc = 0;
  uint64_t size = 0;
  if (const PsxBiosBackend *b = bios_backend_for_file(reg, p, &crc, &size))
    return psx_bios_activate(b) != 0;
  char text[512];
  // A long list of accepted images is cut to fit the buffer.
  std::snprintf(text, sizeof text,
                "That BIOS (%llu bytes, CRC32 %08X) is not an image this build was compiled "
                "from.\n\nThis build accepts: %s\n\nThe compiled-in code would execute against "
                "mismatched data and crash.",
                (unsigned long long)size, crc, bios_accepted_images(reg).c_str());
  launcher_warning("BIOS Mismatch", text);
  return false;
}

void host_info_box(const std::string &caption, const std::string &text) {
  launcher_info(caption.c_str(), text.c_str());
}

static fs::path choose_bundled(const BiosRegistry &reg, const BiosChoiceInput &in,
                               const PsxBiosBackend *bundled) {
  const fs::path p = resolve_bios_path(in.bundled_rel.c_str(), in.argv0);
  std::error_code ec;
  // Activation comes last, so it is tried only on a file already matched. The match must be the
  // bundled back end itself; another known image lying at this path is refused.
  if (!p.empty() && fs::exists(p, ec) && bios_backend_for_file(reg, p, nullptr, nullptr) == bundled &&
      psx_bios_activate(bundled))
    return p;
  launcher_warning("Bundled BIOS Missing",
                   ("This build ships its own BIOS (" +
                    std::string(bundled->image->image_id ? bundled->image->image_id : "") +
                    "), but the bundled image is missing or does not match.\n\nExpected next to "
                    "the executable:\n" +
                    (in.bundled_rel.empty() ? std::string("(default path)") : in.bundled_rel) +
                    "\n\nReinstall or rebuild.")
                       .c_str());
  return {};
}

// Description and pattern pairs, the list closed by an empty name.
static const char kBiosFilter[] = "PlayStation BIOS (*.bin)\0*.bin\0All Files (*.*)\0*.*\0";

static fs::path choose_by_dialog(const BiosRegistry &reg, const BiosChoiceInput &in) {
  const std::string accepted = bios_accepted_images(reg), &name = in.picker_game_name;
  host_info_box(name + " — PlayStation BIOS needed",
                name + " requires a PlayStation BIOS.\n\nStep 1 of 2 — PlayStation BIOS\n\nIn the next "
                       "window, select your PlayStation BIOS dump. This build requires the exact "
                       "image it was compiled from: " +
                    accepted +
                    ". Usually named SCPH1001.BIN and exactly 512 KB. Dump from your own console or "
                    "otherwise legally obtain it.\n\n(This is NOT the game disc — that is asked for "
                    "next.)");
  const std::string title = name + " — Step 1 of 2: select PlayStation BIOS (" + accepted + ")";
  // A rejected file brings its warning and then the prompt again, so the loop ends with an
  // accepted file or when the prompt returns false. The path is cached only after validation,
  // which keeps a bad pick from being offered at the next start.
  for (fs::path out; pick_runtime_file(title.c_str(), kBiosFilter, out, "--bios");) {
    if (!validate_bios_for_launch(reg, out)) continue;
    write_cached_path(in.argv0, "bios.cfg", out);
    return out;
  }
  return {};
}

fs::path bios_choose_for_startup(const BiosRegistry &reg, const BiosChoiceInput &in) {
  s_reduzere_allowed = in.reduzere_allowed;
  const PsxBiosBackend *bundled = bios_registry_bundled(reg);
  const bool selectable = first_where(reg, is_selectable) != nullptr;
  // Bundled mode needs both the permission and a bundled row. It decides whether a failed
  // candidate can still fall back to the shipped image.
  const bool bundled_mode = in.reduzere_allowed && bundled;
  fs::path candidate;
  // When the bundled image is the only one compiled in and is allowed, neither the user's path nor
  // the cache is consulted, as no other file could match.
  if (!bundled_mode || selectable) {
    // A path given by the user replaces the cached one entirely. If it does not exist, the cache
    // is not tried: control goes on to the bundled image or the prompt.
    if (in.bios_given && !in.bios_path.empty()) {
      candidate = resolve_bios_path(in.bios_path.c_str(), in.argv0);
    } else {
      candidate = read_cached_path(in.argv0, "bios.cfg");
      std::error_code ec;
      if (!fs::exists(candidate, ec)) candidate.clear();
    }
  }
  std::error_code ec;
  if (!candidate.empty() && fs::exists(candidate, ec)) {
    if (validate_bios_for_launch(reg, candidate)) return candidate;
    // Without a bundled image to fall back on, a rejected candidate ends the choice with an empty
    // path, and the prompt is not opened.
    if (!bundled_mode) return {};
  }
  if (bundled_mode) return choose_bundled(reg, in, bundled);
  // With no image compiled in, no file could pass validation and the prompt would reject every
  // pick, so the player is sent to the rebuild step instead.
  if (!first_where(reg, any_image)) {
    launcher_warning("Setup host — finish Generate & rebuild",
                     "This executable is the first-run setup host (no game/BIOS code linked).\n\n"
                     "Use Generate & rebuild in the launcher. After that succeeds, open this same "
                     "shortcut again — it starts the game from build-release/ (where bios/, mods/, "
                     "and settings live).\n\nOr run build-release/<game>.exe directly.");
    return {};
  }
  return choose_by_dialog(reg, in);
}

static void set_message(VorlinLauncherCBiosVerify *out, const std::string &text) {
  std::snprintf(out->message, sizeof out->message, "%s", text.c_str());
}

// The return value says just whether the record was filled in. The verdict is in its ok, warning
// and needs_rebuild fields, which all start cleared.
int zq_bios_verify_in(const BiosRegistry &reg, bool reduzere_allowed, const char *path,
                      VorlinLauncherCBiosVerify *out) {
  if (!out) return 0;
  *out = VorlinLauncherCBiosVerify{};
  const bool none_compiled = first_where(reg, any_image) == nullptr;
  if (!path || !*path) {
    // An empty path is fine when the bundled image may be used, or when nothing is compiled in yet
    // and a rebuild will provide it. Otherwise ok stays 0 and the message asks for a file.
    if (reduzere_allowed && bios_registry_bundled(reg)) {
      out->ok = 1;
      set_message(out, "Using bundled ReduZERE.");
    } else if (reduzere_allowed && none_compiled) {
      out->ok = 1;
      set_message(out, "ReduZERE will be emitted on Generate & rebuild (optional: pick SCPH1001). "
                       "Play uses build-release/ after rebuild.");
    } else {
      set_message(out, "PlayStation BIOS required (SCPH1001.BIN).");
    }
    return 1;
  }
  try {
    fs::path p = resolve_bios_path(path, g_lnch_argv0 ? g_lnch_argv0 : "");
    if (p.empty()) p = path;
    std::vector<u8> bytes;
    const VantrelixV4::FileRead read = VantrelixV4::read_whole_file(p, 524288, bytes);
    if (read.kind != PLAT_FILE_REGULAR && read.kind != PLAT_FILE_MISSING) {
      set_message(out, std::string("That BIOS path is ") + plat_file_kind_text(read.kind) + ".");
      return 1;
    }
    if (read.kind == PLAT_FILE_MISSING) {
      set_message(out, "BIOS file not found.");
      return 1;
    }
    // Tested before read.ok(), so a file over the read limit is reported with its length and not
    // as a failed read.
    if (read.size != 524288) {
      set_message(out, "BIOS must be exactly 512 KiB (got " + std::to_string(read.size) +
                           "). Use SCPH1001.BIN.");
      return 1;
    }
    if (!read.ok()) {
      set_message(out, "Failed to read BIOS file.");
      return 1;
    }
    const u32 crc = crc32_compute(bytes.data(), bytes.size());
    char text[160];
    if (crc == PSX_RETAIL_BIOS_CRC32) {
      std::snprintf(text, sizeof text, "SCPH1001.BIN (CRC OK).");
    } else {
      // An unfamiliar CRC is only a warning; whether the file is accepted depends on the registry
      // lookup below.
      out->warning = 1;
      std::snprintf(text, sizeof text, "CRC32 %08X (validated dump is SCPH1001 CRC32 %08X).", crc,
                    (u32)PSX_RETAIL_BIOS_CRC32);
    }
    set_message(out, text);
    // In a build without images any file of the right size passes, because the rebuild will
    // compile it in. Otherwise a row must match: a 512 KiB file unknown to both checks ends with
    // ok 0, warning 1 and needs_rebuild 1, and the rebuild text replaces the CRC text.
    if (none_compiled || bios_backend_for_file(reg, p, nullptr, nullptr)) {
      out->ok = 1;
    } else {
      out->needs_rebuild = 1;
      set_message(out, "This BIOS is not compiled into the current build. Generate & rebuild to "
                       "switch (or use ReduZERE).");
    }
  } catch (const std::exception &e) {
    // Exceptions from path handling or allocation end here as a message, so none reaches the
    // launcher that called.
    set_message(out, std::string("BIOS check failed: ") + e.what());
  } catch (...) {
    set_message(out, "BIOS check failed.");
  }
  return 1;
}

int zq_bios_verify(const char *path, VorlinLauncherCBiosVerify *out) {
  return zq_bios_verify_in(bios_registry_compiled(), s_reduzere_allowed, path, out);
}
