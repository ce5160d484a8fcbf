// A save on the emulated card through the whole BIOS path: the file layer
// with the shipped card device record, the card files, the starters behind
// B0 4Dh-4Fh, the kernel's SIO0 driver and its interrupts, the completion
// handler and the waits. Every byte is an interrupt, which the interpreted
// mode does not take: the translated modes only. The search mode's C0 calls
// are fakes.
#include "tests/translated/bios/pads/sio_slice.h"

#include "core/irq/irq.h"
#include "devices/sio/memcard.h"
#include "devices/sio/sio.h"
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/bios/files/guest_bios_files.h"
#include "tests/support/memcard_image.h"
#include "tests/support/test_env.h"

namespace card_files_test {
namespace {

using psx_test::MemcardImage;
using psx_test::StubCall;

constexpr u32 kReadStarter = 0xBFC07760u, kLayerInit = 0xBFC00C48u, kCardRecord = 0xBFC0A020u;
constexpr u32 kFileOpen = 0xBFC046C0u, kFileRead = 0xBFC04840u, kFileWrite = 0xBFC04974u, kFileClose = 0xBFC04AA8u;
constexpr u32 kFileFirst = 0xBFC03F00u, kFileNext = 0xBFC03FB0u, kFileDelete = 0xBFC050DCu;
constexpr u32 kPath = 0x90000u, kPattern = 0x90100u, kEntry = 0x90200u, kData = 0xA0000u, kBack = 0xB0000u;
constexpr u32 kSave = 16384, kGameCardStop = 0xB4E38u, kUnservedReport = 0xBFC05C8Cu;

std::string guest_string(CPUState &m, u32 a) {
  std::string s;
  for (; s.size() < 256 && m.read_byte(a); ++a) s += (char)m.read_byte(a);
  return s;
}

class CardDriverSliceTest : public pads_test::SioSliceTest {
 protected:
  void SetUp() override {
    SioSliceTest::SetUp();
    put_word(kGameCardStop, 1);
    kernel_call(0xB0, 0x50, 0); // the new-card acknowledgement the directory load makes first
    kernel_call(0xC0, 0x1A, 0, psx_test::kCallerSaved, [this](CPUState &, const StubCall &c) { mode_ = c.gpr[4]; });
    kernel_call(0xC0, 0x1D, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) { m.gpr[2] = mode_; });
    // A table call no routine serves fails the test, naming it.
    stub(kUnservedReport, 0, psx_test::kCallerSaved, [](CPUState &, const StubCall &c) {
      ADD_FAILURE() << "unserved table call " << std::hex << c.gpr[4] << " " << c.gpr[5] << " from " << c.gpr[6];
    });
    for (u32 i = 0; i < kSave; ++i) cpu.write_byte(kData + i, (u8)(i * 7 + (i >> 7) * 13 + 1));
  }
  void TearDown() override {
    const MemcardBinding none{nullptr, 0, nullptr, 0};
    memcard_init_slots(nullptr, &none);
    SioSliceTest::TearDown();
  }
  // The driver and its card service on a fresh port with `card` in slot 1,
  // its new-card answer taken; the card device in row 0 of the device
  // table, every descriptor free, both caches loaded.
  void start(const MemcardImage &card) {
    interrupts_init();
    sio_init();
    ASSERT_TRUE(card.insert(0, dir_ / "card1.mcd"));
    call(pads_test::kSetUp, {1});
    ASSERT_EQ(call(pads_test::kStartCards), 1u);
    ASSERT_EQ(call(kReadStarter, {0x00u, 0, kBack}), 1u);
    for (int chunk = 0; chunk < 400 && !(cpu.read_byte(pads_test::kPortState) & 1); ++chunk)
      call(pads_test::kBusyWait, {3000});
    for (u32 a = bios_device_table; a < bios_device_table_end; a += 4) put_word(a, 0);
    for (u32 i = 0; i < bios_device_record_size; ++i)
      cpu.write_byte(bios_device_table + i, cpu.read_byte(kCardRecord + i));
    for (u32 a = bios_descriptors; a < bios_descriptors_end; a += 4) put_word(a, 0);
    for (u32 n = 0; n < 16; ++n) put_word(bios_descriptors + n * bios_descriptor_size + BIOS_FD(number), n);
    call(kLayerInit);
  }
  void put_text(u32 a, const std::string &t) {
    for (u32 i = 0; i <= t.size(); ++i) cpu.write_byte(a + i, i < t.size() ? (u8)t[i] : 0);
  }
  u32 open(const std::string &path, u32 mode) {
    put_text(kPath, path);
    return call(kFileOpen, {kPath, mode});
  }
  std::vector<u8> data(u32 a) { return bytes(a, kSave); }
  std::vector<std::string> listing() {
    std::vector<std::string> out;
    put_text(kPattern, "bu00:*");
    for (u32 r = call(kFileFirst, {kPattern, kEntry}); r == kEntry && out.size() < 16; r = call(kFileNext, {kEntry}))
      out.push_back(guest_string(cpu, kEntry) + " " + std::to_string(word(kEntry + bios_dirent_attributes)) + " " +
                    std::to_string(word(kEntry + bios_dirent_size)) + " " +
                    std::to_string(word(kEntry + bios_dirent_first)));
    return out;
  }

  psx_test::TempDir dir_;
  u32 mode_ = 0;
};

TEST_F(CardDriverSliceTest, ASaveLandsInTheCardImageAndReadsBackInAFreshMachine) {
  set_step_budget(400000000);
  const std::string name = "bu00:BASLUS-SAVE01";
  // One straight run: every routine on this path runs in all modes in its
  // own tests and the fake card's slice, and the real driver's byte-by-byte
  // traffic in the re-entering modes outlasts a sanitized build's limit.
  {
    start(MemcardImage{});
    const u32 fd = open(name, 0x200 | 2u << 16 | 2);
    ASSERT_LT(fd, 16u) << "error " << word(BiosFileLastError);
    EXPECT_EQ(call(kFileWrite, {fd, kData, kSave}), kSave);
    EXPECT_EQ(call(kFileClose, {fd}), fd);
    const u32 again = open(name, 1);
    ASSERT_LT(again, 16u);
    EXPECT_EQ(call(kFileRead, {again, kBack, kSave}), kSave);
    EXPECT_EQ(data(kBack), data(kData));
    call(kFileClose, {again});
    EXPECT_EQ(listing(), std::vector<std::string>{"BASLUS-SAVE01 80 16384 64"});

    const auto held = MemcardImage::of_card(0);
    ASSERT_TRUE(held);
    for (u32 s = 0; s < 16; ++s) EXPECT_TRUE(held->sealed(s)) << "frame " << s;
    EXPECT_EQ(held->chain(0), (std::vector<u32>{0, 1}));
    EXPECT_EQ(held->entry(0).size, (s32)kSave);
    EXPECT_EQ(held->file_data(0), data(kData));

    // A fresh machine with the same card.
    const MemcardImage card = *held;
    for (u32 a = bios_card_directory; a < bios_card_directory + 960; a += 4) put_word(a, 0);
    start(card);
    const u32 fd3 = open(name, 1);
    ASSERT_LT(fd3, 16u);
    for (u32 i = 0; i < kSave; i += 4) put_word(kBack + i, 0);
    EXPECT_EQ(call(kFileRead, {fd3, kBack, kSave}), kSave);
    EXPECT_EQ(data(kBack), data(kData));
    call(kFileClose, {fd3});

    put_text(kPath, name);
    EXPECT_EQ(call(kFileDelete, {kPath}), 1u);
    mode_ = 1;
    EXPECT_EQ(listing(), std::vector<std::string>{"BASLUS-SAVE01 160 16384 64"});
    const u32 fd4 = open(name, 0x200 | 2u << 16 | 2);
    ASSERT_LT(fd4, 16u);
    call(kFileClose, {fd4});
    EXPECT_EQ(listing(), std::vector<std::string>{"BASLUS-SAVE01 80 16384 64"});
    const auto last = MemcardImage::of_card(0);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->chain(0), (std::vector<u32>{0, 1})) << "the same blocks again";
  }
}

} // namespace
} // namespace card_files_test
