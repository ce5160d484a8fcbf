// The shell's CD-ROM driver and disc check in every run mode, against a
// scripted drive (one response shown at a time, the next after the flags
// are acknowledged) and a scripted channel 3 that copies the sector at the
// last Setloc into RAM. The handler tables come from the shipped image.
#include "translated/bios/shell/guest_bios_shell.h"
#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "tests/translated/bios/shell/shell_image_fixture.h"

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kStart = 0x80030D18u, kFinished = 0x80030D50u, kPassed = 0x80030D80u, kStep = 0x80030DB0u;
constexpr u32 kChcr = 0x1F8010B8u, kMadr = 0x1F8010B0u, kDicr = 0x1F8010F4u;
constexpr u8 kStat = 0x02;

using Bytes = std::vector<u8>;
struct Response {
  u32 type;
  Bytes bytes;
};

// The drive's whole state, shared by the register functions below. A command write records the
// command and queues its responses through answer(); a read of the flag register moves the next
// one into `shown`, but only once the last has been acknowledged. Tests replace the whole struct
// before each run, so nothing carries over between modes.
struct FakeDrive {
  u32 index = 0;
  std::deque<Response> queue;
  Response shown{0, {}};
  // Starts true so that the first poll can take a response without an acknowledgement before it.
  bool acked = true;
  size_t pos = 0;
  Bytes params;
  std::vector<Bytes> commands; // each: the command, then its parameters
  // `busy_reads` is how many more polls of channel 3 report a running transfer; each new transfer
  // reloads it from `dma_busy`. `accesses` counts CD register reads and writes but not DMA ones.
  u32 lba = 0, madr = 0, dicr = 0, dpcr = 0, busy_reads = 0, dma_busy = 0, accesses = 0;
  bool disc = true;
  std::map<u32, Bytes> sectors;
  u8 high_flags = 0; // flag bits 3 and 4, shown with every response
  Bytes acks;        // the flag acknowledgements, in order
};
FakeDrive s_d;
// The DMA function is a plain function with no fixture to reach, so SetUp leaves the CPU here for
// its RAM stores.
CPUState *s_cpu;
MmioDevices s_ports;

u32 bcd(u8 v) { return (v >> 4) * 10 + (v & 15); }

// Queues what the drive says to a command: an acknowledgement of type 3, and for some commands a
// later response of type 1, 2 or 5. It must run while the parameters are still there, since Setloc
// reads them.
void answer(u8 cmd) {
  auto ack = [](Bytes b = {kStat}) { s_d.queue.push_back({3, b}); };
  switch (cmd) {
  case 0x0A: ack(); s_d.queue.push_back({2, {kStat}}); break;
  case 0x13: ack({kStat, 0x01, 0x01}); break;
  case 0x1A:
    ack();
    if (s_d.disc) s_d.queue.push_back({2, {kStat, 0, 0x20, 0, 'S', 'C', 'E', 'A'}});
    else s_d.queue.push_back({5, {kStat | 1, 0x80}});
    break;
  // Minutes, seconds and frames in BCD become a sector number, less the 150 frames before sector
  // 0: 00:02:16 gives 2 * 75 + 16 - 150 = 16.
  case 0x02: s_d.lba = (bcd(s_d.params[0]) * 60 + bcd(s_d.params[1])) * 75 + bcd(s_d.params[2]) - 150; ack(); break;
  case 0x06: ack(); s_d.queue.push_back({1, {kStat}}); break;
  case 0x09: ack(); s_d.queue.push_back({2, {kStat}}); break;
  default: ack(); break;
  }
}

u32 cd_read(u32 P) {
  ++s_d.accesses;
  switch (P & 3) {
  // `pos` moves only for bytes that exist, so tests can use it as the number of response bytes the
  // driver read.
  case 1: return s_d.pos < s_d.shown.bytes.size() ? s_d.shown.bytes[s_d.pos++] : 0;
  case 3:
    if (s_d.index != 1) return 0;
    if (s_d.acked) {
      s_d.shown = s_d.queue.empty() ? Response{0, {}} : s_d.queue.front();
      if (!s_d.queue.empty()) s_d.queue.pop_front();
      s_d.pos = 0;
      // An empty response needs no acknowledgement, so the next poll looks at the queue again; a
      // real one stays in view until the driver acknowledges it.
      s_d.acked = s_d.shown.type == 0;
    }
    return 0xE0u | s_d.high_flags | s_d.shown.type;
  default: return 0x18;
  }
}
void cd_write(u32 P, u32 v) {
  ++s_d.accesses;
  v &= 0xFF;
  switch (P & 3) {
  case 0: s_d.index = v & 3; break;
  case 1:
    if (s_d.index == 0) {
      Bytes c = {(u8)v};
      c.insert(c.end(), s_d.params.begin(), s_d.params.end());
      s_d.commands.push_back(c);
      answer((u8)v);
      s_d.params.clear();
    }
    break;
  case 2:
    if (s_d.index == 0) s_d.params.push_back((u8)v);
    break;
  case 3:
    if (s_d.index == 1) s_d.acks.push_back((u8)v);
    // Only a write with one of the low three bits set releases the response. Writing 0x08 or 0x18
    // is logged above but leaves it in place.
    if (s_d.index == 1 && (v & 7)) s_d.acked = true;
    break;
  }
}
u32 dma_read(u32 P) {
  // With `busy_reads` at 3, three polls see the start bit still set and the fourth sees the
  // channel idle.
  if (P == kChcr) return s_d.busy_reads ? (--s_d.busy_reads, 0x11000000u) : 0x00000000u;
  if (P == kDicr) return s_d.dicr;
  return P == 0x1F8010F0u ? s_d.dpcr : 0u;
}
void dma_write(u32 P, u32 v) {
  if (P == kMadr) s_d.madr = v;
  if (P == kDicr) s_d.dicr = v;
  if (P == 0x1F8010F0u) s_d.dpcr = v;
  // The copy is done in full when the start value is written, so the address must have been set
  // before. A sector that is absent or short is filled up with zeros.
  if (P == kChcr && v == 0x11000000u) {
    const Bytes &s = s_d.sectors[s_d.lba];
    for (u32 i = 0; i < 2048; i += 4) {
      u32 w = 0;
      for (u32 k = 0; k < 4; ++k) w |= (u32)(i + k < s.size() ? s[i + k] : 0) << (8 * k);
      s_cpu->write_word(s_d.madr + i, w);
    }
    s_d.busy_reads = s_d.dma_busy;
  }
}

// Sector 16 with "CD001", version 1 and the root at `root`.
Bytes descriptor(u32 root, u8 type = 1, const char *id = "CD001", u8 version = 1) {
  Bytes s(2048, 0);
  s[0] = type;
  std::memcpy(&s[1], id, 5);
  s[6] = version;
  // The root directory's sector number sits at byte 158, low byte first: 4350 is 0x10FE and is
  // stored as FE 10 00 00.
  for (u32 k = 0; k < 4; ++k) s[158 + k] = (u8)(root >> (8 * k));
  return s;
}
// Directory records: each identifier with its record length.
Bytes records(const std::vector<std::pair<std::string, u32>> &list) {
  Bytes s(2048, 0);
  u32 at = 0;
  for (const auto &[n, len] : list) {
    s[at] = (u8)len;
    s[at + 32] = (u8)n.size();
    // The name starts at byte 33 of its record and is cut at the end of the sector. The length
    // byte keeps the full size, so a record can claim more characters than the sector holds.
    for (size_t i = 0; i < n.size() && at + 33 + i < 2048; ++i) s[at + 33 + i] = (u8)n[i];
    at += len;
  }
  return s;
}
Bytes directory(const std::vector<std::string> &names) {
  std::vector<std::pair<std::string, u32>> list;
  // 48 bytes hold the 33 bytes before the name and the longest name used here, 12 characters.
  for (const std::string &n : names) list.push_back({n, 48});
  return records(list);
}
// Eight records of 250 bytes, then `last`.
Bytes after_2000(std::vector<std::pair<std::string, u32>> last) {
  // The eight records take 2000 bytes, which leaves 48 for the records under test.
  std::vector<std::pair<std::string, u32>> list(8, {"\x01", 250});
  list.insert(list.end(), last.begin(), last.end());
  return records(list);
}

class ShellCdTest : public shell_test::ShellImageTest {
 protected:
  void SetUp() override {
    ShellImageTest::SetUp();
    s_cpu = &cpu;
    // The table is copied so that devices other than the CD-ROM and DMA keep their handlers.
    s_ports = *g_mmio_devices;
    s_ports.cdrom_read = cd_read;
    s_ports.cdrom_write = cd_write;
    s_ports.dma_read = dma_read;
    s_ports.dma_write = dma_write;
    mmio_devices_install(&s_ports);
  }
  void TearDown() override {
    mmio_devices_install(nullptr);
    ShellImageTest::TearDown();
  }
  // Resets the drive and gives it a disc that passes: a descriptor in sector 16 and, at `root`, a
  // directory with both names. Call it before changing anything else in the drive, since it clears
  // all of it.
  void drive(u32 root = 22) {
    s_d = {};
    s_d.sectors[16] = descriptor(root);
    s_d.sectors[root] = directory({"\x01", "\x01", "SYSTEM.CNF;1", "PSX.EXE;1"});
  }
  u32 state() { return word(shell_cd_state); }
  // Puts the driver straight into one state, so a test can check a single step without walking
  // there.
  void set(u32 st, u32 delay = 0, u32 errors = 0) {
    put_word(shell_cd_state, st);
    put_word(shell_cd_retry_delay, delay);
    put_word(shell_cd_error_count, errors);
  }
  // The controller shows `r` at the next poll.
  void present(Response r) { s_d.queue.push_back(r); }
  void put_bytes(u32 at, const Bytes &b) {
    for (size_t i = 0; i < b.size(); ++i) cpu.write_byte(at + (u32)i, b[i]);
  }
};

TEST_F(ShellCdTest, AGoodDiscWalksTheWholeSequenceToThePassedState) {
  // Each root comes with its expected Setloc time: 22 + 150 = 172 frames is 00:02:22, and 4350 +
  // 150 = 4500 frames is exactly 01:00:00, where both seconds and frames carry over.
  for (const auto &[root, loc] : {std::pair{22u, Bytes{0x00, 0x02, 0x22}}, {4350u, Bytes{0x01, 0x00, 0x00}}}) {
    in_all_modes([&](RunMode mode) {
      drive(root); // each transfer is over by the next step, before Pause's answers
      call(kStart);
      EXPECT_EQ(state(), 1u);
      // The limit of 100 steps makes a driver that gets stuck fail the checks below instead of
      // hanging the test.
      for (u32 i = 0; i < 100 && state() != 14; ++i) call(kStep, {60});
      Bytes setloc_root = {0x02};
      setloc_root.insert(setloc_root.end(), loc.begin(), loc.end());
      // Setloc, read and Pause come twice: first for sector 16 at 00:02:16, then for the root
      // directory whose place that sector gave.
      const std::vector<Bytes> want = {{0x0A}, {0x0A}, {0x13}, {0x1A}, {0x0E, 0x00}, {0x02, 0x00, 0x02, 0x16},
                                       {0x06}, {0x09}, setloc_root, {0x06}, {0x09}};
      EXPECT_EQ(s_d.commands, want) << root << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(state(), 14u);
      EXPECT_EQ(call(kFinished), 0u);
      EXPECT_EQ(call(kPassed), 1u);
      EXPECT_EQ(s_d.madr, shell_cd_sector);
      // Bit 19 enables channel 3's interrupt and bit 23 is the master enable; bit 15 of the
      // control register below enables the channel itself.
      EXPECT_EQ(s_d.dicr & 0x00FF0000u, 0x00880000u);
      EXPECT_EQ(s_d.dpcr & 0x8000u, 0x8000u);
      // Passed: no further controller access.
      const u32 before = s_d.accesses;
      call(kStep, {60});
      EXPECT_EQ(s_d.accesses, before);
    });
  }
}

TEST_F(ShellCdTest, QueriesReportByStateAndErrorCount) {
  struct Case {
    u32 state, errors, finished, passed;
  };
  // Ten errors is the edge: 9 leaves state 5 unfinished and 10 finishes it. 0xFFFFFFFF finishes it
  // too, so the count is compared as unsigned.
  const Case cases[] = {{0, 0, 1, 0}, {5, 9, 0, 0}, {5, 10, 1, 0}, {5, 0xFFFFFFFFu, 1, 0},
                        {13, 0, 0, 0}, {14, 0, 0, 1}, {15, 0, 0, 1}, {16, 0, 0, 0}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      set(c.state, 0, c.errors);
      EXPECT_EQ(call(kFinished), c.finished) << c.state << " " << c.errors;
      EXPECT_EQ(call(kPassed), c.passed) << c.state;
    });
  }
}

TEST_F(ShellCdTest, ErrorsCountPauseThePollAndTheTwentyFirstRestarts) {
  struct Case {
    u32 state, errors, state_after;
  };
  // The restart happens as the count becomes 21, so 20 errors before the step lead to state 1. A
  // count already at 21 becomes 22 and leaves state 6 as it was.
  const Case cases[] = {{5, 0, 5}, {5, 9, 5}, {5, 20, 1}, {1, 21, 1}, {6, 21, 6}, {0, 20, 1}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      drive();
      set(c.state, 0, c.errors);
      // Three bytes are offered, so the check for a position of 2 shows that the driver leaves the
      // third unread.
      present({5, {kStat | 1, 0x40, 0x99}});
      call(kStep, {60});
      EXPECT_EQ(word(shell_cd_error_count), c.errors + 1) << c.state << " " << c.errors;
      EXPECT_EQ(state(), c.state_after);
      EXPECT_EQ(word(shell_cd_retry_delay), 1u);
      EXPECT_EQ(s_d.pos, 2u) << "both bytes read";
      EXPECT_TRUE(s_d.commands.empty());
    });
  }
}

TEST_F(ShellCdTest, ARetryDelayCountsToTheLimitThenRetriesByState) {
  struct Case {
    u32 state;
    std::vector<Bytes> retry;
  };
  // States 3 and 4 send their own command again, and states 1 and 2 start over with 0x0A. The
  // others only let the delay run out and send nothing.
  const Case cases[] = {{3, {{0x13}}}, {4, {{0x1A}}}, {1, {{0x0A}}}, {2, {{0x0A}}}, {0, {}},  {5, {}},
                        {6, {}},       {7, {}},       {9, {}},       {10, {}},      {11, {}}, {13, {}}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      drive();
      set(c.state, 1, 7);
      // The delay starts at 1, so 59 steps bring it to the limit of 60; the retry comes on the
      // next step that has a limit, not on the one that reaches it.
      for (u32 i = 0; i < 59; ++i) call(kStep, {60});
      EXPECT_EQ(word(shell_cd_retry_delay), 60u) << c.state;
      call(kStep, {0});
      EXPECT_EQ(word(shell_cd_retry_delay), 60u) << "a step without a limit neither counts nor retries";
      EXPECT_EQ(s_d.accesses, 0u);
      call(kStep, {60});
      EXPECT_EQ(word(shell_cd_retry_delay), 0u);
      EXPECT_EQ(s_d.commands, c.retry) << c.state;
      EXPECT_EQ(state(), c.state == 2 ? 1u : c.state) << "a restart goes back to state 1";
      EXPECT_EQ(word(shell_cd_error_count), 7u);
    });
  }
}

TEST_F(ShellCdTest, TheTransferTestRunsWhateverTheDelay) {
  struct Case {
    u32 state, busy, delay, state_after;
  };
  const Case cases[] = {{8, 0, 5, 9}, {12, 0, 5, 13}, {8, 3, 5, 8}, {12, 0, 0, 13}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      drive();
      s_d.busy_reads = c.busy;
      // The fake keeps the value as written. Writing 1 clears a flag, so the driver must not write
      // back the other channels' pending bits: 0x7F in the top byte becomes 0x88, which holds
      // channel 3's bit 27, while the enable byte 0x8F is kept.
      s_d.dicr = 0x7F8F0000u;
      set(c.state, c.delay);
      call(kStep, {0});
      EXPECT_EQ(state(), c.state_after) << c.state << " busy " << c.busy;
      EXPECT_EQ(s_d.dicr, c.busy ? 0x7F8F0000u : 0x888F0000u) << "channel 3's flag acknowledged";
    });
  }
}

TEST_F(ShellCdTest, TheVolumeDescriptorCheckPassesOnlyCd001VersionOne) {
  struct Case {
    Bytes sector;
    u32 state, delay;
    Bytes setloc;
  };
  // The first byte is not checked, so 0xFF passes. Each bad identifier differs from "CD001" in one
  // position, so every character is shown to matter. Sector 0x12345 is 74565; with 150 added it is
  // 74715 frames, or 16:36:15.
  const Case cases[] = {
      {descriptor(22), 10, 0, {0x02, 0x00, 0x02, 0x22}},
      {descriptor(4350), 10, 0, {0x02, 0x01, 0x00, 0x00}},
      {descriptor(22, 0xFF), 10, 0, {0x02, 0x00, 0x02, 0x22}},
      {descriptor(0x12345), 10, 0, {0x02, 0x16, 0x36, 0x15}},
      {descriptor(22, 1, "CD002"), 1, 1, {}},
      {descriptor(22, 1, "BD001"), 1, 1, {}},
      {descriptor(22, 1, "CD011"), 1, 1, {}},
      {descriptor(22, 1, "CX001"), 1, 1, {}},
      {descriptor(22, 1, "CDX01"), 1, 1, {}},
      {descriptor(22, 1, "CD001", 2), 1, 1, {}},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      drive();
      set(9, 0, 3);
      put_bytes(shell_cd_sector, c.sector);
      // The sector is already in the buffer; this response, the one that ends Pause, is what makes
      // state 9 check it.
      present({2, {kStat}});
      call(kStep, {60});
      EXPECT_EQ(state(), c.state);
      EXPECT_EQ(word(shell_cd_retry_delay), c.delay);
      EXPECT_EQ(word(shell_cd_error_count), 3u) << "a failed check counts no error";
      EXPECT_EQ(s_d.commands, c.setloc.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.setloc});
    });
  }
}

TEST_F(ShellCdTest, TheDirectoryScanLooksForEitherNameInTheFirstSector) {
  const Bytes at_end = after_2000({{"PSX.EXE;1", 48}});
  // The identifier's last characters would lie past the buffer.
  const Bytes crossing = after_2000({{"\x01", 12}, {"SYSTEM.CNF;1", 36}});
  struct Case {
    const char *what;
    Bytes sector;
    u32 state, compares;
  };
  // Only names of 9 or 12 characters reach a compare, so README.TXT;1 costs one and the names of
  // 10 and 11 characters cost none. The crossing name would start at 2012 + 33 = 2045 and run to
  // 2057, past 2048, so it is passed over before any compare.
  const Case cases[] = {
      {"the long name", directory({"\x01", "SYSTEM.CNF;1"}), 14, 1},
      {"the short name after others", directory({"\x01", "README.TXT;1", "PSX.EXE;1"}), 14, 2},
      {"a first byte 0", Bytes(2048, 0), 1, 0},
      {"eleven characters are skipped", directory({"SYSTEM.CNF1", "PSX.EXE;11"}), 1, 0},
      {"nine that differ", directory({"PSX.EXE;2"}), 1, 1},
      {"a match in the record that ends at the buffer's end", at_end, 14, 1},
      {"an identifier crossing the end", crossing, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    in_all_modes([&](RunMode) {
      drive();
      set(13, 0, 2);
      put_bytes(shell_cd_sector, c.sector);
      present({2, {kStat}});
      call(kStep, {60});
      EXPECT_EQ(state(), c.state);
      EXPECT_EQ(word(shell_cd_retry_delay), c.state == 1 ? 1u : 0u);
      // The driver compares names through kernel call A0:18, so counting those calls shows which
      // records were skipped without a compare.
      EXPECT_EQ(kernel_calls(0xA0, 0x18).size(), c.compares);
      EXPECT_EQ(word(shell_cd_error_count), 2u);
    });
  }
}

TEST_F(ShellCdTest, ResponsesNoStateExpectsAreDroppedAndOtherTypesOnlyAcknowledged) {
  struct Case {
    u32 state;
    Response r;
    size_t bytes_read;
  };
  // Types 1 and 2 have their status byte read and dropped, while types 4 and 7 are acknowledged
  // unread. So is type 3 in states 11 and 13.
  const Case cases[] = {
      {11, {3, {kStat}}, 0}, {13, {3, {kStat}}, 0}, {14 - 9, {2, {kStat}}, 1}, {0, {2, {kStat}}, 1},
      {5, {1, {kStat}}, 1},  {5, {4, {kStat}}, 0},  {5, {7, {kStat}}, 0},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      drive();
      set(c.state);
      present(c.r);
      call(kStep, {60});
      EXPECT_EQ(state(), c.state) << c.state << " type " << c.r.type;
      EXPECT_EQ(s_d.pos, c.bytes_read);
      EXPECT_TRUE(s_d.commands.empty());
      EXPECT_TRUE(s_d.acked || c.r.type == 0);
    });
  }
}

// Flag bits 3 and 4 are acknowledged by themselves, after the type's.
TEST_F(ShellCdTest, FlagBits3And4AreAcknowledgedBesideTheType) {
  struct Case {
    Response r;
    u8 high;
    Bytes acks;
  };
  // With no response, the two extra bits are written alone as 0x18. With type 3, 0x07 clears the
  // type first and 0x08 follows as a write of its own.
  const Case cases[] = {{{0, {}}, 0x18, {0x18}}, {{3, {kStat}}, 0x08, {0x07, 0x08}}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      drive();
      set(11);
      s_d.high_flags = c.high;
      present(c.r);
      call(kStep, {60});
      EXPECT_EQ(s_d.acks, c.acks) << "type " << c.r.type;
      EXPECT_EQ(state(), 11u);
      EXPECT_TRUE(s_d.commands.empty());
    });
  }
}

} // namespace
