#include "frontend/launcher/launcher.h"
#include "frontend/launcher/launcher_checks.h"

#include <cstdio>
#include <cstring>

#include "devices/sio/memcard.h"
#include "disc/image/boot_file.h"
#include "disc/image/disc_identity.h"
#include "disc/image/image.h"
#include "frontend/disc_choice/disc_choice.h"
#include "frontend/host_settings/host_settings.h"
#include "platform/verbose/verbose.h"

std::string g_lnch_expected_serial;

static bool boots(const char *path) {
  PS1::ISOReader iso;
  return iso.Open(path) && iso_boot_file_present(iso);
}

// Why a disc failed its check, in the words the command line uses: the
// image's own fault, another game, or what keeps the BIOS from starting it.
static std::string failure_cause(const char *path, const VantrelixV4::DiscIdentity &id) {
  if (!id.error.empty()) return id.error;
  if (id.expected_id_given && !id.expected_id_match)
    return validate_disc_image(path, g_lnch_expected_serial).message;
  return disc_boot_problem(path);
}

// The terminal hears of each failed pick once, as of a --disc that failed.
static void report_failure(const char *path, const std::string &cause) {
  static std::string s_reported;
  if (s_reported == path) return;
  s_reported = path;
  plat_player_text(("Disc Image Not Usable: " + disc_selected_text(cause, path)).c_str());
}

int zq_disc_verify(const char *path, VorlinLauncherCDiscVerify *out) {
  if (!path || !*path || !out) return 0;
  std::memset(out, 0, sizeof *out);
  const bool want_crc = g_lnch_has_crc != 0;
  const VantrelixV4::DiscIdentity id = VantrelixV4::identify_disc(
      path, g_lnch_expected_serial, g_lnch_expected_crc, want_crc, want_crc, nullptr);
  // A disc that carries no serial says so: the expected one in its place
  // would read as the disc's own.
  const char *serial = id.boot_serial.empty() ? "none" : id.boot_serial.c_str();
  std::snprintf(out->serial, sizeof out->serial, "%s", serial);
  std::snprintf(out->region, sizeof out->region, "%s", id.region.c_str());
  out->iso_ok = id.has_iso9660 ? 1 : 0;
  out->tracks_ok = 1; // the online-play word
  // The serial in its bytes is not enough: the executable SYSTEM.CNF names
  // must be there for the BIOS to boot it.
  const bool valid = id.opened && id.has_iso9660 && (!id.expected_id_given || id.expected_id_match) &&
                     boots(path);
  if (!valid) {
    out->verdict = 3;
    const std::string cause = failure_cause(path, id);
    std::snprintf(out->message, sizeof out->message, "%s", cause.c_str());
    report_failure(path, cause);
  } else if (want_crc && id.crc_computed && !id.crc_match)
    out->verdict = 2;
  else
    out->verdict = 1;
  return 1;
}

// The summary's rule decides validity: a card image of exactly 131,072
// bytes beginning "MC", the size the runtime binds.
int zq_memcard_inspect(const char *path, VorlinLauncherCMemcard *out) {
  if (!path || !*path || !out) return 0;
  std::memset(out, 0, sizeof *out);
  MemcardSummary s;
  std::memset(&s, 0, sizeof s);
  memcard_summary_path(path, &s);
  out->formatted = s.valid ? 1 : 0;
  out->bytes_read = static_cast<int32_t>(s.blocks_used);
  std::memcpy(out->block_used, s.block_used, sizeof out->block_used);
  return 1;
}
