// Every guest address game.toml gives is checked for what it names: an
// instruction of the game text, game code wherever it runs, or data in
// guest RAM; a bad one is refused with a message that names the field.
#include "config/config.h"

#include "tests/config/config_test_util.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using config_test::kDidediiler;
using config_test::kGame;
using config_test::Project;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The text of kGame: 0x80010000 up to 0x80011000.
std::string game(const std::string &entry, const std::string &stack = "801FFF00",
                 const std::string &load = "80010000", const std::string &text_size = "1000") {
  // The numbers go in as text, so a test can give any digits. All four address keys are present,
  // which lets the file load without a main.exe beside it.
  return "[game]\nname = \"Test\"\nexe = \"main.exe\"\nload_address = \"" + load + "\"\nentry_pc = \"" + entry +
         "\"\ntext_size = \"" + text_size + "\"\nstack_base = \"" + stack + "\"\n" + kDidediiler;
}
// The [didediiler] table is still open where `extra` begins: a bare key such as hot_funcs lands in
// it, while text that begins with a header opens its own table.
std::string with(const std::string &extra) { return std::string(kGame) + kDidediiler + extra; }
// The defaults are all acceptable, so a test can spoil one address and know that the error comes
// from it.
std::string vsync(const std::string &func, const std::string &counter = "80030000",
                  const std::string &sites = "80010010") {
  return with("[load_accel.vsync_query]\nfunc = \"" + func + "\"\ncounter_addr = \"" + counter +
              "\"\ngpustat_ptr_addr = \"80030004\"\ntimer1_ptr_addr = \"80030008\"\n"
              "timer1_cache_addr = \"8003000C\"\nevent_horizon_sites = [\"" + sites + "\"]\n");
}
// Only the two addresses vary. The three queue lists keep the same length, one entry for each
// queue.
std::string cone(const std::string &forward, const std::string &site) {
  return with("[widescreen.cull.aspect_cone]\nforward_addr = \"" + forward +
              "\"\nobject_type_offset = 4\nobject_reg = 1\nx_reg = 2\nz_reg = 3\ny_reg = 4\n"
              "queue_count_addrs = [\"80100010\", \"80100020\", \"80100030\"]\n"
              "queue_capacities = [10, 20, 30]\nqueue_type_masks = [\"1\", \"2\", \"4\"]\n"
              "[[widescreen.cull.aspect_cone.sites]]\naddress = \"" + site + "\"\nexpected = \"28420258\"\n");
}

// The kinds differ in range. Text must lie inside the range that [game] gives, code may be
// anywhere in guest RAM above the first 64 KiB, and data may lie below that too.
enum class Kind { text, code, data };

// One address field of game.toml, with a way to build a file around any value for it.
struct Field {
  const char *name; // as the message names it
  Kind kind;
  // Takes the address as hex digits and returns a complete game.toml in which that address is the
  // only value that can be wrong.
  std::function<std::string(const std::string &)> file;
  // Null when the alignment message uses `name` as well.
  const char *aligned_name = nullptr; // as its own alignment message names it
};

// Adding an entry here is enough to run a further field through all the good and bad addresses of
// its kind.
const std::vector<Field> &fields() {
  static const std::vector<Field> f = {
      {"game.entry_pc", Kind::text, [](const std::string &v) { return game(v); }},
      {"didediiler.patch.address", Kind::text,
       [](const std::string &v) {
         // The id is part of the alignment message, so it must agree with the 'p' in the name
         // given below.
         return with("[[didediiler.patch]]\nid = \"p\"\naddress = \"" + v +
                     "\"\nexpected = \"0\"\nreplacement = \"0\"\n");
       },
       "didediiler patch 'p' address"},
      {"data_shards.funcs", Kind::text,
       [](const std::string &v) { return with("[data_shards]\nfuncs = [\"" + v + "\"]\n"); }},
      {"didediiler.mod_function_entry_funcs", Kind::text,
       [](const std::string &v) { return with("mod_function_entry_funcs = [\"" + v + "\"]\n"); }},
      {"didediiler.hot_funcs", Kind::text, [](const std::string &v) { return with("hot_funcs = [\"" + v + "\"]\n"); }},
      {"didediiler.load_charge_batch_funcs", Kind::text,
       [](const std::string &v) { return with("load_charge_batch_funcs = [\"" + v + "\"]\n"); }},
      {"load_accel.vsync_query.func", Kind::text, [](const std::string &v) { return vsync(v); }},
      {"load_accel.vsync_query.event_horizon_sites", Kind::text,
       [](const std::string &v) { return vsync("80010000", "80030000", v); }},
      {"widescreen.sprite_tag_funcs", Kind::code,
       [](const std::string &v) {
         // A good anchor goes with the function, so that the function address is the only one in
         // doubt.
         return with("[widescreen]\nsprite_tag_funcs = [\"" + v + "\"]\nsprite_anchor_addr = \"80030000\"\n");
       }},
      {"widescreen.signed_x_bound.address", Kind::code,
       [](const std::string &v) {
         return with("[[widescreen.signed_x_bound]]\naddress = \"" + v + "\"\nexpected = \"3C010000\"\n");
       }},
      {"widescreen.cull.bias_sites", Kind::code,
       [](const std::string &v) { return with("[widescreen.cull]\nbias_sites = [\"" + v + "\"]\n"); }},
      {"widescreen.cull.branch_keep_sites", Kind::code,
       [](const std::string &v) { return with("[widescreen.cull]\nbranch_keep_sites = [\"" + v + "\"]\n"); }},
      {"widescreen.cull.keep.address", Kind::code,
       [](const std::string &v) {
         return with("[[widescreen.cull.keep]]\naddress = \"" + v + "\"\nexpected = \"2A\"\nresult = 1\n");
       }},
      {"widescreen.cull.angle.address", Kind::code,
       [](const std::string &v) {
         return with("[[widescreen.cull.angle]]\naddress = \"" + v + "\"\nexpected = \"24020100\"\n");
       },
       "cull-angle address"},
      {"widescreen.cull.aspect_cone.sites.address", Kind::code,
       [](const std::string &v) { return cone("80100000", v); }, "aspect-cone address"},
      {"widescreen.bg2d.count_site", Kind::code,
       [](const std::string &v) { return with("[widescreen.bg2d]\ncount_site = \"" + v + "\"\n"); }},
      {"widescreen.bg2d.init_func", Kind::code,
       [](const std::string &v) { return with("[widescreen.bg2d]\ninit_func = \"" + v + "\"\n"); }},
      {"widescreen.backdrop.x_sites", Kind::code,
       [](const std::string &v) { return with("[widescreen.backdrop]\nx_sites = [\"" + v + "\"]\n"); }},
      {"widescreen.backdrop.unsquash_funcs", Kind::code,
       [](const std::string &v) { return with("[widescreen.backdrop]\nunsquash_funcs = [\"" + v + "\"]\n"); }},
      {"widescreen.dome.call_sites", Kind::code,
       [](const std::string &v) { return with("[widescreen.dome]\ncall_sites = [\"" + v + "\"]\n"); }},
      {"runtime.overlay_native_block", Kind::code,
       [](const std::string &v) { return with("[runtime]\noverlay_native_block = [\"" + v + "\"]\n"); }},
      {"game.stack_base", Kind::data, [](const std::string &v) { return game("80010000", v); }},
      {"load_accel.vsync_query.counter_addr", Kind::data, [](const std::string &v) { return vsync("80010000", v); }},
      {"widescreen.sprite_anchor_addr", Kind::data,
       [](const std::string &v) { return with("[widescreen]\nsprite_anchor_addr = \"" + v + "\"\n"); }},
      {"widescreen.gameplay_state_addr", Kind::data,
       [](const std::string &v) {
         return with("[widescreen]\ngameplay_state_addr = \"" + v + "\"\ngameplay_state_values = [\"1\"]\n");
       }},
      {"nw_left_hud_packet", Kind::data,
       [](const std::string &v) {
         // The upper end lies above every good value for the lower end, both as written and as a
         // physical address (0x200000), so the range is never empty or reversed. The field name
         // has no _lo because the test only looks for it within the message.
         return with("[widescreen]\nnw_left_hud_packet_lo = \"" + v + "\"\nnw_left_hud_packet_hi = \"A0200000\"\n");
       }},
      {"forward_addr", Kind::data, [](const std::string &v) { return cone(v, "80100000"); }},
      {"widescreen.bg2d.layer_base", Kind::data,
       [](const std::string &v) { return with("[widescreen.bg2d]\nlayer_base = \"" + v + "\"\n"); }},
      {"widescreen.bg2d.layer_stride_addr", Kind::data,
       [](const std::string &v) { return with("[widescreen.bg2d]\nlayer_stride_addr = \"" + v + "\"\n"); }},
  };
  return f;
}

// Eight digits without a prefix, so 0 becomes "00000000", which reads as a number and not as a
// missing value.
std::string hex(uint32_t v) { return fmt::format("{:08X}", v); }

TEST(GameAddresses, EachFieldRefusesWhatItCannotNameAndTakesWhatItCan) {
  Project p;
  // Each error must begin with the path of the file, so the user knows which one to open.
  const std::string file = p.game_toml() + ": ";
  // Refused by every kind: nothing there, or outside RAM altogether.
  const std::vector<uint32_t> everywhere = {0u, 0xFFFFFFFFu, 0x80200004u, 0x1F801070u, 0xBFC00000u};
  // Refused as code: misaligned, the exception vector, kernel RAM.
  const std::vector<uint32_t> not_code = {0x80010002u, 0x80000080u, 0x8000FFFCu};
  // Refused as game text: past its end, or code outside it.
  const std::vector<uint32_t> not_text = {0x80011000u, 0x80100000u, 0x8000FFFCu};
  // The first word, the last word (0x10FFC, as the text ends at 0x11000) and one between, each
  // through a different segment: 0x8, 0xA and 0x0 in the top digit reach the same RAM.
  const std::vector<uint32_t> good_text = {0x80010000u, 0xA0010FFCu, 0x00010004u};
  // 0x80150000 lies outside the game text and is still good as code; 0xA01FFFFC is the last word
  // of the 2 MiB.
  const std::vector<uint32_t> good_code = {0x80010000u, 0x80150000u, 0xA01FFFFCu};
  // 0x00001000 is in the kernel's first 64 KiB, which is refused for code but not for data.
  const std::vector<uint32_t> good_data = {0x80010000u, 0x801FFFFCu, 0x00001000u, 0xA0100000u};
  for (const Field &f : fields()) {
    SCOPED_TRACE(f.name);
    // The shared bad values use 0x80200004 and not 0x80200000, because game.stack_base accepts the
    // exact end of RAM.
    std::vector<uint32_t> bad = everywhere, good = f.kind == Kind::text   ? good_text
                                                   : f.kind == Kind::code ? good_code
                                                                          : good_data;
    // The bad lists add up: data gets the first, code the first two and text all three.
    if (f.kind != Kind::data) bad.insert(bad.end(), not_code.begin(), not_code.end());
    if (f.kind == Kind::text) bad.insert(bad.end(), not_text.begin(), not_text.end());
    for (uint32_t v : bad) {
      const std::string error = p.error(f.file(hex(v)));
      EXPECT_THAT(error, StartsWith(file)) << hex(v);
      // Alignment is tested before range in these fields: 0xFFFFFFFF is outside RAM as well, yet
      // its message is the one about alignment, with the other name.
      if (f.aligned_name && v % 4 != 0)
        EXPECT_THAT(error, HasSubstr(f.aligned_name)) << hex(v);
      else
        EXPECT_THAT(error, HasSubstr(f.name)) << hex(v);
    }
    // An empty error means that the whole file loaded, which also shows that the other values the
    // builder fills in are acceptable.
    for (uint32_t v : good) EXPECT_EQ(p.error(f.file(hex(v))), "") << hex(v);
  }
}

TEST(GameAddresses, TheMessagesSayWhatIsWrong) {
  Project p;
  const std::string file = p.game_toml() + ": ";
  // The expected texts leave out the path, which is added in the loop. Some files break two rules
  // and so fix the order of the checks: with load_address 801FF800 the entry at 801FF000 lies
  // before the text, but the size is reported, since 0x801FF800 + 0x1000 = 0x80200800 passes the
  // end of RAM at 0x80200000. In the same way a misaligned load_address is reported ahead of an
  // entry below it. Addresses are printed with eight digits, but text_size without padding, as
  // 0xFFE.
  const struct {
    std::string toml, error;
  } cases[] = {
      {game("80010002"), "game.entry_pc 0x80010002 is not instruction-aligned"},
      {game("FFFFFFFF"), "game.entry_pc 0xFFFFFFFF is not instruction-aligned"},
      {game("0"), "game.entry_pc 0x00000000 is outside the game text (physical 0x00010000 up to 0x00011000)"},
      {game("80000080"), "game.entry_pc 0x80000080 is outside the game text (physical 0x00010000 up to 0x00011000)"},
      {game("80010000", "0"), "game.stack_base 0x00000000 is a null address"},
      {game("80010000", "80200004"),
       "game.stack_base 0x80200004 is not in guest RAM (2 MiB from 0x00000000, 0x80000000 or 0xA0000000)"},
      {game("80010000", "801FFF02"), "game.stack_base 0x801FFF02 is not word-aligned (a multiple of 4)"},
      {game("80010000", "801FFFFF"), "game.stack_base 0x801FFFFF is not word-aligned (a multiple of 4)"},
      {game("80010000", "801FFF00", "80010000", "1001"),
       "game.text_size 0x1001 is not instruction-aligned (a multiple of 4)"},
      {game("80010000", "801FFF00", "80010000", "FFE"),
       "game.text_size 0xFFE is not instruction-aligned (a multiple of 4)"},
      {game("801F0000", "801FFF00", "801F0002"), "game.load_address 0x801F0002 is not instruction-aligned"},
      {game("801FF000", "801FFF00", "801FF800"),
       "game.text_size 0x1000 from game.load_address 0x801FF800 runs past the end of guest RAM"},
      {with("[widescreen.cull]\nbias_sites = [\"80000080\"]\n"),
       "widescreen.cull.bias_sites 0x80000080 is not game code in guest RAM (above the kernel's first 64 KiB)"},
  };
  // The whole message is compared here, where the test above only looks for the start and the
  // field name.
  for (const auto &c : cases) EXPECT_EQ(p.error(c.toml), file + c.error);
  // A stack may start at the very end of RAM: its first push goes below.
  EXPECT_EQ(p.error(game("80010000", "80200000")), "");
}

// Only what the file gives is checked: an executable's own header values
// are its own.
TEST(GameAddresses, ValuesFromTheExecutableAreNotTheFilesToCheck) {
  Project p;
  // The word at 0x38 holds 0x80200000, the end of RAM and not an address within it. A size of
  // 0x800 makes an image of 4096 bytes: 2048 of header and 2048 of payload.
  config_test::ExeSpec s{.load = 0x80010000, .pc = 0x80010000, .size = 0x800, .word_38 = 0x80200000};
  // The image has to be in place before the load, because this [game] table gives no addresses and
  // they must come from the header.
  p.write_exe("main.exe", config_test::make_exe(s));
  const VantrelixV4::GameConfig c =
      p.load(std::string("[game]\nname = \"T\"\nexe = \"main.exe\"\n") + kDidediiler);
  // Getting this far shows that nothing in the header was refused; the value is the one make_exe
  // stored at 0x10.
  EXPECT_EQ(c.entry_pc, 0x80010000u);
}

} // namespace
