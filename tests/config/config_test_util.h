// Fixtures of the configuration tests: synthetic PS-X EXE images and a
// project folder holding a game.toml.
#pragma once

#include "config/config.h"
#include "tests/support/test_env.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace config_test {

struct ExeSpec {
  uint32_t load = 0x80010000;
  uint32_t pc = 0x80010000;
  uint32_t size = 4;
  uint32_t bss_address = 0;
  uint32_t bss_size = 0;
  uint32_t stack_base = 0x801FFF00;  // word 0x30
  uint32_t word_38 = 0;
  size_t extra = 0;  // bytes past the payload
};

inline void put32(std::vector<uint8_t> &b, size_t off, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(v >> (8 * i));
}

inline std::vector<uint8_t> make_exe(const ExeSpec &s) {
  std::vector<uint8_t> b(2048 + s.size + s.extra, 0);
  std::copy_n("PS-X EXE", 8, b.begin());
  put32(b, 0x10, s.pc);
  put32(b, 0x18, s.load);
  put32(b, 0x1C, s.size);
  put32(b, 0x28, s.bss_address);
  put32(b, 0x2C, s.bss_size);
  put32(b, 0x30, s.stack_base);
  put32(b, 0x38, s.word_38);
  return b;
}

// The [game] keys with all four addresses given, and a [didediiler] table;
// tests add their own tables after these.
constexpr const char *kGame =
    "[game]\nname = \"Test\"\nexe = \"main.exe\"\nload_address = \"80010000\"\n"
    "entry_pc = \"80010000\"\ntext_size = \"1000\"\nstack_base = \"801FFF00\"\n";
constexpr const char *kDidediiler = "[didediiler]\nseeds = \"seeds.toml\"\n";

// A project folder (it holds ".git") with game.toml beside it.
class Project {
 public:
  Project();
  std::filesystem::path write(const std::string &toml) const;
  VantrelixV4::GameConfig load(const std::string &toml) const;
  // Loads kGame + kDidediiler + `extra`.
  VantrelixV4::GameConfig load_with(const std::string &extra) const;
  // The text of the error that loading throws, "" when it loads.
  std::string error(const std::string &toml) const;
  std::string error_with(const std::string &extra) const;
  void write_exe(const std::string &name, const std::vector<uint8_t> &bytes) const;
  const std::filesystem::path &root() const { return dir_.path(); }
  std::string game_toml() const { return (dir_.path() / "game.toml").string(); }

 private:
  psx_test::TempDir dir_;
};

} // namespace config_test
