// A save through the file layer: the shipped card device record in the
// device table, the layer's open, write, close, read, listing and delete
// reaching the card files on the fake card, whose image then parses and
// loads again in a fresh machine.
#include "translated/bios/files/guest_bios_files.h"
#include "tests/translated/bios/card_files/card_files_fixture.h"

namespace card_files_test {
namespace {

constexpr u32 kFileOpen = 0xBFC046C0u, kFileRead = 0xBFC04840u, kFileWrite = 0xBFC04974u, kFileClose = 0xBFC04AA8u;
constexpr u32 kFileFirst = 0xBFC03F00u, kFileNext = 0xBFC03FB0u, kFileDelete = 0xBFC050DCu;
constexpr u32 kLayerInit = 0xBFC00C48u, kCardRecord = 0xBFC0A020u;
constexpr u32 kPath = 0x80090000u, kPattern = 0x80090100u, kEntry = 0x80090200u, kData = 0x800A0000u,
              kBack = 0x800B0000u;
constexpr u32 kSave = 16384;

std::string guest_string(CPUState &m, u32 a) {
  std::string s;
  for (; s.size() < 256 && m.read_byte(a); ++a) s += (char)m.read_byte(a);
  return s;
}

class SaveSliceTest : public CardFilesTest {
 protected:
  SaveSliceTest() { listings_ = false; }
  void SetUp() override {
    CardFilesTest::SetUp();
    // The file layer's string compare and copy.
    kernel_call(0xA0, 0x17, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      m.gpr[2] = guest_string(m, c.gpr[4]) == guest_string(m, c.gpr[5]) ? 0u : 1u;
    });
    kernel_call(0xA0, 0x2A, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
      for (u32 i = 0; i < c.gpr[6]; ++i) m.write_byte(c.gpr[4] + i, m.read_byte(c.gpr[5] + i));
      m.gpr[2] = c.gpr[4];
    });
    stub(0xBFC06990u, 0); // the layer's message print
    channel_ = 0;
    for (u32 i = 0; i < kSave; ++i) cpu.write_byte(kData + i, (u8)(i * 7 + (i >> 7) * 13 + 1));
  }
  // The machine as it starts: the card device in row 0 of the device
  // table, every descriptor free and numbered, both caches loaded.
  void fresh_machine() {
    for (u32 a = bios_device_table; a < bios_device_table_end; a += 4) put_word(a, 0);
    for (u32 i = 0; i < bios_device_record_size; ++i) cpu.write_byte(bios_device_table + i, cpu.read_byte(kCardRecord + i));
    for (u32 a = bios_descriptors; a < bios_descriptors_end; a += 4) put_word(a, 0);
    for (u32 n = 0; n < 16; ++n) put_word(bios_descriptors + n * bios_descriptor_size + BIOS_FD(number), n);
    call(kLayerInit);
  }
  u32 open(const std::string &path, u32 mode) {
    put_text(kPath, path);
    return call(kFileOpen, {kPath, mode});
  }
  void put_text(u32 a, const std::string &t) {
    for (u32 i = 0; i <= t.size(); ++i) cpu.write_byte(a + i, i < t.size() ? (u8)t[i] : 0);
  }
  std::vector<u8> data(u32 a) {
    std::vector<u8> v(kSave);
    for (u32 i = 0; i < kSave; ++i) v[i] = (u8)cpu.read_byte(a + i);
    return v;
  }
  // The listing of "bu00:*": name, attributes, size and first sector.
  std::vector<std::string> listing() {
    std::vector<std::string> out;
    put_text(kPattern, "bu00:*");
    for (u32 r = call(kFileFirst, {kPattern, kEntry}); r == kEntry && out.size() < 16; r = call(kFileNext, {kEntry}))
      out.push_back(guest_string(cpu, kEntry) + " " + std::to_string(word(kEntry + bios_dirent_attributes)) + " " +
                    std::to_string(word(kEntry + bios_dirent_size)) + " " +
                    std::to_string(word(kEntry + bios_dirent_first)));
    return out;
  }
};

TEST_F(SaveSliceTest, ASaveWrittenThroughTheFileLayerReadsBackListsDeletesAndIsCreatedAgain) {
  set_step_budget(20000000);
  in_all_modes([&](RunMode) {
    begin_mode();
    fresh_machine();
    const u32 fd = open("bu00:BASLUS-SAVE01", 0x200 | 2u << 16 | 2);
    ASSERT_LT(fd, 16u) << "error " << word(BiosFileLastError);
    EXPECT_EQ(call(kFileWrite, {fd, kData, kSave}), kSave);
    EXPECT_EQ(call(kFileClose, {fd}), fd);
    const u32 again = open("bu00:BASLUS-SAVE01", 1);
    ASSERT_LT(again, 16u);
    EXPECT_EQ(call(kFileRead, {again, kBack, kSave}), kSave);
    EXPECT_EQ(data(kBack), data(kData));
    call(kFileClose, {again});
    EXPECT_EQ(listing(), std::vector<std::string>{"BASLUS-SAVE01 80 16384 64"});

    // The image: sealed frames, a consistent chain, the data in its blocks.
    const MemcardImage &card = cards_[0];
    for (u32 s = 0; s < 16; ++s) EXPECT_TRUE(card.sealed(s)) << "frame " << s;
    EXPECT_EQ(card.chain(0), (std::vector<u32>{0, 1}));
    EXPECT_EQ(card.entry(0).state, MemcardImage::kFirst);
    EXPECT_EQ(card.entry(1).state, MemcardImage::kLast);
    EXPECT_EQ(card.entry(0).size, (s32)kSave);
    EXPECT_EQ(card.file_data(0), data(kData));

    // A fresh machine over the same card reads it back.
    const std::array<MemcardImage, 2> written = cards_;
    begin_mode();
    cards_ = written;
    for (u32 a = bios_card_directory; a < bios_card_directory + 960; a += 4) put_word(a, 0xDEADBEEFu);
    fresh_machine();
    const u32 fd3 = open("bu00:BASLUS-SAVE01", 1);
    ASSERT_LT(fd3, 16u);
    for (u32 i = 0; i < kSave; i += 4) put_word(kBack + i, 0);
    EXPECT_EQ(call(kFileRead, {fd3, kBack, kSave}), kSave);
    EXPECT_EQ(data(kBack), data(kData));
    call(kFileClose, {fd3});

    // Deleted: listed in the deleted mode only; a new create takes its blocks.
    put_text(kPath, "bu00:BASLUS-SAVE01");
    EXPECT_EQ(call(kFileDelete, {kPath}), 1u);
    EXPECT_EQ(listing(), std::vector<std::string>{});
    mode_ = 1;
    EXPECT_EQ(listing(), std::vector<std::string>{"BASLUS-SAVE01 160 16384 64"});
    EXPECT_EQ(cards_[0].entry(0).state, 0xA1);
    EXPECT_EQ(cards_[0].entry(1).state, 0xA3);
    const u32 fd4 = open("bu00:BASLUS-SAVE01", 0x200 | 2u << 16 | 2);
    ASSERT_LT(fd4, 16u);
    call(kFileClose, {fd4});
    EXPECT_EQ(listing(), std::vector<std::string>{"BASLUS-SAVE01 80 16384 64"}) << "the open left mode 0";
    EXPECT_EQ(cards_[0].chain(0), (std::vector<u32>{0, 1}));
  });
}

} // namespace
} // namespace card_files_test
