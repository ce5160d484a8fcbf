/*
 * Builds the synthetic disc on which a test drives the memory-card manager. saves_disc lays the
 * assembled handler code, the call table, its texts and the save's bytes into one image of the
 * first file, then hands that image to game_start::game_disc with the words and texts to be placed
 * in the executable. Guest addresses are used throughout and turned into file offsets by
 * subtracting kFirstFileAt. The image has to be grown to its full size before anything is written
 * into it, since the writes do not extend it.
 */
#include "tests/frontend/boot_e2e/game_saves_disc.h"

#include <cstdio>
#include <stdexcept>

#include "translated/game/card_manager/guest_game_card_manager.h"
#include "tests/config/config_test_util.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

namespace game_saves {

namespace {

using game_start::DataText;
using game_start::DataWord;

// Assembled on the first call and kept for the process. The base given is kHandler, so the words
// are right only when placed at that address.
const std::vector<uint32_t> &code_words() {
  static const psx_test::MipsProgram s_code =
      psx_test::assemble_mips(psx_test::source_dir(__FILE__) / "game_saves_code.s", kHandler);
  if (!s_code.error.empty()) std::fprintf(stderr, "saves code: %s\n", s_code.error.c_str());
  return s_code.words;
}

// The directory load's step table: the entry of each step its handler
// uses, the return-0 entry for every other.
uint32_t mount_step(uint32_t step) {
  switch (step) {
  case 0: return 0x801260DCu;
  case 10: return 0x8012610Cu;
  case 21: return 0x80126170u;
  case 30: return 0x80126190u;
  case 31: return 0x801261BCu;
  default: return 0x801262B8u;
  }
}

std::vector<DataWord> build_words() {
  std::vector<DataWord> w = game_start::data_words();
  const std::vector<DataWord> &loop = game_start::frame_loop_words();
  w.insert(w.end(), loop.begin(), loop.end());
  w.push_back({0x8012D434u, kHandler, false, "guest_mode_handlers_first[0]: the saves code, in the first file"});
  w.push_back({0x8012D458u, kSecondHandler, false, "guest_mode_handlers_second[0]: a return in the first file"});
  // Steps 0, 10, 21, 30 and 31 get their own entries, the other 27 the default one.
  for (uint32_t s = 0; s < 32; ++s)
    w.push_back({guest_card_mount_steps + 4 * s, mount_step(s), true, "the directory load's step table"});
  return w;
}

std::vector<DataText> build_texts() {
  std::vector<DataText> t = game_start::data_texts();
  t.push_back({guest_card_device_template, "bu00:", "the card device's name, digits at bytes 2 and 3"});
  for (const Message &m : messages()) t.push_back({m.address, m.text, "a message of the manager"});
  return t;
}

void put(psx_test::Bytes &file, uint32_t address, uint32_t value) {
  config_test::put32(file, address - game_start::kFirstFileAt, value);
}

} // namespace

std::vector<uint8_t> save_bytes(uint8_t seed) {
  std::vector<uint8_t> b(kSaveBytes);
  // The shift term sets the sectors apart: i * 7 alone repeats every 256 bytes. From one sector to
  // the next a byte moves by 128 * 7 + 13 = 909, which is 141 modulo 256; being odd, it gives no
  // repeat within the save's 192 sectors. With seed 0x31 the second sector starts with 0xBE.
  for (uint32_t i = 0; i < kSaveBytes; ++i) b[i] = (uint8_t)(seed + i * 7 + (i >> 7) * 13);
  return b;
}

const std::vector<Message> &messages() {
  // Each fits before the next word the manager names.
  static const std::vector<Message> s_messages = {
      {guest_card_busy_message, "card: busy\n"},
      {guest_card_file_open_message, "card: a file is open\n"},
      {guest_card_no_file_message, "card: no file open\n"},
      {guest_card_count_message, "card: count not in sectors\n"},
      {guest_card_offset_message, "card: offset not in sectors\n"},
      {guest_card_op_busy_message, "card: busy, no call\n"},
      {guest_card_stack_full_message, "card: requests full\n"},
  };
  return s_messages;
}

psx_test::DiscBuilder saves_disc(const game_start::GameExe &g, const std::vector<Row> &rows,
                                 const std::vector<Text> &texts, uint8_t save_seed) {
  // At most 47 rows pass: the 48 slots of 32 bytes end at 0x801EE600, where the texts begin, and
  // the slot after the last row stays unwritten.
  if (rows.size() >= kMaxRows) throw std::logic_error("more rows than the table holds");
  psx_test::Bytes first = game_start::first_file();
  first.resize(kFirstFileEnd - game_start::kFirstFileAt, 0);
  const std::vector<uint32_t> &code = code_words();
  // The code has 0x600 bytes, 384 words, before kState.
  if (kHandler + 4 * code.size() > kState) throw std::logic_error("the saves code reaches into its state");
  for (size_t i = 0; i < code.size(); ++i) put(first, kHandler + 4 * (uint32_t)i, code[i]);
  for (size_t r = 0; r < rows.size(); ++r) {
    const Row &row = rows[r];
    const uint32_t at = kRows + kRowBytes * (uint32_t)r;
    // The order and the 32-byte size are what the handler code reads. The last word packs the
    // flags: 1 for a polled operation, 3 for a blocking one.
    const uint32_t words[8] = {row.routine, row.a[0], row.a[1], row.a[2], row.a[3], row.stack[0], row.stack[1],
                               (row.operation ? 1u : 0u) | (row.blocking ? 2u : 0u)};
    for (uint32_t k = 0; k < 8; ++k) put(first, at + 4 * k, words[k]);
  }
  for (const Text &t : texts) {
    // The extra byte keeps room for a terminator inside the text area.
    if (t.offset + t.text.size() + 1 > kTextBytes) throw std::logic_error("a text past the texts' end");
    for (size_t i = 0; i < t.text.size(); ++i) first[kTexts + t.offset + i - game_start::kFirstFileAt] = (uint8_t)t.text[i];
  }
  const std::vector<uint8_t> save = save_bytes(save_seed);
  std::copy(save.begin(), save.end(), first.begin() + (kSaveData - game_start::kFirstFileAt));
  return game_start::game_disc(g, build_words(), build_texts(), 0x16,
                               {{game_start::kFirstFileName, first, "the first file, with the saves code and its table"},
                                {game_start::kTableFileName, game_start::table_file(), "the file table's file"}});
}

} // namespace game_saves
