// The common-attribute reader and the input volume query in every run
// mode, on scripted SPU registers.
#include "tests/translated/game/sound_driver/mixer_fixture.h"

namespace mixer_test {
namespace {

constexpr u32 kOut = 0x80051000u;

void script(u32 offset, u32 value) { ScriptedPorts::script(spu(offset), 0, {value}); }

// Bit 15 clear: mode 0 and the 16 bits as a signed 15-bit level; set: the
// mode from bits 12-15 (0xF000 as 7) and the low 12 bits. Each side alone.
TEST_F(MixerTest, ReaderDecodesTheMasterVolumes) {
  const struct {
    u16 reg, value, mode;
  } cases[] = {{0x3FFF, 0x3FFF, 0}, {0x4000, 0xC000, 0}, {0x7FFF, 0xFFFF, 0}, {0x0000, 0, 0},
               {0x8000, 0, 1},      {0x9ABC, 0xABC, 2},  {0xAFFF, 0xFFF, 3},  {0xB001, 1, 4},
               {0xC800, 0x800, 5},  {0xD07F, 0x7F, 6},   {0xE123, 0x123, 7},  {0xF123, 0x123, 7}};
  for (const auto &c : cases) {
    for (u32 right = 0; right < 2; ++right) {
      script(SPU_OFS_MAIN_VOLUME_LEFT, right ? 0x1234 : c.reg);
      script(SPU_OFS_MAIN_VOLUME_RIGHT, right ? c.reg : 0x9000);
      each_mode([&](RunMode mode) {
        put_record(0xDEADBEEFu);
        EXPECT_EQ(call(kReader, {kRec}), 1u);
        const char *m = psx_test::run_mode_name(mode);
        EXPECT_EQ(half(kRec + (right ? MIXER_MASTER_RIGHT : MIXER_MASTER_LEFT)), c.value) << std::hex << c.reg << m;
        EXPECT_EQ(half(kRec + (right ? MIXER_MASTER_RIGHT_MODE : MIXER_MASTER_LEFT_MODE)), c.mode) << std::hex << c.reg;
        // The other side decodes on its own: 0x1234 direct, 0x9000 mode 2.
        EXPECT_EQ(half(kRec + (right ? MIXER_MASTER_LEFT : MIXER_MASTER_RIGHT)), right ? 0x1234u : 0u);
        EXPECT_EQ(half(kRec + (right ? MIXER_MASTER_LEFT_MODE : MIXER_MASTER_RIGHT_MODE)), right ? 0u : 2u);
        EXPECT_EQ(word(kRec + MIXER_MASK), 0xDEADBEEFu);
      });
    }
  }
}

// The raw volumes bit for bit and each switch a whole word of 0 or 1, the
// registers read in the routine's order and none written.
TEST_F(MixerTest, ReaderCopiesVolumesAndSwitches) {
  const struct {
    u32 control, cd_reverb, cd_enable, ext_reverb, ext_enable;
  } cases[] = {{0x000F, 1, 1, 1, 1}, {0xC000, 0, 0, 0, 0}, {0x0005, 1, 1, 0, 0}, {0xFFFA, 0, 0, 1, 1}};
  const u32 raw[][2] = {{SPU_OFS_CURRENT_MAIN_VOLUME_LEFT, 0x8001}, {SPU_OFS_CURRENT_MAIN_VOLUME_RIGHT, 0xFFFF},
                        {SPU_OFS_CD_VOLUME_LEFT, 0x1234},           {SPU_OFS_CD_VOLUME_RIGHT, 0x8000},
                        {SPU_OFS_EXTERNAL_VOLUME_LEFT, 0x4321},     {SPU_OFS_EXTERNAL_VOLUME_RIGHT, 0x7FFF}};
  const u32 fields[] = {MIXER_MASTER_CURRENT_LEFT, MIXER_MASTER_CURRENT_RIGHT, MIXER_CD_LEFT,
                        MIXER_CD_RIGHT,            MIXER_EXT_LEFT,             MIXER_EXT_RIGHT};
  for (const auto &r : raw) script(r[0], r[1]);
  for (const auto &c : cases) {
    ScriptedPorts::echo(spu(SPU_OFS_CONTROL), c.control);
    each_mode([&](RunMode mode) {
      put_record(0);
      for (u32 f : {MIXER_CD_REVERB, MIXER_CD_ENABLE, MIXER_EXT_REVERB, MIXER_EXT_ENABLE}) put_word(kRec + f, 0x55555555u);
      call(kReader, {kRec});
      const char *m = psx_test::run_mode_name(mode);
      for (u32 i = 0; i < 6; ++i) EXPECT_EQ(half(kRec + fields[i]), raw[i][1]) << i << " " << m;
      EXPECT_EQ(word(kRec + MIXER_CD_REVERB), c.cd_reverb) << std::hex << c.control << " " << m;
      EXPECT_EQ(word(kRec + MIXER_CD_ENABLE), c.cd_enable) << std::hex << c.control;
      EXPECT_EQ(word(kRec + MIXER_EXT_REVERB), c.ext_reverb) << std::hex << c.control;
      EXPECT_EQ(word(kRec + MIXER_EXT_ENABLE), c.ext_enable) << std::hex << c.control;
      std::vector<u32> reads;
      for (const PortIo &io : ScriptedPorts::log()) {
        EXPECT_EQ(io.kind, 'r');
        reads.push_back(io.address - kSpu);
      }
      const std::vector<u32> order = {0x180, 0x182, 0x1B8, 0x1BA, 0x1B0, 0x1B2, 0x1AA, 0x1AA, 0x1B4, 0x1B6, 0x1AA, 0x1AA};
      EXPECT_EQ(reads, order) << m;
    });
  }
}

// Each raw volume as a signed 16-bit value / 258, truncated; the input by
// its signed low byte; any other input writes nothing and returns 1.
TEST_F(MixerTest, QueryScalesTheInputVolumes) {
  const struct {
    u32 input, left, right;
    u16 out_left, out_right;
  } cases[] = {
      {0, 0x7FFF, 0x3FFF, 127, 63},  {0, 257, 258, 0, 1},       {0, 0x8000, 0xFEFE, 0xFF81, 0xFFFF},
      {0, 0xFEFF, 0x7FFE, 0, 127},   {0x100, 0x0102, 0, 1, 0},  {1, 0x7FFF, 516, 127, 2},
      {0x101, 0xFFFF, 0x8001, 0, 0xFF81},
  };
  for (const auto &c : cases) {
    const bool ext = (c.input & 0xFF) == 1;
    script(SPU_OFS_CD_VOLUME_LEFT, ext ? 0x1111 : c.left);
    script(SPU_OFS_CD_VOLUME_RIGHT, ext ? 0x1111 : c.right);
    script(SPU_OFS_EXTERNAL_VOLUME_LEFT, ext ? c.left : 0x2222);
    script(SPU_OFS_EXTERNAL_VOLUME_RIGHT, ext ? c.right : 0x2222);
    each_mode([&](RunMode mode) {
      put_word(kOut, 0xAAAAAAAAu);
      const u32 v0 = call(kQuery, {c.input, kOut});
      EXPECT_EQ(half(kOut), c.out_left) << std::hex << c.input << " " << c.left << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(kOut + 2), c.out_right) << std::hex << c.input << " " << c.right;
      EXPECT_EQ(v0 & 0xFFFF, c.out_right);
      EXPECT_TRUE(spu_writes().empty());
    });
  }
  for (u32 input : {2u, (u32)-1, 0xFFu, 0x102u}) {
    each_mode([&](RunMode mode) {
      put_word(kOut, 0xAAAAAAAAu);
      EXPECT_EQ(call(kQuery, {input, kOut}), 1u) << input;
      EXPECT_EQ(word(kOut), 0xAAAAAAAAu) << input << " " << psx_test::run_mode_name(mode);
      EXPECT_FALSE(ScriptedPorts::accesses('r', spu(SPU_OFS_MAIN_VOLUME_LEFT)).empty()) << "the attributes are read";
    });
  }
}

// Every volume the input setter takes on the 0..127 scale reads back.
TEST_F(MixerTest, QueryReadsBackWhatTheSetterWrote) {
  ScriptedPorts::echo(spu(SPU_OFS_CD_VOLUME_LEFT), 0);
  ScriptedPorts::echo(spu(SPU_OFS_CD_VOLUME_RIGHT), 0);
  each_mode([&](RunMode mode) {
    for (u32 v = 0; v < 128; ++v) {
      call(kInputVolume, {0, v, 127 - v});
      call(kQuery, {0, kOut});
      EXPECT_EQ(half(kOut), v) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(kOut + 2), 127 - v) << psx_test::run_mode_name(mode);
    }
  });
}

} // namespace
} // namespace mixer_test
