// The start-up clear: the work area and every listed table and word read 0
// afterwards (two half-words 1), the fills and stores come in the guest's
// order, and nothing beside them changes.
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

// kFill takes the address, the fill byte and the count in registers 4, 5 and 6.
constexpr u32 kClear = 0x800E5230u, kFill = 0x801282ACu;
// The end is exclusive: 0xC8000 bytes, or 204800 words.
constexpr u32 kWorkRam = 0x80010000u, kWorkRamEnd = 0x800D8000u;
// The game's state area the tables and words lie in.
constexpr u32 kStateLo = 0x8013B7F0u, kStateHi = 0x80184400u;

struct Fill {
  u32 address, count;
  bool operator==(const Fill &) const = default;
};
// The fills in call order.
const Fill kFills[] = {
    {0x8013B9C8u, 8}, {0x8017F958u, 5504}, {0x801840B8u, 464}, {0x8017D738u, 144}, {0x8017DF10u, 120},
    {0x8017DF88u, 120}, {0x80142C60u, 120}, {0x8017E048u, 120}, {0x8013B968u, 8}, {0x8013B8C8u, 8},
    {0x8017EA40u, 66}, {0x8013BAE0u, 8}, {0x8013BAE8u, 8}, {0x8017E3B0u, 12}, {0x8017E3C0u, 96},
    {0x8013B958u, 8}, {0x8013B918u, 4}, {0x8013BA38u, 4}, {0x8013B940u, 8}, {0x8013BA58u, 4},
    {0x8013BA40u, 4}, {0x8013BB24u, 4}, {0x8013B93Cu, 4}, {0x8013BB00u, 4}, {0x8017E0C0u, 16},
    {0x8017E0D0u, 16}, {0x8013BA08u, 8}, {0x8013C098u, 16}, {0x801842E0u, 10}, {0x8017D6F0u, 68},
    {0x8013B938u, 4}, {0x80142CD8u, 600}, {0x8013FB18u, 24}, {0x8013FB30u, 16}, {0x8013BA60u, 8},
    {0x8013B9A0u, 8}, {0x8013B9B0u, 8}, {0x8013B800u, 8}, {0x8013B7F8u, 8}, {0x8013B928u, 8},
    {0x8013B978u, 8}, {0x8013BB18u, 8}, {0x8013BB10u, 8}, {0x8013B848u, 8}, {0x8013BB30u, 8},
    {0x8013B868u, 8}, {0x8013B880u, 8}, {0x8013B888u, 8}, {0x8017EA88u, 3000}, {0x8017F910u, 72},
    {0x80142F30u, 600}, {0x8017E420u, 784}, {0x8017E730u, 784}, {0x8013BFE0u, 180}, {0x8013BD68u, 144},
    {0x80184288u, 16}, {0x8017D7C8u, 72}, {0x8013BE70u, 48}, {0x8017E320u, 72}, {0x8013C118u, 72},
    {0x8013FA88u, 72}, {0x8013F960u, 72}, {0x80184328u, 72}, {0x80184298u, 72}, {0x8017F640u, 720},
    {0x8013C0A8u, 72}, {0x8013BEA0u, 72}, {0x8017E0E0u, 576}, {0x8013BA00u, 8}, {0x8013B908u, 8},
    {0x8013B9C0u, 8}, {0x8013BEE8u, 72}, {0x80142B88u, 216}, {0x8017E000u, 72}, {0x8013BF50u, 144},
    {0x8013FB40u, 72}, {0x8013FAD0u, 72}, {0x8013F9A8u, 144}, {0x8017E368u, 72},
};
// The value comes last and defaults to 0, so the two entries that store 1 are the ones that name
// it.
struct Store {
  u32 width, address, value = 0;
};
// The single stores in order.
const Store kStores[] = {
    {4, 0x8013B8F4u}, {4, 0x8013B85Cu}, {4, 0x8013B8B4u}, {4, 0x8013B9B8u}, {4, 0x8013B9BCu},
    {4, 0x8013BA70u}, {4, 0x8013BA74u}, {4, 0x8013BA9Cu}, {4, 0x8013B91Cu}, {4, 0x8013B904u},
    {4, 0x8013BA20u}, {4, 0x8013BA94u}, {4, 0x8013BA80u}, {4, 0x8013BA8Cu}, {4, 0x8013BA2Cu},
    {4, 0x8013B970u}, {4, 0x8013B8C4u}, {4, 0x8013B830u}, {4, 0x8013B83Cu}, {4, 0x8013B834u},
    {4, 0x8013B850u}, {4, 0x8013BA88u}, {4, 0x8013BA78u}, {4, 0x8013BA54u}, {4, 0x8013B9E8u},
    {4, 0x8013BB28u}, {4, 0x8013B98Cu}, {4, 0x8013B998u}, {4, 0x8013B988u}, {2, 0x8013BAD0u},
    {4, 0x8013B8A0u}, {4, 0x8013B8BCu}, {4, 0x8013B878u}, {4, 0x8013B8E0u}, {4, 0x8013BAB0u},
    {4, 0x8013B8ACu}, {4, 0x8013BAA4u}, {4, 0x8013B8A4u}, {4, 0x8013BAA0u}, {4, 0x8013B898u},
    {4, 0x8013B87Cu}, {4, 0x8013BA28u}, {4, 0x8013BA34u}, {4, 0x8013B914u}, {4, 0x8013BA50u},
    {2, 0x8013B814u}, {2, 0x8013BAF0u}, {2, 0x8013B840u}, {2, 0x8013BA24u}, {2, 0x8013B854u},
    {2, 0x8013B9F2u}, {2, 0x8013B900u}, {2, 0x8013B976u}, {2, 0x8013B8B0u}, {2, 0x8013B9F4u},
    {2, 0x8013BB2Cu, 1}, {2, 0x8013B82Eu, 1}, {2, 0x8013B9FCu}, {2, 0x8013BAAAu}, {2, 0x8013BAA8u},
    {2, 0x8013B910u}, {2, 0x8013B9D8u}, {2, 0x8013BAB4u}, {2, 0x8013BAB8u}, {2, 0x8013B8B8u},
    {2, 0x8013B980u}, {2, 0x8013BA3Cu}, {2, 0x8013B9F6u}, {2, 0x8013B8FEu}, {2, 0x8013B982u},
    {2, 0x8013B960u}, {2, 0x8013B984u}, {2, 0x8013B894u}, {2, 0x8013B952u}, {2, 0x8013B8FCu},
    {2, 0x8013B94Au}, {2, 0x8013B808u}, {2, 0x8013B920u}, {2, 0x8013BA1Cu}, {2, 0x8013BAB6u},
    {2, 0x8013BAFCu}, {4, 0x8013B8F8u}, {4, 0x8013BAC0u}, {2, 0x8013B89Cu}, {2, 0x8013B8C0u},
    {2, 0x8013B820u}, {2, 0x8013B950u}, {2, 0x8013B822u}, {2, 0x8013B8BAu}, {2, 0x8013B8F0u},
    {2, 0x8013B82Cu}, {2, 0x8013B9F0u}, {2, 0x8013B8B2u}, {2, 0x8013B930u}, {2, 0x8013B948u},
    {2, 0x8013BA44u}, {2, 0x8013B7F0u}, {2, 0x8013B7F2u}, {2, 0x8013B7F4u}, {2, 0x8013B974u},
    {4, 0x8013B9F8u}, {4, 0x8013B934u}, {4, 0x8013BA10u}, {4, 0x8013B810u}, {4, 0x8013B838u},
    {4, 0x8013B828u}, {4, 0x8013B81Cu}, {4, 0x8013BB04u}, {4, 0x8013BB08u}, {4, 0x8013BB0Cu},
    {4, 0x8013B860u}, {4, 0x8013B890u}, {1, 0x8013B856u}, {1, 0x8013B824u},
};

// The same byte as in the words SetUp fills the state area with, so an untouched byte can be
// checked at any address.
constexpr u8 kMark = 0xA5;

// The stub really fills guest memory, so the test can check the order of the work and the final
// bytes from the same run.
class StartupClearTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("startup_clear.s"), kClear);
    // The kernel's fill, filling.
    stub(kFill, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      // Logs address and count. The fill byte is checked from the recorded registers in the test.
      fills.push_back({at.gpr[4], at.gpr[6]});
      // The stub's writes go into the same store log as the guest's own. The log's size before and
      // after marks which entries are the stub's, the second bound exclusive.
      const size_t from = stores().size();
      for (u32 k = 0; k < at.gpr[6]; ++k) c.write_byte(at.gpr[4] + k, at.gpr[5]);
      fill_stores.push_back({from, stores().size()});
    });
    // Sixteen bytes past the end are filled too, so a clear that runs on too far is seen.
    for (u32 a = kWorkRam; a < kWorkRamEnd + 16; a += 4) put_word(a, 0x5A5A5A5Au);
    for (u32 a = kStateLo; a < kStateHi; a += 4) put_word(a, 0xA5A5A5A5u);
  }
  std::vector<Fill> fills;
  std::vector<std::pair<size_t, size_t>> fill_stores; // the stub's own, in the store log
};

TEST_F(StartupClearTest, ClearsTheWorkAreaAndEveryListedAreaInTheGuestOrder) {
  // What must read 0 (or 1) afterwards, by byte of the state area.
  std::vector<int> expected(kStateHi - kStateLo, -1);
  u32 filled = 0;
  for (const Fill &f : kFills) {
    filled += f.count;
    for (u32 k = 0; k < f.count; ++k) expected.at(f.address + k - kStateLo) = 0;
  }
  EXPECT_EQ(filled, 16200u);
  // Stores are laid over the fills. Memory is little-endian, so a value sits in the first byte: a
  // 2-byte store of 1 expects 1 and then 0.
  for (const Store &s : kStores)
    for (u32 k = 0; k < s.width; ++k) expected.at(s.address + k - kStateLo) = k ? 0 : (int)s.value;
  in_all_modes([&](RunMode mode) {
    fills.clear();
    fill_stores.clear();
    // Recording starts before the call because the stub takes its positions from the store log.
    record_stores();
    call(kClear);
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(fills, std::vector<Fill>(std::begin(kFills), std::end(kFills)));
    for (const auto &f : stub_calls(kFill)) ASSERT_EQ(f.gpr[5], 0u) << "fill byte";
    std::vector<psx_test::Access> singles;
    u32 work_words = 0;
    // One flag per logged store, set for the ranges the stub noted. What remains are the routine's
    // own stores.
    std::vector<bool> by_fill(stores().size());
    for (const auto &[from, to] : fill_stores)
      for (size_t k = from; k < to; ++k) by_fill[k] = true;
    for (size_t k = 0; k < stores().size(); ++k) {
      const psx_test::Access &s = stores()[k];
      if (by_fill[k]) continue;
      if (s.address >= kWorkRam && s.address < kWorkRamEnd) {
        // The counter gives the expected address, so a gap, a repeat or a step backwards fails at
        // once: the first store must be at 0x80010000, the second at 0x80010004.
        ASSERT_EQ(s.address, kWorkRam + 4 * work_words++) << "word by word, upwards";
      } else if (s.address >= kStateLo && s.address < kStateHi) {
        // Stores outside both ranges, such as registers saved on the stack, are not collected.
        singles.push_back(s);
      }
    }
    EXPECT_EQ(work_words, 204800u);
    // The sizes must agree before the loop, which uses the same index into both lists.
    ASSERT_EQ(singles.size(), std::size(kStores));
    for (size_t k = 0; k < singles.size(); ++k) {
      EXPECT_EQ(singles[k].width, kStores[k].width) << k;
      EXPECT_EQ(singles[k].address, kStores[k].address) << k;
      EXPECT_EQ(singles[k].value, kStores[k].value) << k;
    }
    u32 left = 0;
    for (u32 a = kWorkRam; a < kWorkRamEnd; a += 4) left += word(a) != 0;
    EXPECT_EQ(left, 0u) << "work area words left";
    // The first word past the work area must still hold its fill.
    EXPECT_EQ(word(kWorkRamEnd), 0x5A5A5A5Au);
    u32 wrong = 0;
    for (u32 a = kStateLo; a < kStateHi; ++a) {
      const int want = expected[a - kStateLo];
      const u32 got = cpu.read_byte(a) & 0xFF;
      // The count goes up only on a difference, and the first seven are reported one by one. The
      // total is checked after the loop, so a large failure does not flood the output.
      if (got != (want < 0 ? kMark : (u32)want) && ++wrong < 8) ADD_FAILURE() << std::hex << a << ": " << got;
    }
    EXPECT_EQ(wrong, 0u);
    // The fill of 66 bytes at 0x8017EA40 ends at 0x8017EA82 and the next listed area starts at
    // 0x8017EA88. The six bytes between must not be cleared along with them.
    for (u32 a = 0x8017EA82u; a < 0x8017EA88u; ++a) EXPECT_EQ(cpu.read_byte(a) & 0xFF, kMark) << std::hex << a;
    // The two half-words the routine sets to 1 are read back as values, apart from the
    // byte-by-byte comparison.
    EXPECT_EQ(half(0x8013BB2Cu), 1u);
    EXPECT_EQ(half(0x8013B82Eu), 1u);
  });
}

} // namespace
