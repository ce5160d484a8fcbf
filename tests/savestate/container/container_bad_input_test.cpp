// A broken container loses nothing: every way it can be cut or lie is
// refused with a reason, and the machine (RAM, VRAM, the CPU record, every
// digest) and the file stay exactly as they were.
#include <gmock/gmock.h>

#include <cstring>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "savestate/container/container.h"
#include "tests/savestate/machine_fixture.h"

namespace savestate_test {
namespace {

using ::testing::HasSubstr;

class ContainerBadInput : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    path_ = (dir / "slot.pst").string();
    ASSERT_EQ(boot_state_save(&cpu, kBios, kEntry, path_.c_str()), 1);
    saved_ = psx_test::read_file(path_);
    // The walk's refusals, shown on a slot of the older format without the
    // check at its end, which would refuse a changed byte first.
    good_ = older_format(saved_);
    // The machine the broken loads must leave alone differs from the saved one.
    scramble(&cpu);
    make_distinctive(&cpu);
    cpu.pc = 0x80055550u;
    memory_get_ram_ptr()[0x1000] ^= 0xFF;
  }

  // Loads `bytes` from the slot file and checks nothing moved.
  void expect_refused(const std::string &bytes, const char *reason, const std::string &what) {
    SCOPED_TRACE(what);
    psx_test::write_file(path_, bytes);
    const Digests before = all_digests(cpu);
    const std::string ram_before = ram(), vram_before = vram();
    CPUState cpu_before = cpu;
    const std::string err =
        stderr_of([&] { EXPECT_EQ(boot_state_load(path_.c_str(), kBios, kEntry, &cpu), 0); });
    EXPECT_THAT(err, HasSubstr("vantrelix: savestate " + path_ + " "));
    EXPECT_THAT(err, HasSubstr(reason));
    EXPECT_TRUE(ram() == ram_before);
    EXPECT_TRUE(vram() == vram_before);
    EXPECT_EQ(std::memcmp(&cpu, &cpu_before, sizeof cpu), 0);
    EXPECT_EQ(all_digests(cpu), before);
    EXPECT_TRUE(psx_test::read_file(path_) == bytes) << "the slot file is unchanged";
  }

  // Loads `bytes` from the slot file: 1 when they went in.
  int loads(const std::string &bytes) {
    psx_test::write_file(path_, bytes);
    CPUState into = cpu;
    return boot_state_load(path_.c_str(), kBios, kEntry, &into);
  }

  std::string path_, saved_, good_;
};

// A slot whose bytes changed after it was saved is refused, wherever the
// change is (sections the walk takes as they are included), while a slot as
// it was saved and one of the older format without the check still load.
TEST_F(ContainerBadInput, ADamagedSlotIsRefusedWhileIntactSlotsOfBothFormatsLoad) {
  ASSERT_NE(saved_, good_) << "a saved slot ends with the check";
  EXPECT_EQ(loads(saved_), 1) << "the current format";
  EXPECT_EQ(loads(good_), 1) << "the older format";
  const Container c = parse(saved_);
  auto payload_of = [&](u32 id) {
    size_t at = BOOT_STATE_HEADER_BYTES;
    for (const Section &s : c.sections) {
      if (s.id == id) return at + 16;
      at += 16 + s.stored.size();
    }
    return at;
  };
  struct Damage {
    const char *what;
    size_t at;
  } damages[] = {
      {"the reserved header word", 32},
      {"the interrupt section, stored as it is", payload_of(4)},
      {"a DMA register, stored as it is", payload_of(12) + 40},
      {"the check's own CRC", saved_.size() - 8},
  };
  for (const Damage &d : damages) {
    std::string bytes = saved_;
    bytes[d.at] ^= 0x10;
    expect_refused(bytes, "damaged(crc=", d.what);
  }
}

TEST_F(ContainerBadInput, CutAtEverySectionBoundaryAndInsideEverySection) {
  const Container c = parse(good_);
  size_t pos = BOOT_STATE_HEADER_BYTES;
  for (const Section &s : c.sections) {
    expect_refused(good_.substr(0, pos), "container ends after", "before section " + std::to_string(s.id));
    expect_refused(good_.substr(0, pos + 16 + s.stored.size() / 2), "left in the container",
                   "inside section " + std::to_string(s.id));
    pos += 16 + s.stored.size();
  }
  ASSERT_EQ(pos, good_.size()) << "nothing after the sections";
  expect_refused(good_.substr(0, 20), "bad size 20", "inside the header");
}

TEST_F(ContainerBadInput, LengthsThatLieAndRepeatedSections) {
  Container past_end = parse(good_);
  std::string bytes = serialise(past_end);
  psx_le_put32(reinterpret_cast<u8 *>(bytes.data()) + BOOT_STATE_HEADER_BYTES + 8, (u32)bytes.size());
  expect_refused(bytes, "left in the container", "a length past the end");

  Container huge = parse(good_);
  psx_le_put32(reinterpret_cast<u8 *>(huge.sections[1].stored.data()), BOOT_STATE_MAX_BYTES + 1);
  expect_refused(serialise(huge), "inflates to 67108865 bytes", "64 MiB + 1 inflated");

  Container twice = parse(good_);
  twice.sections.insert(twice.sections.begin() + 3, twice.sections[1]);
  set_header_word(twice, 7, 17);
  expect_refused(serialise(twice), "section 2 (RAM): appears twice", "a repeated id");
}

TEST_F(ContainerBadInput, ASectionItsDeviceRefusesPutsTheWholeMachineBack) {
  Container c = parse(good_);
  // MDEC last, with a version its reader refuses; everything before it applies.
  auto mdec = std::find_if(c.sections.begin(), c.sections.end(), [](const Section &s) { return s.id == 15; });
  std::string p = payload(*mdec);
  psx_le_put32(reinterpret_cast<u8 *>(p.data()), 2);
  c.sections.erase(mdec);
  c.sections.push_back(raw_section(15, p));
  expect_refused(serialise(c), "section 15 refused by its reader", "MDEC version 2");
}

} // namespace
} // namespace savestate_test
