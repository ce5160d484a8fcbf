// The CD-ROM layer over scripted kernel calls: the shipped image, the
// rebuilt listing, event handles whose outcomes a script decides, and a
// fake sector read over a cooked disc image.
#pragma once

#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace cdfs_test {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kStackTop = 0x801FFF00u;
constexpr u32 kScratch = 0x00100000u;
// Entries.
constexpr u32 kRegisterCd = 0xBFC02DD8u, kShutdown = 0xBFC02DECu, kEventSetup = 0xBFC02E70u,
              kStart = 0xBFC02FB8u, kDriveStatus = 0xBFC03000u, kRegisterCard = 0xBFC030BCu,
              kAppend = 0xBFC030D0u, kLookup = 0xBFC0310Cu, kMount = 0xBFC03404u, kOpen = 0xBFC035B4u,
              kRead = 0xBFC036E0u, kNextEntry = 0xBFC037F0u, kFirstEntry = 0xBFC038FCu,
              kChangeDir = 0xBFC03A30u, kSectorRead = 0xBFC03A78u, kResponseBytes = 0xBFC03CECu,
              kSwitchExchange = 0xBFC03D0Cu, kHookUp = 0xBFC03D28u, kRelease = 0xBFC03DA0u;
// Event handles as the fixture hands them out, one per specifier.
constexpr u32 kSpecs[] = {0x10u, 0x20u, 0x40u, 0x80u, 0x8000u};
constexpr u32 kHandleWords[] = {0x4BE4u, 0x4BE0u, 0x4BDCu, 0x4BD8u, 0x4BD4u};

// Sectors of a cooked disc image written record by record, for volumes the
// disc builder would never make.
struct PathRecord {
  std::string name;
  u32 extent;
  u16 parent;
};
struct DirRecord {
  std::string name;
  u32 extent, size;
};
class IsoSectors {
 public:
  std::vector<u8> bytes;
  // The primary volume descriptor at sector 16.
  IsoSectors &pvd(u32 volume_size, u32 path_table, const std::string &id = "CD001");
  // Records from the start of the sector on; `at` places the first one.
  IsoSectors &path_table(u32 lba, const std::vector<PathRecord> &records, u32 at = 0);
  IsoSectors &directory(u32 lba, const std::vector<DirRecord> &records, u32 at = 0);
  u32 word(u32 lba, u32 index) const;

 private:
  u8 *at(u32 lba, u32 offset, u32 n);
};

class CdfsTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override;

  static psx_test::RomImageBuilder &rom();
  void put_text(u32 address, const std::string &text);
  std::string text_at(u32 address, u32 max = 256);
  void put_bytes(u32 address, const std::vector<u8> &bytes);
  // Puts handle 0xF1000000 | specifier in each handle word.
  void put_handles();
  static u32 handle_of(u32 spec) { return 0xF1000000u | spec; }

  // The drive as B0 0Bh and the A0 requests see it: each accepted request
  // takes the next outcome (the specifiers that will be ready after it);
  // refusals[fn] requests of A0 fn are refused first. Every call of A0 A1h
  // leaves its a1 in reports.
  void script_drive();
  std::deque<std::vector<u32>> outcomes;
  std::map<u32, u32> refusals;
  std::vector<u32> reports;
  std::vector<u32> ready;
  u8 status_byte = 0;
  u32 polls_before_ready = 0; // event tests that see nothing after each request
  // Restarts the script at the top of a run mode.
  void restart_script(std::deque<std::vector<u32>> script, std::map<u32, u32> refused = {});

  // The sector read as a fake over a cooked image: a0 sectors from a1 to
  // a2; sectors past the image or listed in bad_sectors fail with -1.
  void fake_sector_read();
  std::vector<u8> disc;
  std::vector<u32> bad_sectors;
  std::vector<u32> sectors_read; // first sector of each call

 private:
  std::deque<std::vector<u32>> script_;
  u32 quiet_ = 0;
  std::map<u32, u32> refused_;
};

} // namespace cdfs_test
