// A slot file damaged after it was saved never loads, whatever the damage:
// every region of a real slot flipped, sections whose length changed, cuts,
// appended bytes and a check that moved are refused with a line naming the
// file, and the file and the machine stay as they were. An intact slot of the
// older format (no check) still loads. Something other than a file in a
// slot's place is named at once, never waited on.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstring>

#include "core/cpu/le.h"
#include "savestate/container/container.h"
#include "tests/savestate/machine_fixture.h"

namespace savestate_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The section's payload recompressed after one byte of it changed: a section
// of another length, as a byte flipped before compression leaves it.
Section recompressed_with_flip(const Section &s, size_t at) {
  std::string p = payload(s);
  p[at % p.size()] ^= 0x5A;
  std::string stored;
  for (int level : {9, 0}) {
    uLongf n = compressBound(p.size());
    stored.assign(4 + n, '\0');
    psx_le_put32(reinterpret_cast<u8 *>(stored.data()), (u32)p.size());
    EXPECT_EQ(compress2(reinterpret_cast<Bytef *>(stored.data()) + 4, &n,
                        reinterpret_cast<const Bytef *>(p.data()), p.size(), level),
              Z_OK);
    stored.resize(4 + n);
    if (stored.size() != s.stored.size()) break;
  }
  return {s.id, 1, stored};
}

class ContainerDamage : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    path_ = (dir / "slot.pst").string();
    ASSERT_EQ(boot_state_save(&cpu, kBios, kEntry, path_.c_str()), 1);
    saved_ = psx_test::read_file(path_);
    saved_digests_ = all_digests(cpu);
    scramble(&cpu);
    cpu.pc = 0x80055550u;
  }

  // The check at the end of the saved slot.
  std::string check() const { return saved_.substr(saved_.size() - BOOT_STATE_CHECK_BYTES); }

  // Writes `bytes` as the slot, dated an hour back so a rewrite shows.
  void put(const std::string &bytes) {
    psx_test::write_file(path_, bytes);
    fs::last_write_time(path_, fs::file_time_type::clock::now() - std::chrono::hours(1));
    mtime_ = fs::last_write_time(path_);
  }

  void expect_refused(const std::string &bytes, const std::string &what, const char *reason = "") {
    SCOPED_TRACE(what);
    ASSERT_NE(bytes, saved_);
    put(bytes);
    const Digests before = all_digests(cpu);
    const std::string ram_before = ram();
    CPUState into = cpu;
    const std::string err = stderr_of([&] { EXPECT_EQ(boot_state_load(path_.c_str(), kBios, kEntry, &into), 0); });
    EXPECT_THAT(err, HasSubstr("vantrelix: savestate " + path_));
    EXPECT_THAT(err, HasSubstr(reason));
    EXPECT_EQ(all_digests(cpu), before);
    EXPECT_TRUE(ram() == ram_before);
    EXPECT_EQ(std::memcmp(&into, &cpu, sizeof cpu), 0);
    ASSERT_TRUE(fs::exists(path_)) << "the slot is not removed";
    EXPECT_TRUE(psx_test::read_file(path_) == bytes) << "the slot is not rewritten";
    EXPECT_EQ(fs::last_write_time(path_), mtime_) << "the slot is not touched";
  }

  int loads(const std::string &bytes) {
    put(bytes);
    return boot_state_load(path_.c_str(), kBios, kEntry, &cpu);
  }

  std::string path_, saved_;
  Digests saved_digests_;
  fs::file_time_type mtime_;
};

TEST_F(ContainerDamage, ThisBuildsSlotsCarryTheCheckUnderTheirOwnVersion) {
  const Container c = parse(saved_);
  EXPECT_TRUE(c.checked);
  EXPECT_EQ(psx_le_get32(reinterpret_cast<const u8 *>(saved_.data()) + 4), 6u);
  ASSERT_EQ(loads(saved_), 1);
  EXPECT_EQ(all_digests(cpu), saved_digests_);
}

TEST_F(ContainerDamage, EveryKindOfDamageIsRefusedAndTheFileKept) {
  const Container c = parse(saved_);
  struct Damage {
    std::string what;
    std::string bytes;
  };
  std::vector<Damage> damages;
  auto flipped = [&](size_t at) {
    std::string b = saved_;
    b[at] ^= 0x01;
    return b;
  };
  for (size_t at : {0u, 4u, 8u, 16u, 28u, 32u}) damages.push_back({"header byte " + std::to_string(at), flipped(at)});
  size_t pos = BOOT_STATE_HEADER_BYTES;
  for (size_t i = 0; i < c.sections.size(); ++i) {
    const Section &s = c.sections[i];
    for (size_t field : {0u, 4u, 8u})
      damages.push_back({"section " + std::to_string(s.id) + " header +" + std::to_string(field), flipped(pos + field)});
    if (s.flags == 1) {
      damages.push_back({"inside compressed section " + std::to_string(s.id), flipped(pos + 16 + s.stored.size() / 2)});
      Container k = c;
      k.checked = false;
      k.sections[i] = recompressed_with_flip(s, 1000);
      const std::string body = serialise(k);
      EXPECT_NE(body.size() + BOOT_STATE_CHECK_BYTES, saved_.size()) << "the length changed";
      damages.push_back({"compressed section " + std::to_string(s.id) + " of another length", body + check()});
    }
    pos += 16 + s.stored.size();
  }
  for (size_t at = 0; at < BOOT_STATE_CHECK_BYTES; at += 4)
    damages.push_back({"check byte " + std::to_string(at), flipped(saved_.size() - BOOT_STATE_CHECK_BYTES + at)});
  const std::string body = saved_.substr(0, saved_.size() - BOOT_STATE_CHECK_BYTES);
  damages.push_back({"cut by one byte", saved_.substr(0, saved_.size() - 1)});
  damages.push_back({"cut by half", saved_.substr(0, saved_.size() / 2)});
  damages.push_back({"cut by its check", body});
  damages.push_back({"1,000 bytes appended", saved_ + std::string(1000, '\x5A')});
  damages.push_back({"the check moved 4 bytes on", body + std::string(4, '\0') + check()});
  const size_t last = body.size() - 16 - c.sections.back().stored.size();
  damages.push_back({"the check moved before the last section", body.substr(0, last) + check() + body.substr(last)});
  for (const Damage &d : damages) expect_refused(d.bytes, d.what);
}

TEST_F(ContainerDamage, AnOlderSlotLoadsWhileItsSectionsAddUpAndNotOtherwise) {
  const std::string older = older_format(saved_);
  ASSERT_EQ(older.size() + BOOT_STATE_CHECK_BYTES, saved_.size());
  ASSERT_EQ(psx_le_get32(reinterpret_cast<const u8 *>(older.data()) + 4), 5u);
  EXPECT_EQ(loads(older), 1);
  EXPECT_EQ(all_digests(cpu), saved_digests_);
  scramble(&cpu);
  expect_refused(older + std::string(1000, '\x5A'), "older slot with 1,000 bytes appended");
  expect_refused(older + std::string(1, '\0'), "older slot with one byte appended");
  expect_refused(older.substr(0, older.size() - 1), "older slot cut by one byte");
  // Slots saved with the check before the version told of it.
  Container checked = parse(saved_);
  set_header_word(checked, 1, 5);
  const std::string older_checked = serialise(checked);
  EXPECT_EQ(loads(older_checked), 1);
  EXPECT_EQ(all_digests(cpu), saved_digests_);
  scramble(&cpu);
  std::string flipped = older_checked;
  flipped[BOOT_STATE_HEADER_BYTES + 20] ^= 0x01;
  expect_refused(flipped, "older slot with the check, a byte flipped", "damaged(crc=");
  expect_refused(older_checked.substr(0, older_checked.size() - 1), "older slot with the check, cut by one byte");

  Container k = parse(older);
  k.sections[1] = recompressed_with_flip(k.sections[1], 77);
  const std::string shrunk = serialise(k);
  ASSERT_LT(shrunk.size(), older.size());
  expect_refused(shrunk + std::string(older.size() - shrunk.size(), '\0'),
                 "older slot padded back to its length after a section shrank");
}

// Each path's load runs in a child that an alarm ends, so a load that waits
// fails the test instead of hanging it.
TEST_F(ContainerDamage, APipeAFolderOrADeviceIsNamedAtOnce) {
  const std::string fifo = (dir / "fifo.pst").string(), folder = (dir / "folder.pst").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder);
  struct Case {
    std::string path;
    const char *kind;
  } cases[] = {{fifo, "a pipe, socket or device, not a file"},
               {folder, "a folder, not a file"},
               {"/dev/null", "a pipe, socket or device, not a file"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = run_in_child([&] {
      alarm(5);
      ::testing::internal::CaptureStderr();
      CPUState into = cpu;
      const int ok = boot_state_load(c.path.c_str(), kBios, kEntry, &into);
      const std::string err = ::testing::internal::GetCapturedStderr();
      const std::string want = "vantrelix: savestate " + c.path + " is " + c.kind + "\n";
      return ok == 0 && err == want ? 0 : 1;
    });
    EXPECT_EQ(rc, 0) << "refused at once with the one line";
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
  }
  struct stat st;
  ASSERT_EQ(stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is left where it was";
}

TEST_F(ContainerDamage, AFileAboveAnySlotsSizeIsNotRead) {
  // Sections that add up: one grown past the largest a slot holds.
  Container k = parse(older_format(saved_));
  k.sections[1] = raw_section(2, std::string(9u << 20, '\0'));
  expect_refused(serialise(k), "9 MiB", "is larger than 8 MiB");
}

} // namespace
} // namespace savestate_test
