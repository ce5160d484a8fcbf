// The players' reactions to a source object: the whole reaction with its
// sounds and loaded calls, and the dispatch by kind through a case table the
// test writes, with its amount scaling and high-water marks. Every callee is
// a stub.
#include "core/cpu/cpu.h"
#include "translated/kit/xl_tables.h"
#include "tests/translated/game/player_motion/player_fixture.h"

#include <cstring>

extern "C" void func_800EFF20(CPUState *cpu);
extern "C" void func_800EFFE4(CPUState *cpu);
extern "C" void func_800F005C(CPUState *cpu);
extern "C" void func_800F0194(CPUState *cpu);
extern "C" void psx_alias_body_800EFF20(CPUState *cpu, u32 entry);

namespace {

using namespace player_test;
using psx_test::StubCall;

constexpr u32 kReaction = 0x800EFD14u;
constexpr u32 kByKind = 0x800EFF20u;
constexpr u32 kReact = 0x800ED62Cu;
constexpr u32 kStateChange = 0x800F2DF4u;
constexpr u32 kStageSound = 0x800F6488u;
constexpr u32 kCaseTable = 0x800E1CDCu;
constexpr u32 kFlag = 0x8013B974u;
constexpr u32 kObj = 0x80160000u;
constexpr u32 kDesc = 0x80160400u;

// The cases, and the table the tests write: kinds 2 and 7 share a case.
constexpr u32 kStrong = 0x800EFFE4u, kTouch = 0x800F0040u, kMark1546 = 0x800F005Cu, kMark1548 = 0x800F00B4u,
              kMark1544 = 0x800F010Cu, kPlain = 0x800F0178u, kNothing = 0x800F0194u;
// The word at index k is the code address for kind k. Kinds above 7 have no word here and are
// expected to take the plain reaction, as the cases for 8 and 255 show.
constexpr u32 kTable[8] = {kStrong, kTouch, kMark1546, kMark1548, kMark1544, kPlain, kNothing, kMark1546};

// kObj is the source object, and the word at its offset 12 points to kDesc, which holds the kind.
// The set-up writes the case table and the factor tables itself, so the expected cases and amounts
// depend on values shown here.
class SourceReactionTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("source_reaction.s"), kReaction);
    fill_records();
    for (u32 k = 0; k < 8; ++k) put_word(kCaseTable + 4 * k, kTable[k]);
    // The second table starts at entry 8 of the first.
    for (u32 t = 0; t < 8; ++t) put_word(guest_amount_factor + 4 * t, t == 4 ? 2048u : 1000u + 100u * t);
    for (u32 t = 0; t < 9; ++t) put_word(guest_amount_factor_variant + 4 * t, 5000u + 100u * t);
    // The fill has to come before the pointer at offset 12, which it would otherwise overwrite.
    for (u32 k = 0; k < 256; k += 4) put_word(kObj + k, 0x0B000000u + k);
    put_word(kObj + 12, kDesc);
    put_word(kFlag & ~3u, 0x00070007u);
  }
  // A stub that logs its address with the flag half-word it saw.
  void logged(u32 address, u32 v0 = 0) {
    stub(address, v0, psx_test::kCallerSaved,
         [this, address](CPUState &c, const StubCall &) { log_.push_back({address, c.read_half(kFlag)}); });
  }
  // One list shared by the logging stubs, so the order of calls to different addresses can be
  // compared.
  std::vector<std::pair<u32, u32>> log_;
};

// ---- the reaction to a source object -----------------------------------

struct ReactionCase {
  const char *name;
  u32 p;
  bool state12;
  s16 obj0, variant;
  u8 cls;
  // The lock is stored in PR_CONTACT_SOUND_WAIT; 7 and -7 both hold the random sound back.
  s16 scaling, lock;
  s16 entry;      // the player's remaining value
  s32 level_word;
  u32 stage;      // the stage-sound result
  s16 other_state, other_extra;
  u32 effect;     // 0 for none
  bool random;
  s16 obj0_after;
};

// A fallback effect plays when the low half-word of the stage-sound result is 0 and OBJ+0 is below
// 90, compared signed: 0x10000 counts as none, 0xFFFF as played. An OBJ+0 of 1 gives effect 55
// with scaling 1 and 37 with scaling 0; the other fallbacks give 33. The random sound comes with
// effect 33 alone, when the lock is 0, the remaining value is not 0 and the level word is 1, not
// 2. OBJ+0 is cleared where the variant is 1 and the other player holds 6 and 0.
const ReactionCase kReactions[] = {
    {"effect 33 and the random sound", 0, false, 50, 0, 0, 0, 0, 5, 1, 0, 0, 0, 33, true, 50},
    {"player 1 in state 12: the flag set for every callee", 1, true, 50, 0, 0, 0, 0, 5, 1, 0, 0, 0, 33, true, 50},
    {"OBJ+0 89 still falls back", 0, false, 89, 0, 0, 0, 0, 5, 1, 0, 0, 0, 33, true, 89},
    {"OBJ+0 90: no fallback", 0, false, 90, 0, 0, 0, 0, 5, 1, 0, 0, 0, 0, false, 90},
    {"a negative OBJ+0 falls back", 1, false, -5, 0, 0, 0, 0, 5, 1, 0, 0, 0, 33, true, -5},
    {"a stage sound played", 0, false, 50, 0, 0, 0, 0, 5, 1, 1, 0, 0, 0, false, 50},
    {"a stage sound of 0x10000 counts as none", 0, false, 50, 0, 0, 0, 0, 5, 1, 0x10000, 0, 0, 33, true, 50},
    {"scaling 1 and OBJ+0 1: effect 55 first", 0, false, 1, 0, 0, 1, 0, 5, 1, 0, 0, 0, 55, false, 1},
    {"OBJ+0 1: effect 37", 1, false, 1, 0, 0, 0, 0, 5, 1, 0, 0, 0, 37, false, 1},
    {"scaling 2: effect 33", 0, false, 3, 0, 0, 2, 0, 5, 1, 0, 0, 0, 33, true, 3},
    {"locked: no random sound", 0, false, 50, 0, 0, 0, 7, 5, 1, 0, 0, 0, 33, false, 50},
    {"no remaining value: no random sound", 0, false, 50, 0, 0, 0, 0, 0, 1, 0, 0, 0, 33, false, 50},
    {"level word 2: no random sound", 0, false, 50, 0, 0, 0, 0, 5, 2, 0, 0, 0, 33, false, 50},
    {"variant, other player 6 and 0: cleared", 0, false, 95, 1, 0, 0, 0, 5, 1, 1, 6, 0, 0, false, 0},
    {"variant, other player 6 and 1: kept", 1, false, 95, 1, 0, 0, 0, 5, 1, 1, 6, 1, 0, false, 95},
    {"variant, other player 5 and 0: kept", 0, false, 95, -1, 0, 0, 0, 5, 1, 1, 5, 0, 0, false, 95},
    {"no variant, other player 6 and 0: kept", 1, false, 95, 0, 0, 0, 0, 5, 1, 1, 6, 0, 0, false, 95},
    {"a stage sound of -1 counts as played", 0, false, 50, 0, 0, 0, 0, 5, 1, 0xFFFFu, 0, 0, 0, false, 50},
    {"scaling -1: effect 33", 0, false, 50, 0, 0, -1, 0, 5, 1, 0, 0, 0, 33, true, 50},
    {"a remaining value of -5: the random sound", 1, false, 50, 0, 0, 0, 0, -5, 1, 0, 0, 0, 33, true, 50},
    {"locked at -7: no random sound", 0, false, 50, 0, 0, 0, -7, 5, 1, 0, 0, 0, 33, false, 50},
    {"variant, other player -6: kept", 0, false, 95, 1, 0, 0, 0, 5, 1, 1, -6, 0, 0, false, 95},
    {"variant, other player 6 and -1: kept", 1, false, 95, 1, 0, 0, 0, 5, 1, 1, 6, -1, 0, false, 95},
};

TEST_F(SourceReactionTest, ReactionToASourceObject) {
  // An arbitrary value that the loaded level call gives back. Finding it again in the arguments of
  // the by-kind and result calls shows that it is passed on.
  constexpr u32 kLevel = 0x2345;
  for (const ReactionCase &c : kReactions) {
    SCOPED_TRACE(c.name);
    const u32 other = 1 - c.p;
    put_word(kFlag, 0x00070007u);
    put_shalf(guest_game_state, c.state12 ? 12 : 0);
    put_shalf(kObj, c.obj0);
    cpu.write_byte(kObj + 134, c.cls);
    put_shalf(kObj + 140, c.variant);
    put_shalf(pr(c.p, PR_SCALING), c.scaling);
    put_shalf(pr(c.p, PR_CONTACT_SOUND_WAIT), c.lock);
    put_shalf(guest_player_status(c.p), c.entry);
    put_word(guest_reaction_level, (u32)c.level_word);
    put_shalf(pr(other, PR_SOURCE_LIST), c.other_state);
    put_shalf(pr(other, PR_SOURCE_EXTRA), c.other_extra);
    logged(guest_loaded_source_level, kLevel);
    logged(kByKind, 0x77);
    logged(guest_loaded_source_result);
    logged(kStageSound, c.stage);
    logged(kPlaySound);
    logged(kPlayRandomSound);
    logged(guest_loaded_source_point);
    in_all_modes([&](RunMode mode) {
      // The list belongs to the fixture, so entries left by the mode before would break the order
      // check.
      log_.clear();
      EXPECT_EQ(call(kReaction, {c.p, kObj}), 1u) << psx_test::run_mode_name(mode);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      // Player 1 in state 12 sees the flag at 1, anyone else its old value.
      const u32 seen = c.state12 && c.p == 1 ? 1u : 7u;
      std::vector<std::pair<u32, u32>> order{{guest_loaded_source_level, seen}, {kByKind, seen},
                                             {guest_loaded_source_result, seen}, {kStageSound, seen}};
      if (c.effect) order.push_back({kPlaySound, seen});
      if (c.random) order.push_back({kPlayRandomSound, seen});
      order.push_back({guest_loaded_source_point, seen});
      EXPECT_EQ(log_, order);
      // The flag ends at 0 whether the callees saw 1 or 7. The clear comes after the last of them,
      // since the source-point call still logs the earlier value.
      EXPECT_EQ(cpu.read_half(kFlag), 0u);
      const u32 rec = guest_player(c.p);
      const StubCall &lv = stub_calls(guest_loaded_source_level)[0];
      EXPECT_EQ((std::vector<u32>{arg(lv, 0), arg(lv, 1)}), (std::vector<u32>{rec, kObj}));
      const StubCall &k = stub_calls(kByKind)[0];
      EXPECT_EQ((std::vector<u32>{arg(k, 0), arg(k, 1), arg(k, 2), arg(k, 3)}),
                (std::vector<u32>{c.p, rec, kObj, kLevel}));
      const StubCall &r = stub_calls(guest_loaded_source_result)[0];
      EXPECT_EQ((std::vector<u32>{arg(r, 0), arg(r, 1)}), (std::vector<u32>{kObj, kLevel}));
      const StubCall &s = stub_calls(kStageSound)[0];
      EXPECT_EQ((std::vector<u32>{arg(s, 0), arg(s, 1)}), (std::vector<u32>{kObj, 16}));
      if (c.effect) {
        const StubCall &e = stub_calls(kPlaySound)[0];
        EXPECT_EQ((std::vector<u32>{arg(e, 0), arg(e, 1), arg(e, 2), arg(e, 3)}),
                  (std::vector<u32>{c.effect, 60, 127, 127}));
      }
      if (c.random) {
        const StubCall &e = stub_calls(kPlayRandomSound)[0];
        EXPECT_EQ((std::vector<u32>{arg(e, 0), arg(e, 1), arg(e, 2), arg(e, 3), fifth(e)}),
                  (std::vector<u32>{c.p, 118, 60, 127, 127}));
      }
      // Playing the random sound sets the wait to 100, which would hold the sound back on a
      // following reaction. Without the sound the field keeps its value, so this routine does not
      // count it down.
      EXPECT_EQ(shalf(pr(c.p, PR_CONTACT_SOUND_WAIT)), c.random ? 100 : c.lock);
      const StubCall &pt = stub_calls(guest_loaded_source_point)[0];
      EXPECT_EQ((std::vector<u32>{arg(pt, 0), arg(pt, 1)}), (std::vector<u32>{kObj + 52, kObj}));
      EXPECT_EQ(shalf(kObj), c.obj0_after);
    });
  }
}

TEST_F(SourceReactionTest, AnObjectOfClassSixIsLeftAtOnce) {
  cpu.write_byte(kObj + 134, 6);
  // The list includes kGameStateTest, so the exit must come even before the game state is asked
  // for, although state 12 is set below.
  for (u32 a : {guest_loaded_source_level, kByKind, guest_loaded_source_result, kStageSound, kPlaySound,
                kPlayRandomSound, guest_loaded_source_point, kGameStateTest})
    logged(a);
  for (u32 p : {0u, 1u}) {
    put_shalf(guest_game_state, 12);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      record_stores();
      EXPECT_EQ(call(kReaction, {p, kObj}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_TRUE(log_.empty());
      EXPECT_EQ(cpu.read_half(kFlag), 7u);
      // Stores are accepted in the 48 bytes below sp and nowhere else. The unsigned difference is
      // 0 for the byte just under sp and 47 for the lowest one, while an address equal to sp wraps
      // to 0xFFFFFFFF and fails.
      for (const auto &s : stores()) EXPECT_LT(cpu.gpr[29] - s.address - 1, 48u);
    });
  }
}

// ---- the dispatch by kind ----------------------------------------------

struct KindCase {
  const char *name;
  u32 p;
  // A scaling of 0 leaves the amount as it is; with 1 or -1 the amount times the type's factor is
  // shifted right by 12. With factor 2048, 3 gives 6144 >> 12 = 1 and -3 gives -6144 >> 12 = -2.
  // Types 9 and 1000 lie past the table and take entry 0.
  s16 scaling;
  s32 type;
  s16 variant, amount;
  u8 kind;
  s32 level;
  // When the reaction answers 1, the case's mark becomes the larger of itself and level1214, and
  // mark1550 the larger of itself and desc6, both signed: -5 against -3 becomes -3, and 40 against
  // 39 stays 40. At level -1 the stub answers 0 and both marks stay.
  s16 level1214, mark, desc6, mark1550;
  u32 which;        // the case the kind leads to, 0 when the scaled amount is 0
  // An amount of 4 with factor 1000 scales to 4000 >> 12 = 0 and ends before the table is read,
  // while an unscaled 0 still goes through it and reaches the reaction as 0.
  s32 amount_used;
  // The result is 1 for the cases that react and for kind 6, even at level -1 where the reaction
  // itself answers 0. Kinds 0 and 1 give 0, as does an amount scaled down to 0.
  u32 v0;
  s16 mark_after, mark1550_after;
};

// Marks start at 40 (PR+1544 .. 1548) unless the case gives its own mark.
const KindCase kKinds[] = {
    {"kind 2: mark 1546 and the descriptor's rise", 0, 0, 0, 0, 7, 2, 1, 50, 40, 9, 4, kMark1546, 7, 1, 50, 9},
    {"kind 7 takes the same case", 1, 0, 0, 0, 7, 7, 2, 50, 40, 9, 4, kMark1546, 7, 1, 50, 9},
    {"kind 3: mark 1548", 0, 0, 0, 0, 7, 3, 1, 50, 40, 9, 4, kMark1548, 7, 1, 50, 9},
    {"kind 4: mark 1544", 1, 0, 0, 0, 7, 4, 1, 50, 40, 9, 4, kMark1544, 7, 1, 50, 9},
    {"marks only rise", 0, 0, 0, 0, 7, 2, 1, 39, 40, 3, 4, kMark1546, 7, 1, 40, 4},
    {"equal values are written again", 0, 0, 0, 0, 7, 3, 1, 40, 40, 4, 4, kMark1548, 7, 1, 40, 4},
    {"negative marks compare signed", 0, 0, 0, 0, 7, 4, 1, -3, -5, -1, -9, kMark1544, 7, 1, -3, -1},
    {"kind 2: a level above a negative mark", 0, 0, 0, 0, 7, 2, 1, 3, -5, 2, -9, kMark1546, 7, 1, 3, 2},
    {"kind 3: a negative level below a mark", 1, 0, 0, 0, 7, 3, 1, -3, 5, -2, 9, kMark1548, 7, 1, 5, 9},
    {"level -1: the reaction, no marks", 0, 0, 0, 0, 7, 2, -1, 50, 40, 9, 4, kMark1546, 7, 1, 40, 4},
    {"kind 3: a lower level keeps mark 1548", 1, 0, 0, 0, 7, 3, 1, 39, 40, 3, 4, kMark1548, 7, 1, 40, 4},
    {"kind 3, level -1: no marks", 0, 0, 0, 0, 7, 3, -1, 50, 40, 9, 4, kMark1548, 7, 1, 40, 4},
    {"kind 4: a lower level keeps mark 1544", 0, 0, 0, 0, 7, 4, 1, 39, 40, 3, 4, kMark1544, 7, 1, 40, 4},
    {"kind 4, level -1: no marks", 1, 0, 0, 0, 7, 4, -1, 50, 40, 9, 4, kMark1544, 7, 1, 40, 4},
    {"kind 5: the plain reaction", 0, 0, 0, 0, 7, 5, 1, 50, 40, 9, 4, kPlain, 7, 1, 40, 4},
    {"kind 8: the plain reaction", 1, 0, 0, 0, 7, 8, 1, 50, 40, 9, 4, kPlain, 7, 1, 40, 4},
    {"kind 255: the plain reaction", 0, 0, 0, 0, 7, 255, 1, 50, 40, 9, 4, kPlain, 7, 1, 40, 4},
    {"kind 6: nothing", 0, 0, 0, 0, 7, 6, 1, 50, 40, 9, 4, kNothing, 7, 1, 40, 4},
    {"kind 0: the state change and its loaded call, player 0", 0, 0, 0, 0, 7, 0, 1, 50, 40, 9, 4, kStrong, 7, 0, 40, 4},
    {"kind 0, player 1", 1, 0, 0, 0, 7, 0, 1, 50, 40, 9, 4, kStrong, 7, 0, 40, 4},
    {"kind 1: the second special kind", 1, 0, 0, 0, 7, 1, 1, 50, 40, 9, 4, kTouch, 7, 0, 40, 4},
    {"unscaled 0 still reaches the table", 0, 0, 3, 0, 0, 2, 1, 50, 40, 9, 4, kMark1546, 0, 1, 50, 9},
    {"scaled by type 3", 0, 1, 3, 0, 4096, 5, 1, 50, 40, 9, 4, kPlain, 1300, 1, 40, 4},
    {"scaled by type 8, the variant table", 1, -1, 8, 2, 4096, 5, 1, 50, 40, 9, 4, kPlain, 5800, 1, 40, 4},
    {"type 9 takes entry 0", 0, 1, 9, 0, 4096, 5, 1, 50, 40, 9, 4, kPlain, 1000, 1, 40, 4},
    {"type 1000 takes entry 0 of the variant table", 0, 1, 1000, 1, 4096, 5, 1, 50, 40, 9, 4, kPlain, 5000, 1, 40, 4},
    {"factor 2048: 3 gives 1", 0, 1, 4, 0, 3, 5, 1, 50, 40, 9, 4, kPlain, 1, 1, 40, 4},
    {"factor 2048: -3 gives -2", 1, 1, 4, 0, -3, 5, 1, 50, 40, 9, 4, kPlain, -2, 1, 40, 4},
    {"a scaled 0 returns 0 with no call", 0, 1, 0, 0, 4, 2, 1, 50, 40, 9, 4, 0, 0, 0, 40, 4},
    {"a negative variant takes the variant table", 1, -1, 8, -1, 4096, 5, 1, 50, 40, 9, 4, kPlain, 5800, 1, 40, 4},
    {"kind 2: a negative level below a mark, variant -1", 0, 0, 0, -1, 7, 2, 1, -3, 5, -2, 9, kMark1546, 7, 1, 5, 9},
    {"kind 3: negative marks, variant -3", 1, 0, 0, -3, 7, 3, 1, -3, -5, -1, -9, kMark1548, 7, 1, -3, -1},
    {"kind 4 with variant -2", 0, 0, 0, -2, 7, 4, 1, 50, 40, 9, 4, kMark1544, 7, 1, 50, 9},
};

// In the tests above kByKind is a stub. Here it runs from the listing, and the reaction, the state
// change and the loaded calls beneath it are the stubs.
class ByKindTest : public SourceReactionTest {
 protected:
  void SetUp() override {
    SourceReactionTest::SetUp();
    // The reaction answers 0 for level -1, else 1.
    stub(kReact, 0, psx_test::kCallerSaved,
         [](CPUState &c, const StubCall &s) { c.gpr[2] = (s32)s.gpr[6] == -1 ? 0u : 1u; });
    stub(kStateChange, 0);
    stub(guest_loaded_side_call, 0);
    stub(guest_loaded_source_touch, 0);
  }
  void put(const KindCase &c) {
    put_shalf(pr(c.p, PR_SCALING), c.scaling);
    put_word(pr(c.p, PR_TYPE), (u32)c.type);
    put_shalf(kObj + 140, c.variant);
    put_shalf(kObj + 2, c.amount);
    cpu.write_byte(kDesc + 9, c.kind);
    put_shalf(kDesc + 6, c.desc6);
    put_shalf(pr(c.p, PR_REACT_LEVEL), c.level1214);
    for (u32 k = 0; k < 3; ++k) put_shalf(pr(c.p, PR_HIGH_MARK(k)), 40);
    put_shalf(pr(c.p, PR_HIGH_MARK(3)), c.mark1550);
    // The case's own mark goes in after the loop has set the three marks to 40, since the loop
    // would overwrite it. A case without a mark gives m = 0 and leaves them at 40.
    const u32 m = mark_of(c.which);
    if (m) put_shalf(pr(c.p, m), c.mark);
  }
  static u32 mark_of(u32 which) {
    return which == kMark1546 ? 1546u : which == kMark1548 ? 1548u : which == kMark1544 ? 1544u : 0u;
  }
};

TEST_F(ByKindTest, CasesByTheGamesTable) {
  for (const KindCase &c : kKinds) {
    SCOPED_TRACE(c.name);
    put(c);
    const std::vector<u8> other = record_bytes(1 - c.p);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kByKind, {c.p, guest_player(c.p), kObj, (u32)c.level}), c.v0) << psx_test::run_mode_name(mode);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      const bool reacts = c.which == kMark1546 || c.which == kMark1548 || c.which == kMark1544 || c.which == kPlain;
      ASSERT_EQ(stub_calls(kReact).size(), reacts ? 1u : 0u);
      if (reacts) {
        const StubCall &r = stub_calls(kReact)[0];
        // The first four arguments come in registers, the fifth and sixth from the stack at sp +
        // 16 and sp + 20. The variant keeps its sign, so -1 must arrive as 0xFFFFFFFF.
        EXPECT_EQ((std::vector<u32>{arg(r, 0), arg(r, 1), arg(r, 2), arg(r, 3), fifth(r), word(r.gpr[29] + 20)}),
                  (std::vector<u32>{c.p, (u32)c.amount_used, (u32)c.level, kObj + 52, kObj + 216, (u32)c.variant}));
      }
      ASSERT_EQ(stub_calls(kStateChange).size(), c.which == kStrong ? 1u : 0u);
      ASSERT_EQ(stub_calls(guest_loaded_side_call).size(), c.which == kStrong ? 1u : 0u);
      ASSERT_EQ(stub_calls(guest_loaded_source_touch).size(), c.which == kTouch ? 1u : 0u);
      if (c.which == kStrong) {
        const StubCall &s = stub_calls(kStateChange)[0];
        EXPECT_EQ((std::vector<u32>{arg(s, 0), arg(s, 1)}), (std::vector<u32>{c.p, (u32)c.amount_used}));
        const StubCall &l = stub_calls(guest_loaded_side_call)[0];
        EXPECT_EQ((std::vector<u32>{arg(l, 0), arg(l, 1)}), (std::vector<u32>{c.p + 1, 0}));
        EXPECT_EQ(shalf(pr(c.p, PR_STRONG_WAIT)), 50);
        EXPECT_EQ(shalf(pr(c.p, PR_FLASH)), 10);
      }
      if (c.which == kTouch) {
        const StubCall &t = stub_calls(guest_loaded_source_touch)[0];
        EXPECT_EQ((std::vector<u32>{arg(t, 0), arg(t, 1)}), (std::vector<u32>{kObj, 16}));
        EXPECT_EQ(shalf(pr(c.p, PR_WAIT_60)), 60);
      }
      const u32 m = mark_of(c.which);
      for (u32 k = 0; k < 3; ++k) {
        const u32 f = PR_HIGH_MARK(k);
        // f equals m just for the case's own mark, so raising a neighbouring mark by mistake would
        // show as a value other than 40.
        EXPECT_EQ(shalf(pr(c.p, f)), f == m ? c.mark_after : 40) << f;
      }
      EXPECT_EQ(shalf(pr(c.p, PR_HIGH_MARK(3))), c.mark1550_after);
      EXPECT_EQ(record_bytes(1 - c.p), other);
    });
  }
}

// The rows: the cases are entries of their own, the blocks before the first
// case resume through the routine, the rest through the first case.
TEST_F(ByKindTest, RowsOfTheCasesAndResumePoints) {
  u32 count = 0, range_count = 0;
  const PsxCodeRange *ranges = nullptr;
  const PsxGameDispatchEntry *rows = xl_game_rows(&count, &ranges, &range_count);
  // The rows are scanned in order and the first match counts. An address without a row gives a
  // null pointer, so the caller has to check the result before reading it.
  auto row = [&](u32 address) -> const PsxGameDispatchEntry * {
    for (u32 i = 0; i < count; ++i)
      if (rows[i].address == address) return &rows[i];
    return nullptr;
  };
  struct Row {
    u32 address, resume_pc;
    PsxNativeFn fn;
  };
  // A row that starts a case has a resume_pc of 0, while a row for a point inside a body repeats
  // its own address there. 0x800F0078 lies behind the start of kMark1546, yet it must lead to
  // func_800EFFE4 and not to func_800F005C.
  const Row expected[] = {
      {kByKind, 0, func_800EFF20},         {kStrong, 0, func_800EFFE4},       {kMark1546, 0, func_800F005C},
      {kNothing, 0, func_800F0194},        {0x800EFF50u, 0x800EFF50u, func_800EFF20},
      {0x800EFFCCu, 0x800EFFCCu, func_800EFF20}, {0x800EFFF4u, 0x800EFFF4u, func_800EFFE4},
      {0x800F0078u, 0x800F0078u, func_800EFFE4}, {0x800F0198u, 0x800F0198u, func_800EFFE4},
  };
  for (const Row &r : expected) {
    const PsxGameDispatchEntry *g = row(r.address);
    ASSERT_NE(g, nullptr) << std::hex << r.address;
    EXPECT_EQ(g->resume_pc, r.resume_pc) << std::hex << r.address;
    EXPECT_EQ(g->fn, r.fn) << std::hex << r.address;
  }
}

// Entered at a case through the dispatcher, the second body names it; a
// second body called with no pending pc and a key that is no case does
// nothing.
TEST_F(ByKindTest, SecondBodyEntries) {
  // Kind 2 with an unscaled amount of 7 leads to the case at 0x800F005C, which calls the reaction.
  // The return from that call resumes through the body of the first case, so 0x800EFFE4 is the
  // last entry recorded.
  put_shalf(kObj + 2, 7);
  put_shalf(pr(0, PR_SCALING), 0);
  cpu.write_byte(kDesc + 9, 2);
  call(kByKind, {0, guest_player(0), kObj, 1});
  EXPECT_EQ(g_psx_last_fn_entry, 0x800EFFE4u) << "the last resume, after the reaction, names the first case";
  for (u32 entry : {0x800EFF20u, 0x800EFF50u, 0x800EFFE8u, 0x800F01B0u, 0u}) {
    // A pc of 0 means that no resume is pending, so the key alone could select a case, and none of
    // the keys listed is the start of one.
    cpu.pc = 0;
    u32 regs[32];
    std::memcpy(regs, cpu.gpr, sizeof regs);
    record_stores();
    // The store count is compared before and after, and the 32 registers byte for byte, so a call
    // that writes memory or leaves a result in v0 is caught.
    const size_t before = stores().size();
    psx_alias_body_800EFF20(&cpu, entry);
    EXPECT_EQ(stores().size(), before) << std::hex << entry;
    EXPECT_EQ(std::memcmp(regs, cpu.gpr, sizeof regs), 0) << std::hex << entry;
  }
}

} // namespace
