#include "tests/frontend/boot_e2e/game_start_disc.h"

#include <cstdio>
#include <stdexcept>

#include "config/config.h"
#include "tests/config/config_test_util.h"
#include "tests/frontend/boot_e2e/game_text.h"
#include "tests/support/test_env.h"

namespace game_start {

namespace {

// Where the test keeps what it must choose itself and the executable has
// no address for: a corner of the executable's data ahead of the game text
// (the first code lies at 0x800E31B8) that nothing names.
constexpr uint32_t kServiceTable = 0x800DF000u;  // InterruptServiceTable, 7 slots

// What the CD library's conventions and the drive's command set say
// of the commands the start-up issues: the library's per-command tables,
// one row per command code. Initialised data the executable supplies; the
// test's own, from the commands' parameters and replies.
struct CdCommandRow {
  uint32_t code, position, completion_follows, ready_reset, carries_status, parameters;
};
constexpr CdCommandRow kCdCommands[] = {
    {0x01, 0, 0, 0, 1, 0}, // Getstat
    {0x02, 0, 0, 0, 1, 3}, // Setloc: three BCD bytes
    {0x06, 1, 0, 1, 1, 0}, // ReadN: starts at the Setloc position
    {0x09, 0, 1, 1, 1, 0}, // Pause: acknowledge, then completion
    {0x0A, 0, 1, 1, 1, 0}, // Init: acknowledge, then completion
    {0x0C, 0, 0, 0, 1, 0}, // Demute
    {0x0E, 0, 0, 0, 1, 1}, // Setmode: one mode byte
    {0x0F, 0, 0, 0, 1, 0}, // Getparam
    {0x1B, 1, 0, 1, 1, 0}, // ReadS: starts at the Setloc position
};

std::vector<DataWord> build_words() {
  std::vector<DataWord> w;
  auto given = [&](uint32_t a, uint32_t v, const char *why) { w.push_back({a, v, true, why}); };
  auto chosen = [&](uint32_t a, uint32_t v, const char *why) { w.push_back({a, v, false, why}); };

  // The start-up's two sizes (the executable's data; the
  // values are examples).
  chosen(0x80132B04u, 0x8000u, "guest_stack_size: an example size");
  chosen(0x80132B08u, 0x00200000u, "guest_memory_top: an example, the top of 2 MiB");
  given(0x80132B14u, 0x1F801814u, "guest_gpu_status_pointer");
  given(0x80132B18u, 0x1F801110u, "guest_timer1_count_pointer");
  // The manager's address words and its service table.
  chosen(0x80133C0Cu, kServiceTable, "guest_service_table_pointer: the table's place is the test's");
  given(kServiceTable + 8, 0x80106738u, "service slot 2: install or remove a handler");
  given(kServiceTable + 12, 0x80106490u, "service slot 3: start");
  given(0x80133C10u, 0x1F801070u, "guest_interrupt_status_pointer");
  given(0x80133C14u, 0x1F801074u, "guest_interrupt_mask_pointer");
  given(0x80133C18u, 0x1F8010F0u, "guest_dma_control_pointer");
  given(0x80133C5Cu, 0x1F8010F4u, "guest_dma_interrupt_pointer");
  chosen(0x80133C80u, 0x1F801080u, "guest_dma_channel_registers_pointer: the DMA blocks (diagnostic only)");
  // The set-up writes 0x100 through it; the frame loop reads
  // root counter 1 as a count of horizontal blanks (the main routine's step 11),
  // which is counter 1's mode register with clock source bit 8.
  chosen(0x80133C50u, 0x1F801114u, "guest_vblank_setup_register_pointer: counter 1 mode (hblank clock)");
  // The controller driver.
  given(0x8013B774u, 0x1F801070u, "guest_pad_interrupt_status_pointer");
  given(0x8013B778u, 0x1F801040u, "guest_pad_sio_pointer");
  given(0x8013B790u, 0x1F801040u, "guest_pad_sio_data_pointer");
  given(0x8013B7ACu, 0x1F801040u, "guest_pad_sio_release_pointer");
  const uint32_t steps[] = {0x8012B16Cu, 0x8012B1B4u, 0x8012B28Cu, 0x8012B34Cu, 0x8012B3D8u};
  for (uint32_t i = 0; i < 5; ++i) given(0x8013B798u + 4 * i, steps[i], "ControllerExchangeStepTable");
  // The actuator-entry byte cases, in address order.
  for (uint32_t j = 0; j < 5; ++j) given(0x800E3198u + 4 * j, 0x80129940u + 12 * j, "actuator byte case table");
  chosen(0x8013B764u, 0, "guest_pad_first_port: both ports scanned");
  chosen(0x8013B768u, 1, "guest_pad_last_port: both ports scanned");
  chosen(0x8013B76Cu, 0xFFFFFFFFu, "guest_pad_pending_replies port 0: nothing to hand on");
  chosen(0x8013B770u, 0xFFFFFFFFu, "guest_pad_pending_replies port 1: nothing to hand on");
  // The GPU driver's ports.
  given(0x8013A620u, 0x1F801810u, "guest_gpu_data_port");
  given(0x8013A624u, 0x1F801814u, "guest_gpu_status_port");
  given(0x8013A628u, 0x1F8010A0u, "guest_gpu_dma_address");
  given(0x8013A62Cu, 0x1F8010A4u, "guest_gpu_dma_block");
  given(0x8013A630u, 0x1F8010A8u, "guest_gpu_dma_control");
  given(0x8013A634u, 0x1F8010E0u, "guest_gpu_otc_address");
  given(0x8013A638u, 0x1F8010E4u, "guest_gpu_otc_block");
  given(0x8013A63Cu, 0x1F8010E8u, "guest_gpu_otc_control");
  given(0x8013A640u, 0x1F8010F0u, "guest_gpu_dma_enable");
  // The movie decoder's ports.
  given(0x8013A77Cu, 0x1F801080u, "guest_mdec_in_address");
  given(0x8013A780u, 0x1F801084u, "guest_mdec_in_block");
  given(0x8013A784u, 0x1F801088u, "guest_mdec_in_control");
  given(0x8013A788u, 0x1F801090u, "guest_mdec_out_address");
  given(0x8013A78Cu, 0x1F801094u, "guest_mdec_out_block");
  given(0x8013A790u, 0x1F801098u, "guest_mdec_out_control");
  given(0x8013A7ACu, 0x1F801820u, "guest_mdec_command_port");
  given(0x8013A7B0u, 0x1F801824u, "guest_mdec_control_port");
  given(0x8013A7B4u, 0x1F8010F0u, "guest_mdec_dma_enable");
  // The GPU library's driver table and its pointer.
  const uint32_t driver[][2] = {{2, 0x8012419Cu}, {3, 0x8012399Cu}, {4, 0x80124088u}, {5, 0x801240C0u},
                                {6, 0x80124100u}, {7, 0x80123E08u}, {8, 0x80123BCCu}, {11, 0x801238BCu},
                                {13, 0x801246ACu}, {14, 0x801238A4u}, {15, 0x801247FCu}};
  for (const auto &d : driver) given(0x8013A4D4u + 4 * d[0], d[1], "GpuDriverTable slot");
  chosen(0x8013A514u, 0x8013A4D4u, "guest_gpu_driver_table_ptr: the table the reset banner names");
  for (uint32_t k = 0; k < 3; ++k) {
    chosen(0x8013A59Cu + 4 * k, 1024, "guest_vram_width_table: 1024 for every kind");
    chosen(0x8013A5A8u + 4 * k, k == 2 ? 1024u : 512u, "guest_vram_height_table: 512, 2 MiB mode 1024");
  }
  // The CD library's port words and command tables.
  const uint32_t cd_ports[][2] = {
      {0x80134008u, 0x1F801800u}, {0x8013400Cu, 0x1F801801u}, {0x80134010u, 0x1F801802u},
      {0x80134014u, 0x1F801803u}, {0x80134018u, 0x1F801020u}, {0x8013401Cu, 0x1F801C00u},
      {0x8013403Cu, 0x1F801018u}, {0x80134040u, 0x1F8010F0u}, {0x80134044u, 0x1F8010B0u},
      {0x80134048u, 0x1F8010B4u}, {0x8013404Cu, 0x1F8010B8u}, {0x8013411Cu, 0x1F801800u},
      {0x80134124u, 0x1F801802u}, {0x80134128u, 0x1F801803u}, {0x8013412Cu, 0x1F801018u},
      {0x80134130u, 0x1F801020u}, {0x80134134u, 0x1F8010F0u}, {0x80134138u, 0x1F8010F4u},
      {0x8013413Cu, 0x1F8010B8u}, {0x8013414Cu, 0x1F8010B8u}};
  for (const auto &p : cd_ports) given(p[0], p[1], "CD library port pointer word");
  for (const CdCommandRow &r : kCdCommands) {
    const uint32_t o = 4 * r.code;
    chosen(0x80133CBCu + o, r.position, "position flag, from the drive's command set");
    chosen(0x80133E08u + o, r.completion_follows, "completion-follows flag, from the command set");
    chosen(0x80133E88u + o, r.ready_reset, "ready-reset flag, from the command set");
    chosen(0x80133F08u + o, r.carries_status, "acknowledge-carries-status flag, from the command set");
    chosen(0x80133F88u + o, r.parameters, "parameter count, from the command set");
  }
  // The drive interrupt service's case table, types 1 to 5.
  const uint32_t report_cases[] = {0x80107A64u, 0x80107A18u, 0x80107918u, 0x80107AE4u, 0x80107B64u};
  for (uint32_t i = 0; i < 5; ++i) given(0x800E2598u + 4 * i, report_cases[i], "report-type case table");
  // A first search loads the path table only when this word
  // differs from the shell-open count, 0 after the library start.
  chosen(0x80134060u, 0xFFFFFFFFu, "shell-open count at the last path-table load: none yet");
  // The sound driver's SPU base.
  given(0x80132320u, 0x1F801C00u, "30 guest_spu_base");
  // The first file's destination.
  chosen(0x800E19E0u, kFirstFileAt, "the first file's destination: below the run-time-loaded entries");
  // The game's file table, one file.
  chosen(0x8013B7E0u, 1, "guest_file_count: one file");
  chosen(0x80130BF8u, kTableFilePath, "guest_file_names[0]");
  return w;
}

// The music controller's state table: each handler at the state that the
// states it writes on success and on error imply; after a re-seek (state
// 50) the read restarts on states of its own that lead back to state 4.
uint32_t music_handler(uint32_t state) {
  switch (state) {
  case 1: return 0x800E4BE4u;  // wait, read, state 2
  case 2: case 51: return 0x800E4C60u; // wait, get status, advance
  case 3: case 52: return 0x800E4CA4u; // reading check, advance or step back
  case 4: case 53: return 0x800E4D88u; // get logical location, advance
  case 5: case 54: return 0x800E4DA0u; // position check: 4, or 35 / 6 at the end
  case 6: return 0x800E4E80u;  // wait, volume 0, pause, advance
  case 7: return 0x800E4ECC;   // wait, state 99
  case 20: return 0x800E4F04u; // the stop: pause, advance
  case 21: return 0x800E4F1Cu; // check, state 99 or 20
  case 30: return 0x800E4A70u; // the track set-up's state: set filter, 31
  case 31: return 0x800E4AAC;  // wait, set mode, 32
  case 32: return 0x800E4AF8u; // wait, volume, set location, 40 or 1
  case 35: return 0x800E4B5Cu; // the error answers: wait, volume, set location, 1
  case 40: return 0x800E4BB0u; // wait, pause: held until the music is switched on (state 1)
  case 50: return 0x800E4C34u; // after a re-seek: read, then as state 51
  default: return 0x800E4F44u; // no request yet (0) or stopped (99): nothing
  }
}

} // namespace

const std::vector<DataWord> &frame_loop_words() {
  static const std::vector<DataWord> s_words = [] {
    std::vector<DataWord> w;
    for (uint32_t state = 0; state < 100; ++state)
      w.push_back({0x800E1A9Cu + 4 * state, music_handler(state), false,
                   "guest_music_state_table (the states' handlers, see music_handler)"});
    return w;
  }();
  return s_words;
}

std::string shipped_game_toml() { return (psx_test::source_dir(__FILE__) / ".." / ".." / ".." / "game.toml").string(); }

GameExe shipped_game() {
  const VantrelixV4::GameConfig g = VantrelixV4::load_game_config(shipped_game_toml());
  GameExe e;
  e.name = g.name;
  e.exe = g.exe_path.filename().string();
  e.load = g.load_address;
  e.entry = g.entry_pc;
  e.text_size = g.text_size;
  return e;
}

const std::vector<DataWord> &data_words() {
  static const std::vector<DataWord> s_words = build_words();
  return s_words;
}

const std::vector<DataText> &data_texts() {
  static const std::vector<DataText> s_texts = {
      {0x800E19C0u, std::string("\\") + kFirstFileName + ";1", "the first file's name"},
      {kTableFilePath, std::string("\\") + kTableFileName + ";1", "the file table's name"},
      // What the volume descriptor's bytes 1 to 5 must equal
      // (ISO 9660's standard identifier) and the names the directory load
      // gives a directory's first two records (ISO 9660's "." and "..").
      {0x800E2700u, "CD001", "the volume descriptor's identifier"},
      {0x800E27F0u, ".", "the first record's name"},
      {0x800E27F4u, "..", "the second record's name"},
  };
  return s_texts;
}

psx_test::Bytes first_file() {
  const uint32_t end = kRuntimeEntries[2] + 8;
  psx_test::Bytes b(end - kFirstFileAt);
  for (uint32_t entry : kRuntimeEntries) {
    config_test::put32(b, entry - kFirstFileAt, 0x03E00008u); // jr ra
    config_test::put32(b, entry - kFirstFileAt + 4, 0);       // nop
  }
  return b;
}

psx_test::Bytes table_file() {
  psx_test::Bytes b(2048);
  for (size_t i = 0; i < b.size(); ++i) b[i] = (uint8_t)(0xA5 ^ i);
  return b;
}

psx_test::Bytes game_exe(const GameExe &g) { return game_exe(g, data_words(), data_texts()); }

psx_test::Bytes game_exe(const GameExe &g, const std::vector<DataWord> &words, const std::vector<DataText> &texts) {
  config_test::ExeSpec spec;
  spec.load = g.load;
  spec.pc = g.entry;
  spec.size = g.text_size;
  spec.stack_base = 0; // SYSTEM.CNF names the stack
  psx_test::Bytes exe = config_test::make_exe(spec);
  auto body = [&](uint32_t address) -> size_t {
    if (address < g.load || address + 4 > g.load + g.text_size)
      throw std::runtime_error("data outside the executable");
    return 2048 + (address - g.load);
  };
  for (const DataWord &d : game_text::with_text(words)) config_test::put32(exe, body(d.address), d.value);
  for (const DataText &t : texts) {
    const size_t at = body(t.address);
    for (size_t i = 0; i < t.text.size(); ++i) exe[at + i] = (uint8_t)t.text[i];
    exe[at + t.text.size()] = 0;
  }
  return exe;
}

psx_test::DiscBuilder game_disc(const GameExe &g) {
  return game_disc(g, data_words(), data_texts(), 0x10,
                   {{kFirstFileName, first_file(), "the first file"}, {kTableFileName, table_file(), "the file table's file"}});
}

psx_test::DiscBuilder game_disc(const GameExe &g, const std::vector<DataWord> &words,
                                const std::vector<DataText> &texts, uint32_t events,
                                const std::vector<DiscFile> &files) {
  psx_test::DiscBuilder disc;
  char cnf[32];
  std::snprintf(cnf, sizeof cnf, "EVENT = %X\r\n", events); // SYSTEM.CNF counts in hex
  disc.text_file("SYSTEM.CNF", "BOOT = cdrom:\\" + g.exe + ";1\r\nTCB = 4\r\n" + cnf + "STACK = 801FFF00\r\n");
  disc.file(g.exe, game_exe(g, words, texts));
  for (const DiscFile &f : files) disc.file(f.name, f.data);
  disc.min_sectors(64);
  return disc;
}

std::vector<DataWord> with_words(std::vector<DataWord> words, const std::vector<DataWord> &changed) {
  for (const DataWord &c : changed) {
    bool found = false;
    for (DataWord &w : words)
      if (w.address == c.address) w = c, found = true;
    if (!found) words.push_back(c);
  }
  return words;
}

} // namespace game_start
