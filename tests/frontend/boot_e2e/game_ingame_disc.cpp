#include "tests/frontend/boot_e2e/game_ingame_disc.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "translated/game/model_dispatch/guest_game_model_dispatch.h"
#include "tests/config/config_test_util.h"
#include "tests/frontend/boot_e2e/game_ingame_stage.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

namespace game_ingame {

namespace {

using game_start::DataText;
using game_start::DataWord;

void put16(psx_test::Bytes &b, size_t at, uint16_t v) {
  b[at] = (uint8_t)v;
  b[at + 1] = (uint8_t)(v >> 8);
}

// Where the test keeps the names it must choose and the executable has no
// address for: beside the start-up's corner of the data.
constexpr uint32_t kLoadingPackName = 0x800DF140u, kSpriteSetName = 0x800DF160u;
constexpr uint32_t kFileNameTable = 0x8012C31Cu; // guest_file_name_table
constexpr uint32_t kSecondSpriteSetPath = 0x800E1FF8u;
constexpr uint32_t kDataArchiveName = 0x800DF180u, kSoundArchiveName = 0x800DF1A0u, kMusicName = 0x800DF1C0u;
constexpr uint32_t kGameState = 2; // the stage's: ambient sound, palette glow and sweep
constexpr uint32_t kFileNames = 0x80130BF8u; // guest_file_names
constexpr uint32_t kMarker = 0x80130BBCu;    // the fixed load buffer's reference header

// The player parameter table (row 2 of the data archive): 94 base rows of
// 44 bytes, then the modifier list, here only its end.
constexpr uint32_t kParamRows = 95, kParamRowBytes = 44;
psx_test::Bytes parameter_table() {
  psx_test::Bytes t(kParamRows * kParamRowBytes);
  for (uint32_t r = 0; r < 94; ++r)
    for (uint32_t v = 0; v < 18; ++v) put16(t, r * kParamRowBytes + 4 + 2 * v, (uint16_t)(r * 32 + v + 1));
  config_test::put32(t, 94 * kParamRowBytes, 0xFFFFFFFEu);
  return t;
}

// The stage's sound bank (the sound archive's bank 0): a header image of a
// version-4 bank (64 program records) with programs 0 and 21 of two tones
// each, three playing sample 1, program 0's second the noise generator
// (sample 255); the sample a short tone that ends.
constexpr uint32_t kBankHeaderBytes = 32 + 64 * 16 + 2 * 512 + 2, kBankHeaderSectors = 2, kSampleBytes = 64;
psx_test::Bytes sound_archive() {
  psx_test::Bytes a(kBankHeaderSectors * 2048 + kSampleBytes);
  config_test::put32(a, 0, 0x56414270u); // the bank magic, low byte 0x70
  config_test::put32(a, 4, 4);           // version 4: sizes in 4-byte units
  put16(a, 18, 2);                       // two programs with a tone block
  a[22] = 0;                             // one sample size entry
  for (uint32_t program : {0u, 21u}) {
    const size_t p = 32 + 16 * program;
    a[p + 0] = 2, a[p + 1] = 127, a[p + 4] = 64; // present (two tones), volume, pan
  }
  for (uint32_t block = 0; block < 2; ++block)
    for (uint32_t tone = 0; tone < 2; ++tone) {
      const size_t t = 32 + 64 * 16 + 512 * block + 32 * tone;
      a[t + 0] = 1, a[t + 2] = 127, a[t + 3] = 64, a[t + 4] = 60; // priority, volume, pan, base note 60
      a[t + 12] = 2, a[t + 13] = 2;                              // bend ranges
      put16(a, t + 16, 0x000F), put16(a, t + 18, 0x0000);        // fast attack, full sustain
      put16(a, t + 22, block == 0 && tone == 1 ? 255 : 1);       // sample 1; program 0's tone 1 the noise
    }
  put16(a, kBankHeaderBytes - 2, kSampleBytes / 4);
  // The sample: four ADPCM blocks of a square wave, the last one ends it.
  for (uint32_t b = 0; b < 4; ++b) {
    const size_t at = kBankHeaderSectors * 2048 + 16 * b;
    a[at + 1] = b == 0 ? 0x04 : b == 3 ? 0x01 : 0x00;
    for (uint32_t i = 2; i < 16; ++i) a[at + i] = i < 9 ? 0x77 : 0x99;
  }
  return a;
}

// The start-up's words this fixture chooses afresh.
const std::set<uint32_t> kReplaced = {0x800E19E0u, 0x8013B7E0u};

// A jump table of the game's data: `rows` words, the word of index i the
// case entry `at(i)` returns.
template <class At> void jump_table(std::vector<DataWord> &w, uint32_t base, uint32_t rows, bool given, const char *why,
                                    At at) {
  for (uint32_t i = 0; i < rows; ++i) w.push_back({base + 4 * i, at(i), given, why});
}

// The game-flow state machine's handler for each state, as the handlers'
// own writes pair them; the values no handler writes get the common exit.
uint32_t flow_handler(uint32_t state) {
  static const uint32_t k[] = {0x800FB138u, 0x800F9FD4u, 0x800FA060u, 0x800FA150u, 0x800FA1A0u, 0x800FA218u, 0x800FA3B8u,
                               0x800FA4B8u, 0x800FA5D0u, 0x800FA7B4u, 0x800FA88Cu, 0x800FB138u, 0x800FA998u, 0x800FAD34u,
                               0x800FAE18u, 0x800FAEC4u, 0x800FAF44u, 0x800FAF68u, 0x800FAF84u, 0x800FAF9Cu};
  if (state < 20) return k[state];
  return state == 90 ? 0x800FA6F8u : 0x800FB138u;
}

// The library's renderer table, kind by kind (flat, gouraud, flat-textured
// and gouraud-textured triangles, then the same quads): the plain routines
// lit (column 0), lit and depth-cued (1) and as stored (2), their
// subdivision-capable twins for the subdivided half, and the four-register
// forms of both halves.
struct RendererRow {
  uint32_t nccs, ncds, stored, own;     // plain
  uint32_t s_nccs, s_ncds, s_stored, s_own; // subdivision-capable
};
constexpr RendererRow kRendererRows[8] = {
    {0x80117038u, 0x80117180u, 0x80116EF8u, 0x80116DBCu, 0x80119F0Cu, 0x8011A21Cu, 0x8011A52Cu, 0x8011A71Cu},
    {0x80117B24u, 0x80117CB4u, 0x801179E4u, 0x8011789Cu, 0x8011B52Cu, 0x8011B76Cu, 0x8011BAACu, 0x8011BCACu},
    {0x801187DCu, 0x8011894Cu, 0x80118678u, 0x8011850Cu, 0x8011A90Cu, 0x8011AC9Cu, 0x8011AFCCu, 0x8011B27Cu},
    {0x80119430u, 0x801195E4u, 0x801192D4u, 0x8011915Cu, 0x8011BEACu, 0x8011C12Cu, 0x8011C3ACu, 0x8011C5DCu},
    {0x801175A0u, 0x80117718u, 0x80117434u, 0x801172CCu, 0x8011C81Cu, 0x8011CA8Cu, 0x8011CCFCu, 0x8011CF3Cu},
    {0x80118140u, 0x80118320u, 0x80117FCCu, 0x80117E4Cu, 0x8011DBBCu, 0x8011DE6Cu, 0x8011E12Cu, 0x8011E38Cu},
    {0x80118DF8u, 0x80118FA4u, 0x80118C5Cu, 0x80118ABCu, 0x8011D17Cu, 0x8011D41Cu, 0x8011D6BCu, 0x8011D93Cu},
    {0x80119AF0u, 0x80119CFCu, 0x80119958u, 0x8011979Cu, 0x8011E5ECu, 0x8011E8DCu, 0x8011EBDCu, 0x8011EE6Cu},
};

// The first dispatcher's case by kind code (the GPU command family, bit 0
// the four-register form); the second's lie 0x8BF0 bytes further.
uint32_t draw_case(uint32_t index) {
  static const uint32_t k[][2] = {
      {0x20, 0x80116704u}, {0x21, 0x80116AECu}, {0x24, 0x80116778u}, {0x25, 0x80116BC8u}, {0x28, 0x801168E8u},
      {0x29, 0x80116B18u}, {0x2C, 0x80116994u}, {0x2D, 0x80116CBCu}, {0x30, 0x801167BCu}, {0x31, 0x80116B6Cu},
      {0x34, 0x80116884u}, {0x35, 0x80116C18u}, {0x38, 0x801169D8u}, {0x39, 0x80116C6Cu}, {0x3C, 0x80116A84u},
      {0x3D, 0x80116D10u}};
  for (const auto &c : k)
    if (c[0] == 0x20 + index) return c[1];
  return 0x80116D74u; // the report
}
constexpr uint32_t kSecondDispatcherShift = 0x8011F11Cu - 0x8011652Cu;

// A table of signed 16-bit entries, two to a word; `why` says what entry i
// holds. The math library's tables hold the functions their readers take
// them for, rounded to the nearest.
template <class At>
void half_table(std::vector<DataWord> &w, uint32_t base, uint32_t entries, const char *why, At at) {
  for (uint32_t i = 0; i < entries; i += 2) {
    const uint32_t lo = (uint16_t)at(i), hi = i + 1 < entries ? (uint16_t)at(i + 1) : 0u;
    w.push_back({base + 2 * i, lo | hi << 16, true, why});
  }
}
constexpr double kTurn = 2 * 3.14159265358979323846;
int16_t sine(uint32_t angle) { return (int16_t)std::lround(4096 * std::sin(kTurn * angle / 4096)); }
int16_t cosine(uint32_t angle) { return (int16_t)std::lround(4096 * std::cos(kTurn * angle / 4096)); }

void math_tables(std::vector<DataWord> &w) {
  half_table(w, 0x8013416Cu, 1025, "guest_sine_table: entry i the sine of angle i, 4096 = 1.0", sine);
  half_table(w, 0x8013497Cu, 192, "guest_sqrt_table: entry i the root of (64 + i) / 64, 4.12",
             [](uint32_t i) { return std::lround(512 * std::sqrt(64.0 + i)); });
  half_table(w, 0x80134B10u, 192, "guest_rsqrt_table: entry i 32768 over the root of 64 + i",
             [](uint32_t i) { return std::lround(32768 / std::sqrt(64.0 + i)); });
  for (uint32_t k = 0; k < 4096; ++k)
    w.push_back({0x80134C9Cu + 4 * k, (uint16_t)sine(k) | (uint32_t)(uint16_t)cosine(k) << 16, true,
                 "guest_sincos_table: word k the sine (low) and cosine (high) of angle k"});
  half_table(w, 0x80138C9Cu, 1025, "guest_atan_table: entry q the angle whose tangent is q / 1024",
             [](uint32_t q) { return std::lround(std::atan(q / 1024.0) * 4096 / kTurn); });
}

std::vector<DataWord> build_words() {
  std::vector<DataWord> w;
  for (const DataWord &d : game_start::data_words())
    if (!kReplaced.count(d.address)) w.push_back(d);
  auto chosen = [&](uint32_t a, uint32_t v, const char *why) { w.push_back({a, v, false, why}); };
  math_tables(w);
  // The heading direction's two reference directions: the slope measured
  // against up leaning forward by 64 (y points down; a level ground then
  // lies within the square root's range below 1), the forward direction
  // tilted.
  chosen(0x800E1D14u, (uint32_t)-4096, "the heading direction's slope reference: (0, -4096, 64)");
  chosen(0x800E1D18u, 64, "the heading direction's slope reference: (0, -4096, 64)");
  chosen(0x800E1D28u, 4096, "the heading direction's tilted reference: forward, (0, 0, 4096)");
  // Jump tables.
  const std::vector<DataWord> &loop = game_start::frame_loop_words();
  w.insert(w.end(), loop.begin(), loop.end());
  jump_table(w, 0x800E202Cu, 91, true, "the game-flow state machine's handlers (states 1-19, 90; the common exit else)",
             flow_handler);
  static const uint32_t zoom[] = {0x800F9E48u, 0x800F9E8Cu, 0x800F9EF0u, 0x800F9F10u, 0x800F9F68u};
  jump_table(w, 0x800E2014u, 5, true, "the zoom step's case table: reset, grow, hold, shrink, hide",
             [](uint32_t i) { return zoom[i]; });
  static const uint32_t icon_modes[] = {0x800F38CCu, 0x800F3998u, 0x800F39BCu, 0x800F3A08u, 0x800F3AB8u};
  jump_table(w, 0x800E1D30u, 5, true, "the icon row's removal cases by mode 0-4",
             [](uint32_t i) { return icon_modes[i]; });
  static const uint32_t proximity[] = {0x800F04ACu, 0x800F04FCu, 0x800F0548u, 0x800F0594u, 0x800F0608u};
  jump_table(w, 0x800E1CFCu, 5, false, "the object proximity pass's handlers by kind 1-5, in address order",
             [](uint32_t i) { return proximity[i]; });
  jump_table(w, 0x800E1CB4u, 9, false, "the axis contact test's probe cases, in entry order",
             [](uint32_t i) { return 0x800EF7B8u + 8 * i; });
  // The mixer's volume modes as the library numbers them: 0 direct, 1-7
  // the sweeps in the order of their register values.
  jump_table(w, 0x800E2268u, 8, false, "the mixer's left volume-mode cases: 0 direct, 1-7 the sweeps",
             [](uint32_t m) { return m == 0 ? 0x8010070Cu : 0x801006D4u + 8 * (m - 1); });
  jump_table(w, 0x800E2288u, 8, false, "the mixer's right volume-mode cases: 0 direct, 1-7 the sweeps",
             [](uint32_t m) { return m == 0 ? 0x801007CCu : 0x80100794u + 8 * (m - 1); });
  jump_table(w, 0x800E22C8u, 7, false, "the voice attributes' left volume-mode cases, modes 1-7 in order",
             [](uint32_t k) { return 0x80101638u + 8 * k; });
  jump_table(w, 0x800E22E8u, 7, false, "the voice attributes' right volume-mode cases, modes 1-7 in order",
             [](uint32_t k) { return 0x80101718u + 8 * k; });
  jump_table(w, 0x800E1A2Cu, 27, false, "guest_effect_remap_table: effect 118 plays effect 33, every other one itself",
             [](uint32_t k) { return k + 116 == 118 ? 0x800E432Cu : 0x800E4348u; });
  // The palette animation's cases: the stage's game state 2 takes the glow
  // and the sweep, four others one ring case each, the second match's game
  // state 12 the two rings of state 4, the rest none; the glow
  // rises and falls through its four colours, the sweep runs out in five.
  static const uint32_t palettes[] = {0x800E6304u, 0x800E60C4u, 0x800E6270u, 0x800E6544u, 0x800E65ECu};
  jump_table(w, 0x800E1C44u, 13, false,
             "guest_palette_case_table: states 2-6 each a case, 12 the rings of 4, the rest none",
             [](uint32_t i) { return i < 5 ? palettes[i] : i + 2 == kSecondGameState ? palettes[2] : 0x800E6708u; });
  static const uint32_t glow[] = {0x800E636Cu, 0x800E6384u, 0x800E639Cu, 0x800E63B4u, 0x800E639Cu, 0x800E6384u};
  jump_table(w, 0x800E1C7Cu, 6, false, "guest_glow_case_table: up and down", [](uint32_t i) { return glow[i]; });
  static const uint32_t sweep[] = {0x800E6468u, 0x800E6498u, 0x800E64C0u, 0x800E64E0u, 0x800E64F8u};
  jump_table(w, 0x800E1C94u, 8, false, "guest_sweep_case_table: the five steps, then dark",
             [](uint32_t i) { return sweep[i < 5 ? i : 4]; });
  // The stages: game state 2 (the first entry of the game-state table) and
  // the second match's game state 12 (the second entry), their position
  // bounds 4000 either way.
  chosen(0x8012D784u, kGameState | kSecondGameState << 16,
         "the game-state table: entries 1 and 2, game states 2 and 12");
  for (uint32_t state : {kGameState, kSecondGameState}) {
    chosen(0x8012D7ACu + 8 * state, 0x0FA0F060u, "PositionBounds of the game states: x -4000..4000");
    chosen(0x8012D7B0u + 8 * state, 0x0FA0F060u, "PositionBounds of the game states: z -4000..4000");
  }
  // The packet that ends every cleared ordering table: its tag's link is
  // the list's end.
  w.push_back({0x8013A5C8u, 0x00FFFFFFu, true, "guest_list_final_packet: the end of every cleared list"});
  // The drawing dispatchers' case tables and the library's renderer table.
  jump_table(w, guest_draw_case_table, MODEL_CASE_WORDS, false,
             "the first dispatcher's cases by kind code (command family, bit 0 four-register)", draw_case);
  jump_table(w, 0x800E2B88u, MODEL_CASE_WORDS, false, "the second dispatcher's cases, as the first's",
             [](uint32_t i) { return draw_case(i) + kSecondDispatcherShift; });
  for (uint32_t r = 0; r < 8; ++r) {
    const RendererRow &row = kRendererRows[r];
    const uint32_t base = guest_model_renderer_table + RENDROW(r);
    const uint32_t words[][2] = {
        {RENDROW_NORMAL(0, 0), row.nccs},   {RENDROW_NORMAL(0, 1), row.ncds},   {RENDROW_NORMAL(0, 2), row.stored},
        {RENDROW_NORMAL(1, 0), row.s_nccs}, {RENDROW_NORMAL(1, 1), row.s_ncds}, {RENDROW_NORMAL(1, 2), row.s_stored},
        {RENDROW_FOUR(0), row.own},         {RENDROW_FOUR(1), row.s_own}};
    for (const auto &x : words)
      chosen(base + x[0], x[1], "RendererTable: the kind's routine for the slot's half and column");
  }
  // The object sort's kinds in the order of its cases.
  jump_table(w, 0x800E29E8u, 16, false, "the object sort's cases by kind, in address order",
             [](uint32_t k) { return k < 8 ? 0x80115018u + 32 * k : 0x80115118u + 40 * (k - 8); });
  static const uint32_t cd_states[] = {0x800F7104u, 0x800F7138u, 0x800F7160u, 0x800F71D0u, 0x800F7208u,
                                       0x800F7230u, 0x800F7278u, 0x800F72B4u, 0x800F7314u};
  jump_table(w, 0x800E1D44u, 9, true, "guest_cd_state_table: the request machine's state blocks",
             [](uint32_t i) { return cd_states[i]; });
  chosen(0x800E19E0u, kCodeAt, "guest_overlay_address: the code file's destination, below every run-time entry");
  chosen(0x8012D434u, kModeZeroHandler, "guest_mode_handlers_first[0]: the title code's handler, in the code file");
  chosen(0x8012D458u, kModeZeroSecond, "guest_mode_handlers_second[0]: a return in the code file");
  chosen(0x8012D434u + 4 * kInGameMode, kInGameUpdate, "guest_mode_handlers_first[1]: the in-game update");
  chosen(0x8012D458u + 4 * kInGameMode, kWorldRender, "guest_mode_handlers_second[1]: the world render");
  // The file names of the loads by number: the loading screen's eight
  // picture packs are one pack, the first stage sprite set another.
  for (uint32_t n = 265; n <= 272; ++n)
    chosen(kFileNameTable + 4 * n, kLoadingPackName, "guest_file_name_table: picture packs 265-272, one pack");
  chosen(kFileNameTable + 4 * 332, kSpriteSetName, "guest_file_name_table: stage sprite set 332");
  // The file table: entry 0 the fixed buffer's file, 1-8 the same file
  // again (nothing of the mode reads them), 9 the data archive.
  chosen(0x8013B7E0u, 13, "guest_file_count: up to the sound archive");
  for (uint32_t i = 1; i < 12; ++i)
    if (i != 9) chosen(kFileNames + 4 * i, game_start::kTableFilePath, "guest_file_names[1-8, 10, 11]: file 0 again");
  chosen(kFileNames + 4 * 9, kDataArchiveName, "guest_file_names[9]: the data archive");
  chosen(kFileNames + 4 * 12, kSoundArchiveName, "guest_file_names[12]: the sound archive");
  // Sound archive rows 0 and 1: bank 0's sample data behind its header.
  chosen(0x80131CB4u, kBankHeaderSectors | 1u << 16, "sound archive row 0: bank 0's samples, one sector behind the header");
  chosen(0x80131CB8u, kSampleBytes, "sound archive row 0: the samples' byte length");
  chosen(0x80131CBCu, kBankHeaderSectors << 16, "sound archive row 1: bank 0's header from the archive's start");
  chosen(0x80131CC0u, kBankHeaderBytes, "sound archive row 1: the header's byte length");
  for (uint32_t m = 0; m < 24; ++m)
    chosen(0x8012D6B4u + 4 * m, kMusicName, "guest_music_file_names: the 24 music files are one file");
  // The effects: every effect plays tone 0 or 1 (by its number) of
  // program 0 of the stage's bank.
  for (uint32_t e = 0; e < 68 + 43; ++e)
    chosen(0x8012D4F8u + 4 * e, (e & 1) << 16, "the effect tables: program 0, tone by the effect's parity");
  // The sound library's register defaults: every voice silent, the main
  // volume at its top; the reverb work area at the end of sound memory.
  const uint32_t sound_ports[][2] = {{0x80132324u, 0x1F8010C0u}, {0x80132328u, 0x1F8010C4u}, {0x8013232Cu, 0x1F8010C8u},
                                     {0x80132330u, 0x1F8010F0u}, {0x80132334u, 0x1F801014u}};
  for (const auto &p : sound_ports) w.push_back({p[0], p[1], true, "the sound library's DMA and bus port words"});
  chosen(0x8013239Cu, 0x3FFF3FFFu, "guest_common_register_defaults: main volume left and right");
  chosen(0x80132850u, 0xFFFEu, "guest_reverb_start_table[0]: the last 16 bytes of sound memory");
  // Data archive row 2, the player parameter table: from the archive's
  // first sector, its whole sectors and its byte length.
  chosen(0x80131934u, (uint32_t)((kParamRows * kParamRowBytes + 2047) / 2048) << 16,
         "data archive row 2: sector offset 0, the table's sector count");
  chosen(0x80131938u, kParamRows * kParamRowBytes, "data archive row 2: the table's byte length");
  for (uint32_t k = 0; k < 4; ++k) chosen(kMarker + 4 * k, 0x4D41524Bu + k, "the fixed load buffer's reference header");
  return w;
}

std::vector<DataText> build_texts() {
  std::vector<DataText> t = game_start::data_texts();
  t.push_back({0x800E1C2Cu, "\\INGAME.BIN;1", "the in-game code file's name"});
  t.push_back({0x800E1FCCu, "\\TITLE.BIN;1", "the code file the match end loads"});
  t.push_back({kLoadingPackName, "\\LOADING.PAK;1", "the loading screen's picture pack"});
  t.push_back({kSpriteSetName, "\\SPRITES.PAK;1", "stage sprite set 332"});
  t.push_back({kSecondSpriteSetPath, "\\STAGESPR.PAK;1", "the second stage sprite set's path"});
  t.push_back({kDataArchiveName, "\\DATA.ARC;1", "file 9: the data archive"});
  t.push_back({kSoundArchiveName, "\\SOUND.ARC;1", "file 12: the sound archive"});
  t.push_back({kMusicName, "\\MUSIC.BIN;1", "the music files, one file"});
  return t;
}

// One texture image of a pack: 4-bit pixels with a 16-colour table, both
// placed in VRAM as its blocks say.
struct PackImage {
  uint16_t x, y, w, h; // pixels: VRAM rectangle in 16-bit units
  uint16_t clut_x, clut_y;
  uint8_t seed; // pixel bytes and colours derive from it, different per image
};

// An ImagePack: count, entry sizes, entries. Each entry is a texture image
// as the header parser reads it: identifier, flag word 8 (a colour table
// follows; 4-bit pixels), the colour-table block, the pixel block.
psx_test::Bytes image_pack(const std::vector<PackImage> &images) {
  std::vector<psx_test::Bytes> entries;
  for (const PackImage &im : images) {
    const uint32_t clut_len = 12 + 32, pixel_len = 12 + 2u * im.w * im.h;
    psx_test::Bytes e(8 + clut_len + pixel_len);
    config_test::put32(e, 0, 0x10);
    config_test::put32(e, 4, 8);
    config_test::put32(e, 8, clut_len);
    put16(e, 12, im.clut_x), put16(e, 14, im.clut_y), put16(e, 16, 16), put16(e, 18, 1);
    for (uint32_t c = 0; c < 16; ++c) put16(e, 20 + 2 * c, (uint16_t)(0x8000u | im.seed << 5 | c));
    const size_t p = 8 + clut_len;
    config_test::put32(e, p, pixel_len);
    put16(e, p + 4, im.x), put16(e, p + 6, im.y), put16(e, p + 8, im.w), put16(e, p + 10, im.h);
    for (uint32_t i = 0; i < 2u * im.w * im.h; ++i) e[p + 12 + i] = (uint8_t)(im.seed + i);
    entries.push_back(e);
  }
  psx_test::Bytes pack(4 + 4 * entries.size());
  config_test::put32(pack, 0, (uint32_t)entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    config_test::put32(pack, 4 + 4 * i, (uint32_t)entries[i].size());
    pack.insert(pack.end(), entries[i].begin(), entries[i].end());
  }
  return pack;
}

// `count` images of 16 x 8 pixels side by side from VRAM x on row y, their
// colour tables side by side on row clut_y.
std::vector<PackImage> image_row(uint32_t count, uint16_t x, uint16_t y, uint16_t clut_y, uint8_t seed) {
  std::vector<PackImage> v;
  for (uint32_t i = 0; i < count; ++i)
    v.push_back({(uint16_t)(x + 4 * i), y, 4, 8, (uint16_t)(16 * i), clut_y, (uint8_t)(seed + i)});
  return v;
}

// The three packs: a row of images each, on rows of VRAM nothing else
// draws to.
struct Pack {
  const char *file;
  uint32_t count;
  uint16_t y, clut_y;
  uint8_t seed;
  const char *why;
};
constexpr Pack kPacks[] = {
    {"LOADING.PAK", 3, 256, 496, 0x10, "the loading screen's three images"},
    {"SPRITES.PAK", 12, 272, 497, 0x20, "the first stage sprite set: 12 images"},
    {"STAGESPR.PAK", 12, 288, 498, 0x40, "the second stage sprite set: 12 images"},
};
std::vector<PackImage> pack_images(const Pack &p) { return image_row(p.count, 640, p.y, p.clut_y, p.seed); }

} // namespace

std::vector<uint32_t> code_file_words() {
  static const psx_test::MipsProgram s_code =
      psx_test::assemble_mips(psx_test::source_dir(__FILE__) / "game_ingame_code.s", kCodeAt);
  if (!s_code.error.empty()) std::fprintf(stderr, "code file: %s\n", s_code.error.c_str());
  return s_code.words;
}

const std::vector<DataWord> &data_words() {
  static const std::vector<DataWord> s_words = build_words();
  return s_words;
}

const std::vector<DataText> &data_texts() {
  static const std::vector<DataText> s_texts = build_texts();
  return s_texts;
}

const std::vector<DiscFile> &disc_files() {
  static const std::vector<DiscFile> s_files = [] {
    // The stubs, then the stage data from its address on.
    psx_test::Bytes code;
    for (uint32_t word : code_file_words())
      for (int i = 0; i < 4; ++i) code.push_back((uint8_t)(word >> (8 * i)));
    if (code.size() > kStageDataAt - kCodeAt) throw std::logic_error("the code file's stubs reach into its stage data");
    code.resize(kStageDataAt - kCodeAt);
    const std::vector<uint8_t> &stage = stage_data().bytes;
    code.insert(code.end(), stage.begin(), stage.end());
    // The file the match end loads sets up the second match.
    psx_test::Bytes title = code;
    config_test::put32(title, kMatchWords - kCodeAt, kSecondMatchWords);
    return std::vector<DiscFile>{
        {game_start::kFirstFileName, code, "the code file, as the main routine loads it"},
        {"INGAME.BIN", code, "the code file, as the in-game update loads it"},
        {"TITLE.BIN", title, "the code file, as the match end loads it: the second match's set-up"},
        {game_start::kTableFileName, game_start::table_file(), "file-table entry 0"},
        {kPacks[0].file, image_pack(pack_images(kPacks[0])), kPacks[0].why},
        {kPacks[1].file, image_pack(pack_images(kPacks[1])), kPacks[1].why},
        {kPacks[2].file, image_pack(pack_images(kPacks[2])), kPacks[2].why},
        {"DATA.ARC", parameter_table(), "the data archive: row 2, the player parameter table, from its start"},
        {"SOUND.ARC", sound_archive(), "the sound archive: bank 0's header, then its samples"},
        {"MUSIC.BIN", psx_test::Bytes(16 * 2048), "the music: 16 sectors"},
    };
  }();
  return s_files;
}

std::vector<VramBlock> pack_blocks() {
  std::vector<VramBlock> v;
  for (const Pack &p : kPacks)
    for (const PackImage &im : pack_images(p)) {
      // The bytes image_pack gives the pixel block and the colour table;
      // the loading screen puts its image 0's pixels at x 576 and image 2's
      // colour table at (0, 510) whatever their headers say.
      const bool loading = &p == &kPacks[0], first = im.seed == p.seed, third = im.seed == p.seed + 2;
      VramBlock pixels{p.file, (uint16_t)(loading && first ? 576 : im.x), im.y, im.w, im.h, {}};
      VramBlock clut{p.file, (uint16_t)(loading && third ? 0 : im.clut_x), (uint16_t)(loading && third ? 510 : im.clut_y), 16, 1, {}};
      for (uint32_t i = 0; i < im.w * im.h; ++i)
        pixels.halves.push_back((uint16_t)((uint8_t)(im.seed + 2 * i) | (uint8_t)(im.seed + 2 * i + 1) << 8));
      for (uint32_t c = 0; c < 16; ++c) clut.halves.push_back((uint16_t)(0x8000u | im.seed << 5 | c));
      v.push_back(pixels);
      v.push_back(clut);
    }
  return v;
}

psx_test::DiscBuilder game_disc(const game_start::GameExe &g) { return game_disc(g, {}); }

psx_test::DiscBuilder game_disc(const game_start::GameExe &g, const std::vector<DataWord> &changed) {
  return game_start::game_disc(g, game_start::with_words(data_words(), changed), data_texts(), 0x16, disc_files());
}

} // namespace game_ingame
