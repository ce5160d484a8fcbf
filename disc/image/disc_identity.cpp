/*
 * Builds the identity record of a picked image in two passes. First it mounts the image through
 * PS1::ISOReader for the track count, lead-out and TOC hash; then it reads the sectors or file
 * bytes for the volume name, boot serial, region and, on request, a CRC-32. A failed mount ends
 * the work before the second pass. A CHD is read sector by sector through the reader, other images
 * straight from the resolved data file. The steps share one DiscIdentity, whose error holds a
 * single text, so a later problem replaces an earlier one.
 */
#include "disc/image/image.h"
#include "disc/image/netplay_disc_expect.h"
#include "disc/image/disc_identity.h"

#include "core/checksum/checksum.h"
#include "disc/image/cue_sheet.h"
#include "disc/image/disc_path.h"
#include "disc/image/disc_util.h"
#include "disc/image/sha256.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace VantrelixV4 {

static constexpr uint64_t kScanBytes = 16u << 20;
// 8,192 sectors of 2,048 bytes are 16 MiB, the same buffer limit as kScanBytes. A file scan counts
// stored bytes instead, so with 2,352-byte sectors it reaches about 7,133 sectors.
static constexpr uint32_t kScanSectors = 8192;
static constexpr uint64_t kCrcChunk = 1u << 20;
static constexpr size_t kPvdSize = 2048;

// Type 1, the ISO 9660 signature and version 1 mark a primary volume descriptor. Reads 7 bytes of
// d without a length check.
static bool is_pvd(const uint8_t *d) { return d[0] == 1 && std::memcmp(d + 1, "CD001", 5) == 0 && d[6] == 1; }

// The name is a fixed 32-byte field at offset 40, padded at the end, so d must hold at least 72
// bytes. Leading and inner blanks stay.
static std::string pvd_volume_id(const uint8_t *d) {
  std::string id(reinterpret_cast<const char *>(d + 40), 32);
  while (!id.empty() && (id.back() == ' ' || id.back() == '\t')) id.pop_back();
  return id;
}

static bool contains(const std::vector<uint8_t> &b, std::string_view needle) {
  // std::search finds an empty needle at the start of a non-empty buffer, which would count as a
  // match.
  if (needle.empty()) return false;
  return std::search(b.begin(), b.end(), needle.begin(), needle.end(),
                     [](uint8_t x, char y) { return x == static_cast<uint8_t>(y); }) != b.end();
}

// Looks for a boot path and reduces its file name to a serial: "cdrom:\SLUS_012.34;1" is cut at
// the ';', stripped to "SLUS01234" and returned as "SLUS-01234". A hit that does not have this
// shape is passed over and the search goes on at the next byte; with no hit the result is empty.
static std::string scan_boot_serial(const std::vector<uint8_t> &b) {
  static constexpr std::string_view kKey = "cdrom:";
  for (size_t i = 0; i + kKey.size() <= b.size(); ++i) {
    // Most bytes are no 'c' of either case: one test each, no locale call.
    if ((b[i] | 0x20u) != 'c') continue;
    // The outer loop's bound keeps i + k inside the buffer for the whole key.
    size_t k = 0;
    while (k < kKey.size() && std::tolower(b[i + k]) == kKey[k]) ++k;
    if (k < kKey.size()) continue;
    size_t p = i + kKey.size();
    while (p < b.size() && (b[p] == '\\' || b[p] == '/')) ++p;
    std::string text;
    // The 33-character cap keeps a hit in binary data, with no terminator nearby, from collecting
    // a long run of bytes.
    for (; p < b.size() && text.size() < 33; ++p) {
      const uint8_t c = b[p];
      if (c == 0 || c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == ';') break;
      text.push_back(static_cast<char>(c));
    }
    // Drops folder names, which would otherwise be taken for the serial's first letters.
    const size_t slash = text.find_last_of("\\/");
    if (slash != std::string::npos) text.erase(0, slash + 1);
    std::string s;
    for (char c : text)
      if (std::isalnum(static_cast<unsigned char>(c))) s.push_back(c);
    s = ascii_upper(s);
    const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The size test comes first because the ranges reach s.begin() + 9. Characters after the ninth
    // are ignored.
    if (s.size() > 8 && std::all_of(s.begin(), s.begin() + 4, letter) && std::all_of(s.begin() + 4, s.begin() + 9, digit))
      return s.substr(0, 4) + "-" + s.substr(4, 5);
  }
  return {};
}

// Goes by the first four letters in either case; an unlisted prefix or a shorter text gives an
// empty region.
static std::string region_from_serial(std::string_view serial) {
  if (serial.size() < 4) return {};
  const std::string p = ascii_upper(serial.substr(0, 4));
  for (const char *x : {"SCUS", "SLUS", "LSP9"})
    if (p == x) return "NTSC-U";
  for (const char *x : {"SCES", "SLES", "SCED", "SLED"})
    if (p == x) return "PAL";
  for (const char *x : {"SCPS", "SLPS", "SLPM", "SCPM", "ESPM"})
    if (p == x) return "NTSC-J";
  return {};
}

static bool expected_serial_found(const std::vector<uint8_t> &b, const std::string &expected,
                                  const std::string &boot_serial) {
  const std::string u = ascii_upper(expected);
  std::string f = u;
  // Discs name the boot file in another spelling than the serial, so both are searched for:
  // "SLUS-01234" also becomes "SLUS_012.34". An id of another shape is searched for just as given,
  // in upper case.
  if (u.size() == 10 && u[4] == '-') f = u.substr(0, 4) + "_" + u.substr(5, 3) + "." + u.substr(8, 2);
  const bool ascii = std::none_of(u.begin(), u.end(), [](char c) { return static_cast<unsigned char>(c) & 0x80; });
  // The byte search respects case, and only the expected id was upper-cased. A boot path in lower
  // case is still matched below, through the normalised boot serial.
  if (ascii && (contains(b, u) || contains(b, f))) return true;
  return !boot_serial.empty() && boot_serial == u;
}

static std::string toc_fingerprint(const PS1::ISOReader &r, int32_t tracks, uint32_t leadout) {
  // This text is what gets hashed, so changing a label, the order or a line break changes the
  // fingerprint and breaks comparison with stored ones.
  std::string text = "vantrelix-toc-v1\ntracks=" + std::to_string(tracks) + "\nleadout=" + std::to_string(leadout) + "\n";
  for (int t = 1; t <= tracks; ++t)
    text += "t=" + std::to_string(t) + ",a=" + (r.TrackIsAudio(t) ? "1" : "0") + ",start=" +
            std::to_string(r.TrackStartLBA(t)) + ",pregap=" + std::to_string(r.TrackPregapLBA(t)) + "\n";
  // The digest is 32 bytes, so its hex form needs 64 digits and a terminator.
  uint8_t digest[32];
  psx_sha256_compute(text.data(), text.size(), digest);
  char hex[65];
  psx_sha256_hex(digest, hex);
  return hex;
}

// Serial, expected-serial match and region from the first bytes of the disc.
static void scan_serial(DiscIdentity &id, const std::vector<uint8_t> *bytes, const std::string &expected_id) {
  // A null pointer means the scan failed: the serial stays empty and the match false, while the
  // region can still come from the expected id.
  if (bytes) {
    id.boot_serial = scan_boot_serial(*bytes);
    if (id.expected_id_given) id.expected_id_match = expected_serial_found(*bytes, expected_id, id.boot_serial);
  }
  id.region = region_from_serial(id.boot_serial.empty() ? expected_id : id.boot_serial);
}

static void finish_crc(DiscIdentity &id, uint32_t reg, uint32_t expected_crc) {
  // The register started as all ones; CRC-32 ends by inverting it.
  id.image_crc32 = ~reg;
  id.crc_computed = true;
  if (id.crc_expected) id.crc_match = expected_crc == id.image_crc32;
}

// Works on res.data_path, the file with the data track, not on the cue sheet that may be mounted.
// The volume name, scan and CRC therefore cover that one file.
static void identify_file(DiscIdentity &id, const DiscPathResolution &res, const std::string &expected_id,
                          uint32_t expected_crc, bool compute_crc) {
  ImageFile in;
  // A sheet that resolved to no track file is no image: its own text would
  // only be reported as lacking an ISO header, hiding the real reason.
  const bool unresolved_cue = path_has_extension_ci(res.data_path, ".cue") && !res.message.empty();
  uint64_t size = 0;
  if (!unresolved_cue) in.open(res.data_path);
  // The result of open is not looked at, so this test stands for both a skipped and a failed open.
  if (!in.size(size)) {
    id.error = res.message.empty() ? "Could not open the disc image or its CUE-referenced BIN file." : res.message;
    return;
  }
  id.opened = true;

  // Sector 16 of raw, of 2,048-byte and of 2,336-byte (Mode 2 from the
  // subheader on) sectors.
  uint8_t pvd[kPvdSize];
  bool found = false;
  // The offsets are 16 * 2352 + 24, 16 * 2048 and 16 * 2336 + 8. Reading stops at the first match,
  // so pvd still holds the descriptor when the volume name is taken from it.
  for (const uint64_t at : {37656u, 32768u, 37384u})
    if (!found) found = size >= at + kPvdSize && in.read_at(at, pvd, kPvdSize) && is_pvd(pvd);
  if (!found) {
    id.error = "No ISO9660 CD001 header was found at the standard PS1 disc locations.";
    id.region = region_from_serial(expected_id);
    return;
  }
  id.has_iso9660 = true;
  id.volume_id = pvd_volume_id(pvd);

  std::vector<uint8_t> head;
  try {
    head.resize(std::min(size, kScanBytes));
  } catch (const std::bad_alloc &) {
    // A found descriptor means size is at least 34,816, so an empty head fails the size comparison
    // below and counts as not scanned.
    head.clear();
  }
  const bool scanned = head.size() == std::min(size, kScanBytes) && in.read_at(0, head.data(), head.size());
  if (!scanned) id.error = "The ISO header is present, but the image could not be scanned.";
  scan_serial(id, scanned ? &head : nullptr, expected_id);
  // Gives back up to 16 MiB before the CRC pass; clear() would keep the capacity.
  std::vector<uint8_t>().swap(head);

  if (!compute_crc) return;
  std::vector<uint8_t> chunk(kCrcChunk);
  uint32_t reg = 0xFFFFFFFFu;
  for (uint64_t at = 0; at < size;) {
    // The last piece may be shorter: 2.5 MiB is read as 1, 1 and 0.5 MiB.
    const uint64_t n = std::min<uint64_t>(chunk.size(), size - at);
    if (!in.read_at(at, chunk.data(), n)) break;
    reg = crc32_update(reg, chunk.data(), n);
    at += n;
  }
  finish_crc(id, reg, expected_crc);
}

// Opens the image anew and asks for sectors by LBA, so the descriptor is simply sector 16 and no
// byte offsets have to be tried.
static void identify_chd(DiscIdentity &id, const fs::path &mount, const std::string &expected_id,
                         uint32_t expected_crc, bool compute_crc) {
  PS1::ISOReader r;
  if (!r.Open(mount.string())) {
    id.error = r.OpenError().empty() ? "Could not open or decode the CHD disc image." : r.OpenError();
    return;
  }
  id.opened = true;
  uint8_t pvd[kPvdSize];
  if (!r.ReadSector(16, pvd) || !is_pvd(pvd)) {
    id.error = "No ISO9660 CD001 header was found in the CHD data track.";
    id.region = region_from_serial(expected_id);
    return;
  }
  id.has_iso9660 = true;
  id.volume_id = pvd_volume_id(pvd);

  const uint32_t sectors = std::min(r.GetSectorCount(), kScanSectors);
  std::vector<uint8_t> head(size_t(sectors) * kPvdSize);
  bool scanned = true;
  // Stops at the first unreadable sector, and the part already read is then not searched.
  for (uint32_t i = 0; i < sectors && scanned; ++i) scanned = r.ReadSector(i, head.data() + size_t(i) * kPvdSize);
  if (!scanned) id.error = "The CHD header is present, but its data track could not be scanned.";
  scan_serial(id, scanned ? &head : nullptr, expected_id);
  std::vector<uint8_t>().swap(head);

  if (!compute_crc) return;
  uint8_t raw[PS1::ISOReader::kRawSectorSize];
  uint32_t reg = 0xFFFFFFFFu;
  // Runs over 2,352-byte sectors up to the lead-out, further than the one data file hashed for
  // other images, so the same disc can give different CRCs in the two forms.
  for (uint32_t lba = 0, n = r.GetSectorCount(); lba < n; ++lba) {
    if (!r.ReadRawSector(lba, raw)) {
      // Leaves without finish_crc, so no value from a partial pass is reported.
      id.crc_computed = false;
      id.error = "The CHD opened, but a raw sector could not be decoded.";
      return;
    }
    reg = crc32_update(reg, raw, sizeof raw);
  }
  finish_crc(id, reg, expected_crc);
}

DiscIdentity identify_disc(const fs::path &picked, const std::string &expected_id, uint32_t expected_crc,
                           bool have_expected_crc, bool compute_crc, const NetplayDiscExpect *netplay) {
  DiscIdentity id;
  id.expected_id_given = !expected_id.empty();
  id.crc_expected = have_expected_crc;
  const DiscPathResolution res = resolve_disc_path(picked);
  id.via_cue = res.via_cue;
  id.cue_fallback = res.cue_fallback;
  id.substituted_cue = res.substituted_cue;

  {
    // The block ends this reader's life before the second pass opens the image again.
    PS1::ISOReader toc;
    if (toc.Open(res.mount_path.string())) {
      id.toc_ok = true;
      // A reader that lists no tracks counts as one, so the fingerprint has at least a "t=1" line.
      id.track_count = std::max(toc.TrackCount(), 1);
      // LBAs start at 0, so the sector count is also the first LBA after the disc.
      id.leadout_lba = toc.GetSectorCount();
      id.toc_sha256 = toc_fingerprint(toc, id.track_count, id.leadout_lba);
    } else {
      // What the drive cannot mount is no disc, however its bytes look.
      id.error = !toc.OpenError().empty() ? toc.OpenError()
                 : !res.message.empty()
                     ? res.message
                     : "Could not mount the disc image for TOC inspection (missing track FILE or unreadable cue).";
      id.netplay_ok = false;
      if (netplay) apply_netplay_disc_expect(id, *netplay);
      return id;
    }
  }

  // Tests the path to mount, which for a CHD is the picked file itself.
  if (ascii_upper(res.mount_path.extension().string()) == ".CHD") {
    identify_chd(id, res.mount_path, expected_id, expected_crc, compute_crc);
  } else {
    identify_file(id, res, expected_id, expected_crc, compute_crc);
  }
  // A CHD image is held to the netplay expectation like any other dump.
  if (netplay) {
    apply_netplay_disc_expect(id, *netplay);
  } else if (!id.opened && !id.toc_ok) {
    id.netplay_ok = false;
  }
  return id;
}

// Clears the earlier verdict first, so a record can be checked again against another expectation.
// The tests form one chain and the first to fail supplies the message. Zero required tracks, an
// empty fingerprint or an unset lead-out flag skips that test.
void apply_netplay_disc_expect(DiscIdentity &id, const NetplayDiscExpect &e) {
  id.netplay_ok = true;
  id.netplay_message.clear();
  char msg[160];
  msg[0] = 0;
  if (!id.toc_ok) {
    std::snprintf(msg, sizeof msg, "Disc TOC could not be opened for netplay.");
  } else if (e.require_cue && !(id.via_cue && !id.cue_fallback)) {
    std::snprintf(msg, sizeof msg,
                  "Netplay requires the full .cue (with all track files), not a bare .bin / incomplete dump.");
  } else if (e.required_tracks > 0 && e.required_tracks != id.track_count) {
    std::snprintf(msg, sizeof msg, "Disc has %d track(s); netplay requires %d (use the supported multi-track .cue dump).",
                  id.track_count, e.required_tracks);
  } else if (e.has_required_leadout_lba && id.leadout_lba != static_cast<uint32_t>(e.required_leadout_lba)) {
    std::snprintf(msg, sizeof msg, "Disc lead-out LBA %u != required %u.", id.leadout_lba,
                  static_cast<uint32_t>(e.required_leadout_lba));
  } else if (!e.required_disc_fp.empty() && e.required_disc_fp != id.toc_sha256) {
    std::snprintf(msg, sizeof msg, "Disc TOC fingerprint does not match this build's required dump.");
  }
  // An empty buffer means that no test failed.
  if (msg[0]) {
    id.netplay_ok = false;
    id.netplay_message = msg;
  }
}

}  // namespace VantrelixV4
