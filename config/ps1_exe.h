// Private to config.
// The PS-X EXE format: a 2,048-byte header followed by the payload that the
// BIOS copies to RAM. Problems are reported through an error string, never
// by exceptions.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Vantrelix {

constexpr size_t kPs1ExeHeaderSize = 2048;

// The header's words as stored in the file (little-endian), after
// normalisation: a physical RAM address 1..0x1FFFFF in a normalised word gets
// bit 31 set.
struct PS1ExeHeader {
  std::array<char, 8> magic{};       // "PS-X EXE"
  std::array<uint8_t, 8> zero{};     // 0x008, not examined
  uint32_t initial_pc = 0;           // 0x010, normalised
  uint32_t initial_gp = 0;           // 0x014, normalised
  uint32_t load_address = 0;         // 0x018, normalised
  uint32_t file_size = 0;            // 0x01C, payload bytes
  uint32_t data_address = 0;         // 0x020
  uint32_t data_size = 0;            // 0x024
  uint32_t bss_address = 0;          // 0x028, normalised
  uint32_t bss_size = 0;             // 0x02C
  uint32_t stack_base = 0;           // 0x030, normalised
  uint32_t stack_size = 0;           // 0x034, normalised
  uint32_t stack_word = 0;           // 0x038, normalised; game.toml's stack default
  std::array<uint8_t, kPs1ExeHeaderSize - 0x3C> rest{};
};

struct PS1Executable {
  PS1ExeHeader header;
  std::vector<uint8_t> payload;

  bool validate(std::string &error) const;
};

class PS1ExeParser {
 public:
  static std::optional<PS1Executable> parse_file(const std::filesystem::path &path,
                                                 std::string &error);
  static std::optional<PS1Executable> parse_buffer(const std::vector<uint8_t> &bytes,
                                                   std::string &error);
  // May succeed with a warning left in `error` (entry outside the payload).
  static bool validate_header(const PS1ExeHeader &header, std::string &error);
};

// Narrows the text size to the bound static analysis chose; a truncation
// cuts the payload.
bool apply_static_analysis_bound(PS1Executable &exe, uint32_t text_size, std::string &error);

} // namespace Vantrelix
