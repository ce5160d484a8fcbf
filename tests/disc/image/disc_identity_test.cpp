/*
 * Builds small disc images and checks what identify_disc reports about them: serial, region, image
 * CRC, TOC fingerprint and netplay verdict. Most tests go through identify, which leaves the CRC
 * out; the CRC test calls identify_disc itself. The results are separate fields of one
 * DiscIdentity, so an image without a file system can still have a good TOC. The netplay test
 * relaxes one set of demands step by step, so its calls depend on their order.
 */
#include "core/checksum/checksum.h"
#include "disc/image/netplay_disc_expect.h"
#include "disc/image/disc_identity.h"
#include "disc/image/sha256.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace psx_test;
using VantrelixV4::DiscIdentity;
using VantrelixV4::identify_disc;
using VantrelixV4::NetplayDiscExpect;

namespace {

// Without netplay demands, netplay_ok still depends on the image: it is true for a readable disc
// and false for a missing one.
DiscIdentity identify(const std::filesystem::path &p, const std::string &expected = "",
                      const NetplayDiscExpect *netplay = nullptr) {
  return identify_disc(p, expected, 0, false, false, netplay);
}

// The same disc with 2,352-byte and 2,048-byte sectors must give the same identity, so both pass
// through one set of checks.
TEST(DiscIdentity, RawAndCookedImagesOfOneDisc) {
  TempDir dir;
  // The trailing blanks must be gone from volume_id, as ISO 9660 pads that field with blanks.
  DiscBuilder disc("GAME DISC  ");
  disc.system_cnf("cdrom:\\SLES_123.45;1");
  write_bytes(dir / "raw.bin", disc.raw());
  write_bytes(dir / "cooked.iso", disc.cooked());
  for (const char *name : {"raw.bin", "cooked.iso"}) {
    // The expected serial is in lower case on purpose; the comparison ignores case.
    const DiscIdentity id = identify(dir / name, "sles-12345");
    EXPECT_TRUE(id.opened) << name;
    EXPECT_TRUE(id.has_iso9660) << name;
    EXPECT_EQ(id.volume_id, "GAME DISC") << name;
    // The boot file name SLES_123.45;1 becomes SLES-12345: the underscore turns into a dash, and
    // the dot and the version suffix go.
    EXPECT_EQ(id.boot_serial, "SLES-12345") << name;
    EXPECT_EQ(id.region, "PAL") << name;
    EXPECT_TRUE(id.expected_id_given && id.expected_id_match) << name;
    EXPECT_TRUE(id.toc_ok) << name;
    EXPECT_EQ(id.track_count, 1) << name;
    EXPECT_EQ(id.toc_sha256.size(), 64u) << name;
    EXPECT_EQ(id.error, "") << name;
    EXPECT_TRUE(id.netplay_ok) << name;
  }
  EXPECT_FALSE(identify(dir / "raw.bin", "SCUS-00001").expected_id_match);
}

TEST(DiscIdentity, BootLineForms) {
  // The rows vary blanks, case, slashes and directories. In the fourth, PSX.EXE is passed over for
  // a serial later on the line. The last two hold no serial with a known prefix, so serial and
  // region both stay blank.
  const struct {
    const char *text;
    const char *serial;
    const char *region;
  } cases[] = {
      {"BOOT = cdrom:\\SLES_123.45;1", "SLES-12345", "PAL"},
      {"BOOT=cdrom:SCUS_941.63", "SCUS-94163", "NTSC-U"},
      {"boot = CDROM:\\\\DIR/SLPS_000.01;1", "SLPS-00001", "NTSC-J"},
      {"BOOT = cdrom:\\PSX.EXE;1 ... cdrom:\\SCES_000.01;1", "SCES-00001", "PAL"},
      {"BOOT = cdrom:\\PSX.EXE;1", "", ""},
      {"BOOT = cdrom:\\ABCD_1234;1", "", ""},
  };
  for (const auto &c : cases) {
    TempDir dir;
    DiscBuilder disc;
    disc.text_file("SYSTEM.CNF", c.text);
    write_bytes(dir / "d.iso", disc.cooked());
    const DiscIdentity id = identify(dir / "d.iso");
    EXPECT_EQ(id.boot_serial, c.serial) << c.text;
    EXPECT_EQ(id.region, c.region) << c.text;
  }
}

TEST(DiscIdentity, ExpectedSerialGivesTheRegionWithoutABootLine) {
  TempDir dir;
  DiscBuilder disc;
  // No SYSTEM.CNF is written, so the expected serial can be found only in this text. It holds one
  // serial in file-name form and one with a dash, and either form counts as a match.
  disc.text_file("README.TXT", "see SCUS_941.63 and SCUS-00002");
  write_bytes(dir / "d.iso", disc.cooked());
  DiscIdentity id = identify(dir / "d.iso", "scus-94163");
  EXPECT_EQ(id.boot_serial, "");
  EXPECT_EQ(id.region, "NTSC-U");
  EXPECT_TRUE(id.expected_id_match);  // in its file-name form
  EXPECT_TRUE(identify(dir / "d.iso", "SCUS-00002").expected_id_match);
  EXPECT_FALSE(identify(dir / "d.iso", "SCUS-00003").expected_id_match);
  // These last two bytes are outside ASCII and negative where char is signed; they must simply
  // give no match.
  EXPECT_FALSE(identify(dir / "d.iso", "SCUS\xC3\x84").expected_id_match);
  EXPECT_EQ(identify(dir / "d.iso", "ABC").region, "");
}

TEST(DiscIdentity, NoIsoHeader) {
  TempDir dir;
  // 30,000 bytes end before sector 16, where the ISO 9660 volume descriptors begin: at 2,048 bytes
  // a sector that is byte 32,768, and at 2,352 it is later still.
  write_bytes(dir / "small.bin", Bytes(30000, 0));
  const DiscIdentity id = identify(dir / "small.bin", "SLES-00001");
  EXPECT_TRUE(id.opened);
  EXPECT_FALSE(id.has_iso9660);
  EXPECT_EQ(id.error, "No ISO9660 CD001 header was found at the standard PS1 disc locations.");
  // The region comes from the expected serial, as there is no boot line to read.
  EXPECT_EQ(id.region, "PAL");
  EXPECT_TRUE(id.toc_ok);
}

TEST(DiscIdentity, MissingImage) {
  TempDir dir;
  const DiscIdentity id = identify(dir / "none.bin");
  EXPECT_FALSE(id.opened || id.toc_ok);
  EXPECT_EQ(id.error, "\"none.bin\" is missing.");
  EXPECT_FALSE(id.netplay_ok);
  // The sheet itself exists but its track file does not. The message names the missing file,
  // although the sheet also has no TRACK line.
  write_file(dir / "gone.cue", "FILE \"gone.bin\" BINARY\n");
  EXPECT_EQ(identify(dir / "gone.cue").error,
            "The cue sheet \"gone.cue\" references files that are not next to it: \"gone.bin\".");
}

TEST(DiscIdentity, CrcOfTheWholeImage) {
  TempDir dir;
  DiscBuilder disc;
  // 600 * 2,352 = 1,411,200 bytes, over the 1,048,576 of one piece, so the CRC has to carry on
  // from one piece to the next.
  disc.system_cnf("cdrom:\\SLES_123.45;1").min_sectors(600);  // more than one 1 MiB piece when raw
  const Bytes raw = disc.raw();
  write_bytes(dir / "d.bin", raw);
  const uint32_t want = crc32_compute(raw.data(), raw.size());
  DiscIdentity id = identify_disc(dir / "d.bin", "", want, true, true, nullptr);
  EXPECT_TRUE(id.crc_computed && id.crc_expected && id.crc_match);
  EXPECT_EQ(id.image_crc32, want);
  id = identify_disc(dir / "d.bin", "", want + 1, true, true, nullptr);
  EXPECT_FALSE(id.crc_match);
  // A CRC is expected here but computing it is switched off. crc_match stays false, so a caller
  // needs crc_computed to tell this from a real mismatch.
  id = identify_disc(dir / "d.bin", "", want, true, false, nullptr);
  EXPECT_FALSE(id.crc_computed || id.crc_match);
}

TEST(DiscIdentity, TocFingerprintAndNetplay) {
  TempDir dir;
  write_bytes(dir / "Game (Track 1).bin", DiscBuilder().system_cnf("cdrom:\\SLES_123.45;1").raw());
  write_bytes(dir / "Game (Track 2).bin", audio_sectors(300));
  // Track 2 stores its 150 pregap frames at the start of its own file; -1 in track 1 leaves out
  // INDEX 00.
  write_file(dir / "Game.cue", cue_sheet_text({{"Game (Track 1).bin", "BINARY", {{1, "MODE2/2352", -1, 0}}},
                                               {"Game (Track 2).bin", "BINARY", {{2, "AUDIO", 0, 150}}}}));
  const DiscIdentity full = identify(dir / "Game.cue");
  ASSERT_TRUE(full.toc_ok);
  EXPECT_TRUE(full.via_cue);
  EXPECT_EQ(full.track_count, 2);
  EXPECT_EQ(full.boot_serial, "SLES-12345");
  // Track 2's file has 300 sectors, so this is the length of the data track and the LBA where the
  // pregap begins. With a lead-out of 500 it would be 200, and track 2 would start at 350.
  const uint32_t data = full.leadout_lba - 300;
  // This is the exact text that gets hashed. A change in its order, spelling or line ends changes
  // the fingerprints, and a required_disc_fp recorded earlier would stop matching.
  const std::string text = "vantrelix-toc-v1\ntracks=2\nleadout=" + std::to_string(full.leadout_lba) +
                           "\nt=1,a=0,start=0,pregap=0\nt=2,a=1,start=" + std::to_string(data + 150) +
                           ",pregap=" + std::to_string(data) + "\n";
  uint8_t digest[32];
  psx_sha256_compute(text.data(), text.size(), digest);
  std::string hex;
  // Lower-case hex, high half of the byte first.
  for (uint8_t b : digest) hex += "0123456789abcdef"[b >> 4], hex += "0123456789abcdef"[b & 15];
  EXPECT_EQ(full.toc_sha256, hex);
  // Picking the first track mounts the same cue: the same fingerprint.
  const DiscIdentity picked = identify(dir / "Game (Track 1).bin");
  EXPECT_TRUE(picked.substituted_cue);
  EXPECT_EQ(picked.toc_sha256, full.toc_sha256);

  // The full disc meets all these demands. The bare image below fails each of them, and the
  // message names the first one unmet: cue, track count, lead-out, then fingerprint. Lifting them
  // in that order brings up the next message each time.
  NetplayDiscExpect e;
  e.require_cue = true;
  e.required_tracks = 2;
  e.has_required_leadout_lba = true;
  e.required_leadout_lba = int32_t(full.leadout_lba);
  e.required_disc_fp = full.toc_sha256;
  EXPECT_TRUE(identify(dir / "Game.cue", "", &e).netplay_ok);

  // The same data track as a bare image elsewhere.
  TempDir bare;
  // It needs its own directory: next to Game.cue, picking the first track mounts the sheet
  // instead.
  write_bytes(bare / "game.bin", DiscBuilder().system_cnf("cdrom:\\SLES_123.45;1").raw());
  DiscIdentity id = identify(bare / "game.bin", "", &e);
  EXPECT_TRUE(id.toc_ok);
  EXPECT_FALSE(id.netplay_ok);
  EXPECT_EQ(id.netplay_message,
            "Netplay requires the full .cue (with all track files), not a bare .bin / incomplete dump.");
  e.require_cue = false;
  id = identify(bare / "game.bin", "", &e);
  EXPECT_EQ(id.netplay_message, "Disc has 1 track(s); netplay requires 2 (use the supported multi-track .cue dump).");
  // Zero means that no track count is demanded.
  e.required_tracks = 0;
  id = identify(bare / "game.bin", "", &e);
  EXPECT_EQ(id.netplay_message, "Disc lead-out LBA " + std::to_string(id.leadout_lba) + " != required " +
                                    std::to_string(full.leadout_lba) + ".");
  e.has_required_leadout_lba = false;
  id = identify(bare / "game.bin", "", &e);
  EXPECT_EQ(id.netplay_message, "Disc TOC fingerprint does not match this build's required dump.");
  e.required_disc_fp.clear();
  EXPECT_TRUE(identify(bare / "game.bin", "", &e).netplay_ok);
  // With every demand lifted, an image that cannot be opened still fails.
  EXPECT_EQ(identify(bare / "none.bin", "", &e).netplay_message, "Disc TOC could not be opened for netplay.");
}

}  // namespace
