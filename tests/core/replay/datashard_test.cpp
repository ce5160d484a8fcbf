// Datashards: what a recorded call keeps, which calls are never kept, how a
// shard is chosen and replayed, and how shard files from disk are checked.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/replay/replay.h"
#include "core/replay/datashard_parts.h"
#include "tests/core/bus/bus_fixture.h"
#include "tests/support/test_env.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace core_test {
namespace {

namespace fs = std::filesystem;

// Every call made through the fixture uses this return address and stack pointer. A replayed shard
// is expected to leave pc at kRa.
const u32 kRa = 0x80010100u, kSp = 0x801FFF00u;

// Fixture that plays the part of the guest's call and return hooks: call() enters, runs a body and
// returns, and the helpers then look at the shard files this left on disk. The tests use function
// addresses of their own, so a shard made by one cannot answer a call in another.
class DatashardTest : public BusTest {
 protected:
  psx_test::TempDir tmp;

  void SetUp() override {
    BusTest::SetUp();
    // The temporary directory is a member and so is new for each test, which lets the file counts
    // below start from nothing.
    ds_init(tmp.path().c_str(), "game");
    ds_set_enabled(1);
  }
  void TearDown() override {
    // Shards are switched off and recording is cleared before the bus goes away, so a test that
    // stopped halfway leaves no recording armed for the next one.
    ds_set_enabled(0);
    psx_ds_recording_set(0);
    BusTest::TearDown();
  }
  fs::path folder() const { return tmp / "game" / "datashards"; }

  // One guest call of f with a0-a3 = 1, 2, 3, a3: 1 when answered from a
  // shard; otherwise body runs as the call and the call returns.
  int call(u32 f, u32 a3, const std::function<void()> &body) {
    // The registers have to be set before the enter hook runs, because it picks a shard by the
    // argument values it finds there.
    cpu.gpr[4] = 1, cpu.gpr[5] = 2, cpu.gpr[6] = 3, cpu.gpr[7] = a3;
    cpu.gpr[29] = kSp, cpu.gpr[31] = kRa;
    cpu.pc = f;
    if (psx_datashard_enter(&cpu, f)) return 1;
    body();
    // The return hook closes the recording and looks at the CPU to do so. A body that changes r31
    // must put it back first, as the inner-call test does.
    psx_datashard_ret(&cpu);
    return 0;
  }
  std::vector<fs::path> files_of(u32 f) const {
    char prefix[16];
    snprintf(prefix, sizeof prefix, "%08X_", f);
    std::vector<fs::path> out;
    // File names start with the function address in eight hex digits, for example "80020000_" for
    // 0x80020000. rfind with position 0 only tests the start of the name.
    for (const auto &e : fs::directory_iterator(folder()))
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
  }
  std::unique_ptr<DsShard> only_shard_of(u32 f) const {
    const auto files = files_of(f);
    // ASSERT cannot be used in a function that returns a value, so the count is checked again
    // below and null is returned. Callers must assert on the result before using it.
    EXPECT_EQ(files.size(), 1u);
    if (files.size() != 1) return nullptr;
    const std::string bytes = psx_test::read_file(files[0]);
    return ds_shard_parse((const u8 *)bytes.data(), bytes.size(), f, nullptr);
  }
};

TEST_F(DatashardTest, AByteWrittenThenReadIsOnlyAnOutputAndTheShardReplaysIt) {
  const u32 f = 0x80020000u;
  // This word is the call's only real input. It lies next to the word the body writes, so a
  // wrongly merged range would show in pos or len.
  put_ram_word(0x1004, 0x01020304u);
  ASSERT_EQ(call(f, 0, [&] {
              // The write comes before the read on purpose: the read then sees the call's own
              // value, which does not depend on memory from before the call and must not become an
              // input.
              psx_write_word(0x80001000u, 0xAABBCCDDu);
              EXPECT_EQ(psx_read_word(0x80001000u), 0xAABBCCDDu);
              cpu.gpr[2] = psx_read_word(0x80001004u) + 1;
              cpu.hi = 0x77;
              psx_cycle_count += 5000;
            }),
            0);
  EXPECT_EQ(g_ds_recording, 0);
  const auto s = only_shard_of(f);
  ASSERT_TRUE(s);
  // Positions are offsets into RAM, so the guest address 0x80001004 is stored as 0x1004.
  ASSERT_EQ(s->reads.size(), 1u);
  EXPECT_EQ(s->reads[0].pos, 0x1004u);
  EXPECT_EQ(s->reads[0].len, 4u);
  ASSERT_EQ(s->writes.size(), 1u);
  EXPECT_EQ(s->writes[0].pos, 0x1000u);
  EXPECT_EQ(s->writes[0].len, 4u);
  EXPECT_EQ(s->cycles, 5000u);

  // The outputs are wiped so that the values checked below can only come from the replay. The
  // input at 0x1004 stays as it was, or the shard would not match.
  put_ram_word(0x1000, 0);
  cpu.gpr[2] = cpu.hi = 0;
  const u64 before = psx_get_cycle_count();
  ASSERT_EQ(call(f, 0, [] { ADD_FAILURE() << "the shard should answer"; }), 1);
  EXPECT_EQ(get_ram_word(0x1000), 0xAABBCCDDu);
  // This is the recorded input plus one, 0x01020304 + 1. The body did not run, so the register
  // came from the shard.
  EXPECT_EQ(cpu.gpr[2], 0x01020305u);
  EXPECT_EQ(cpu.hi, 0x77u);
  EXPECT_EQ(cpu.pc, kRa);
  EXPECT_EQ(psx_get_cycle_count() - before, 5000u);

  // A changed input is no match: the call runs again.
  const u64 fails = g_ds_stats.verify_fail;
  put_ram_word(0x1004, 9);
  EXPECT_EQ(call(f, 0, [] {}), 0);
  // The function has one shard, so one failed comparison is counted.
  EXPECT_EQ(g_ds_stats.verify_fail, fails + 1);
}

TEST_F(DatashardTest, AByteReadIsAnInputOfTheShard) {
  const u32 f = 0x80020800u;
  // Memory is little endian, so the byte read at 0x1104 is the low one, 0xAA. The input range must
  // be one byte long, not the whole word around it.
  put_ram_word(0x1104, 0x000000AAu);
  ASSERT_EQ(call(f, 0, [&] { cpu.gpr[2] = psx_read_byte(0x80001104u); }), 0);
  const auto s = only_shard_of(f);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->reads.size(), 1u);
  EXPECT_EQ(s->reads[0].pos, 0x1104u);
  EXPECT_EQ(s->reads[0].len, 1u);
  put_ram_word(0x1104, 0x000000BBu);
  EXPECT_EQ(call(f, 0, [] {}), 0) << "a changed byte is no match";
}

TEST_F(DatashardTest, PoisonedCallsAreNeverKept) {
  struct Case {
    const char *name;
    u32 f;
    std::function<void(CPUState *)> body;
  };
  // Each row has an address of its own, so an empty file list speaks for that row alone. The last
  // row enters the function that is already being recorded, which has to answer 0 and spoil the
  // recording.
  const Case cases[] = {
      {"reads an I/O port", 0x80021000u, [](CPUState *) { psx_read_word(0x1F801070u); }},
      {"writes an I/O port", 0x80021100u, [](CPUState *) { psx_write_half(0x1F801074u, 1); }},
      {"reads an I/O port byte", 0x80021180u, [](CPUState *) { psx_read_byte(0x1F801800u); }},
      {"meets a DMA store", 0x80021200u, [](CPUState *) { ds_note_dma_write(); }},
      {"switches guest thread", 0x80021300u, [](CPUState *) { ds_note_thread_switch(); }},
      {"enters itself again", 0x80021400u,
       [](CPUState *c) { EXPECT_EQ(psx_datashard_enter(c, 0x80021400u), 0); }},
  };
  // The counters keep running from test to test, so causes are compared as differences from this
  // copy.
  const DsStats before = g_ds_stats;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const u64 poisoned = g_ds_stats.captures_poisoned;
    EXPECT_EQ(call(c.f, 0, [&] {
                // A plain RAM write goes first, so each call also has an output that could be
                // recorded and is dropped because of the poison that follows.
                psx_write_word(0x80001800u, 5);
                c.body(&cpu);
              }),
              0);
    EXPECT_EQ(g_ds_stats.captures_poisoned, poisoned + 1);
    EXPECT_TRUE(files_of(c.f).empty());
    EXPECT_EQ(call(c.f, 0, [] {}), 0) << "nothing to replay";
  }
  const u32 want[5] = {3, 1, 1, 0, 1}; // I/O, DMA, thread switch, budget, re-entry
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g_ds_stats.poison[i] - before.poison[i], want[i]) << "cause " << i;
  char json[1024], tail[256];
  ds_stats_json(json, sizeof json);
  const DsStats &s = g_ds_stats;
  // Both keys name the last row of the table, so a row added after it changes this text. The
  // re-entry count, cause 4, is reported under poison_stale.
  snprintf(tail, sizeof tail,
           "\"recording\":0,\"last_key\":\"0x80021400\",\"last_poison_key\":\"0x80021400\","
           "\"poison_mmio\":%u,\"poison_dma\":%u,\"poison_thread\":%u,\"poison_budget\":%u,"
           "\"poison_stale\":%u",
           s.poison[0], s.poison[1], s.poison[2], s.poison[3], s.poison[4]);
  EXPECT_EQ(std::string(json).rfind("\"enabled\":1,\"enters\":", 0), 0u) << json;
  EXPECT_NE(std::string(json).find(tail), std::string::npos) << json;
}

TEST_F(DatashardTest, ShardsDifferingOnlyInA3AreBothKeptAndChosenByA3) {
  const u32 f = 0x80022000u;
  // The body writes 0x10 for a3 = 1 and 0x20 for a3 = 2, so the value found in memory tells which
  // shard answered.
  for (u32 a3 : {1u, 2u})
    EXPECT_EQ(call(f, a3, [&] { psx_write_word(0x80002000u, 0x10u * a3); }), 0);
  EXPECT_EQ(files_of(f).size(), 2u) << "one file each";
  // Going back to 2 after 1 rules out a lookup that simply takes the first or the latest shard.
  for (u32 a3 : {2u, 1u, 2u}) {
    SCOPED_TRACE(a3);
    put_ram_word(0x2000, 0);
    EXPECT_EQ(call(f, a3, [] {}), 1);
    EXPECT_EQ(get_ram_word(0x2000), 0x10u * a3);
  }
}

TEST_F(DatashardTest, AnInnerCallOfAnotherFunctionBelongsToTheRecording) {
  const u32 f = 0x80026000u, inner = 0x80026100u;
  EXPECT_EQ(call(f, 0, [&] {
              const u32 ra = cpu.gpr[31];
              // The changed return address is what sets the inner return apart from the outer one:
              // nothing else the return hook could compare in the CPU is altered here.
              cpu.gpr[31] = 0x80026010u;
              EXPECT_EQ(psx_datashard_enter(&cpu, inner), 0);
              psx_write_word(0x80005000u, 0x1234u);
              psx_datashard_ret(&cpu); // the inner return: not the armed call's
              EXPECT_EQ(g_ds_recording, 1);
              // Without this the closing return in call() would still carry the inner address, and
              // the recording would not end.
              cpu.gpr[31] = ra;
            }),
            0);
  EXPECT_TRUE(files_of(inner).empty());
  const auto s = only_shard_of(f);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->writes.size(), 1u);
  EXPECT_EQ(s->writes[0].pos, 0x5000u);
}

// A well-formed shard: two read ranges (RAM and scratchpad) and one write.
std::vector<u8> good_file(u32 f) {
  DsShard s;
  s.func = f;
  s.args[0] = 1, s.args[1] = 2, s.args[2] = 3, s.args[3] = 4;
  // Positions go on past the 2 MB of RAM into the scratchpad, so 0x200010 is scratchpad byte 0x10.
  s.reads = {{0x3000, 2}, {0x200010, 2}};
  // The bytes of all read ranges follow one another, two and two here. They are zero to match the
  // memory of the loading test, which does not write to these places.
  s.read_bytes = {0, 0, 0, 0};
  s.writes = {{0x3100, 4}};
  s.write_bytes = {0xEF, 0xBE, 0xAD, 0xDE};
  s.regs[1] = 0x1234; // r2
  return ds_shard_encode(s);
}

void put32(std::vector<u8> &v, size_t at, u32 x) {
  // The low byte goes first, so 0x200400 is stored as 00 04 20 00.
  for (int i = 0; i < 4; ++i) v[at + i] = (u8)(x >> (8 * i));
}

// Offsets in good_file: ranges at 124 and 132, read bytes at 140, write
// range at 144, written bytes at 152, 156 bytes in all.
struct Crafted {
  const char *name;
  std::function<void(std::vector<u8> &)> mutate;
};
// Each change spoils one rule and leaves the rest plausible. The scratchpad is 0x400 bytes long,
// so 0x200400 is the first position past it, and a 4-byte range at 0x2003FE ends at 0x200402.
// 0xFFFFFFFE plus 2 wraps to 0, which would pass a plain end check. The empty range gives its two
// bytes to the second one, 0 + 4, so that the total still fits, while 2 + 3 does not.
const Crafted kCrafted[] = {
    {"write range past the scratchpad", [](std::vector<u8> &v) { put32(v, 144, 0x200400u); }},
    {"write range running into I/O space", [](std::vector<u8> &v) { put32(v, 144, 0x2003FEu); }},
    {"range whose end wraps", [](std::vector<u8> &v) { put32(v, 132, 0xFFFFFFFEu); }},
    {"empty range", [](std::vector<u8> &v) {
       put32(v, 128, 0);
       put32(v, 136, 4);
     }},
    {"lengths not adding up to the total", [](std::vector<u8> &v) { put32(v, 136, 3); }},
    {"byte total beyond guest memory", [](std::vector<u8> &v) { put32(v, 28, 0x7FFFFFFFu); }},
    {"range count beyond guest memory", [](std::vector<u8> &v) { put32(v, 16, 0xFFFFFFFFu); }},
    {"one byte more than the header says", [](std::vector<u8> &v) { v.push_back(0); }},
    {"one byte short", [](std::vector<u8> &v) { v.pop_back(); }},
    {"shorter than the header", [](std::vector<u8> &v) { v.resize(100); }},
    {"wrong magic", [](std::vector<u8> &v) { v[0] ^= 1; }},
    {"another function", [](std::vector<u8> &v) { put32(v, 4, 0x80099990u); }},
};

TEST(DatashardFile, CraftedFilesAreRefused) {
  const u32 f = 0x80023000u;
  const std::vector<u8> good = good_file(f);
  ASSERT_EQ(good.size(), 156u);
  std::string why;
  // The unchanged file has to parse first. Otherwise the refusals below could come from the base
  // file and not from the change.
  const auto s = ds_shard_parse(good.data(), good.size(), f, &why);
  ASSERT_TRUE(s) << why;
  EXPECT_EQ(s->reads[1].pos, 0x200010u);
  EXPECT_EQ(s->regs[1], 0x1234u);
  // Encoding the parsed shard gives back the same bytes, so parsing loses nothing that the format
  // stores.
  EXPECT_EQ(ds_shard_encode(*s), good);
  for (const Crafted &c : kCrafted) {
    SCOPED_TRACE(c.name);
    std::vector<u8> v = good;
    c.mutate(v);
    // The text is emptied each time so that a reason left by the previous file cannot pass for
    // this one's.
    why.clear();
    EXPECT_EQ(ds_shard_parse(v.data(), v.size(), f, &why), nullptr);
    EXPECT_FALSE(why.empty());
  }
}

TEST_F(DatashardTest, OnlyWellFormedFilesOfTheFunctionAreLoaded) {
  const u32 f = 0x80024000u;
  char name[32];
  int k = 0;
  for (const Crafted &c : kCrafted) {
    std::vector<u8> v = good_file(f);
    c.mutate(v);
    snprintf(name, sizeof name, "%08X_%08X.dss", f, ++k);
    // The files are written after ds_init but before the first call of f, and that call is what
    // loads them.
    psx_test::write_file(folder() / name, std::string(v.begin(), v.end()));
  }
  const std::vector<u8> good = good_file(f);
  // The part after the address need not be a hex number for the file to load.
  snprintf(name, sizeof name, "%08X_GOOD.dss", f);
  psx_test::write_file(folder() / name, std::string(good.begin(), good.end()));
  psx_test::write_file(folder() / "80024000_good.txt", std::string(good.begin(), good.end()));
  // A directory with a matching name and ending must be passed over, not opened as a shard.
  fs::create_directory(folder() / "80024000_dir.dss");

  const u32 shards = g_ds_stats.shards;
  // The four arguments are those stored by good_file. They are set by hand because call() fixes
  // only the first three and would run a body if nothing matched.
  cpu.gpr[4] = 1, cpu.gpr[5] = 2, cpu.gpr[6] = 3, cpu.gpr[7] = 4;
  cpu.gpr[29] = kSp, cpu.gpr[31] = kRa;
  ASSERT_EQ(psx_datashard_enter(&cpu, f), 1);
  // Of the fifteen entries written above, one is counted: the bad files, the .txt and the
  // directory add nothing.
  EXPECT_EQ(g_ds_stats.shards, shards + 1);
  EXPECT_EQ(get_ram_word(0x3100), 0xDEADBEEFu);
  EXPECT_EQ(cpu.gpr[2], 0x1234u);
}

TEST_F(DatashardTest, TheFolderIsOneLevelPerName) {
  EXPECT_TRUE(fs::is_directory(folder()));
  EXPECT_EQ(ds_folder(), folder().string());
  ds_init(nullptr, "other");
  EXPECT_EQ(ds_folder(), folder().string()) << "null arguments change nothing";
  // None of these can be used as the name of one folder. The folder then becomes empty and does
  // not stay at the previous game's, so shards of one game cannot end up under another.
  for (const char *game : {"../escape", "a/b", "..", ".", ""}) {
    SCOPED_TRACE(game);
    ds_init(tmp.path().c_str(), game);
    EXPECT_TRUE(ds_folder().empty());
  }
  // Joined to the temporary path, "../escape" would land beside that directory, and "a/b" would
  // create "a" inside it.
  EXPECT_FALSE(fs::exists(tmp.path().parent_path() / "escape"));
  EXPECT_FALSE(fs::exists(tmp / "a"));
  // Without a folder shards live in memory only.
  EXPECT_EQ(call(0x80025000u, 0, [] { psx_write_word(0x80004000u, 1); }), 0);
  // The word is cleared so that the 1 found afterwards has to come from the shard held in memory.
  put_ram_word(0x4000, 0);
  EXPECT_EQ(call(0x80025000u, 0, [] {}), 1);
  EXPECT_EQ(get_ram_word(0x4000), 1u);
}

} // namespace
} // namespace core_test
