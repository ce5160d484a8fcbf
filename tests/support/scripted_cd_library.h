// The game's CD library as a script: each routine the loaders call answers
// from its own list (the last answer repeats once the list is spent) and
// every command is recorded with its parameter bytes. Cases call
// restart_script() first, so each run mode plays the script from its start.
#pragma once

#include <deque>
#include <map>
#include <ostream>
#include <vector>

#include "tests/support/guest_harness.h"

namespace psx_test {

class ScriptedCdHarness : public GuestHarness {
 protected:
  static constexpr u32 kCdSync = 0x80107070u, kCdCommand = 0x801070D8u, kCdSectorToPos = 0x80107538u,
                       kCdPosToSector = 0x8010763Cu, kCdSearch = 0x80108E1Cu, kCdReadStart = 0x80109D4Cu,
                       kCdReadProgress = 0x80109E4Cu;

  struct Command {
    u32 code;
    std::vector<u8> params; // three bytes, or none for a null address
    bool operator==(const Command &) const = default;
    friend std::ostream &operator<<(std::ostream &os, const Command &c) {
      os << "{0x" << std::hex << c.code << ":";
      for (const u8 b : c.params) os << " " << (u32)b;
      return os << std::dec << "}";
    }
  };
  struct ReadStart {
    u32 count, dest, mode;
    bool operator==(const ReadStart &) const = default;
  };
  // A file on the scripted disc: its first sector and its size.
  struct DiscFile {
    u32 sector, size;
  };

  // Answers per routine, in call order.
  std::vector<u32> sync_answers{2}, command_answers{1}, read_start_answers{1}, progress_answers{0};
  // The mode byte the drive reports in byte 1 of its response.
  u8 drive_mode = 0x80;
  // Files by the guest address of their name; other names are not found.
  std::map<u32, DiscFile> disc_files;

  // What the routines saw since restart_script().
  std::vector<Command> commands;
  std::vector<u32> sync_modes, progress_modes;
  std::vector<ReadStart> read_starts;
  std::vector<u32> searches; // name addresses

  void install_cd_script() {
    stub(kCdSync, 0, kCallerSaved, [this](CPUState &c, const StubCall &at) {
      sync_modes.push_back(at.gpr[4]);
      c.gpr[2] = next(sync_, sync_answers);
      if ((c.gpr[2] == 2 || c.gpr[2] == 5) && at.gpr[5] != 0) {
        const u8 response[8] = {0x02, drive_mode, 0x13, 0x24, 0x35, 0x46, 0x57, 0x68};
        for (u32 i = 0; i < 8; ++i) c.write_byte(at.gpr[5] + i, response[i]);
      }
    });
    stub(kCdCommand, 0, kCallerSaved, [this](CPUState &c, const StubCall &at) {
      Command cmd{at.gpr[4], {}};
      if (at.gpr[5] != 0)
        for (u32 i = 0; i < 3; ++i) cmd.params.push_back((u8)c.read_byte(at.gpr[5] + i));
      commands.push_back(cmd);
      c.gpr[2] = next(command_, command_answers);
    });
    stub(kCdSectorToPos, 0, kCallerSaved, [](CPUState &c, const StubCall &at) {
      const u32 s = at.gpr[4] + 150;
      const u32 bcd[3] = {s / 4500, s / 75 % 60, s % 75};
      for (u32 i = 0; i < 3; ++i) c.write_byte(at.gpr[5] + i, bcd[i] / 10 * 16 + bcd[i] % 10);
    });
    stub(kCdPosToSector, 0, kCallerSaved, [](CPUState &c, const StubCall &at) {
      u32 v[3];
      for (u32 i = 0; i < 3; ++i) {
        const u32 b = c.read_byte(at.gpr[4] + i);
        v[i] = (b >> 4) * 10 + (b & 15);
      }
      c.gpr[2] = (v[0] * 60 + v[1]) * 75 + v[2] - 150;
    });
    stub(kCdSearch, 0, kCallerSaved, [this](CPUState &c, const StubCall &at) {
      searches.push_back(at.gpr[5]);
      const auto f = disc_files.find(at.gpr[5]);
      if (f == disc_files.end()) return;
      const u32 s = f->second.sector + 150;
      const u32 bcd[3] = {s / 4500, s / 75 % 60, s % 75};
      for (u32 i = 0; i < 3; ++i) c.write_byte(at.gpr[4] + i, bcd[i] / 10 * 16 + bcd[i] % 10);
      c.write_byte(at.gpr[4] + 3, 0);
      c.write_word(at.gpr[4] + 4, f->second.size);
      c.gpr[2] = 1;
    });
    stub(kCdReadStart, 0, kCallerSaved, [this](CPUState &c, const StubCall &at) {
      read_starts.push_back({at.gpr[4], at.gpr[5], at.gpr[6]});
      c.gpr[2] = next(read_start_, read_start_answers);
    });
    stub(kCdReadProgress, 0, kCallerSaved, [this](CPUState &c, const StubCall &at) {
      progress_modes.push_back(at.gpr[4]);
      c.gpr[2] = next(progress_, progress_answers);
    });
  }

  void restart_script() {
    sync_ = command_ = read_start_ = progress_ = 0;
    commands.clear();
    sync_modes.clear();
    progress_modes.clear();
    read_starts.clear();
    searches.clear();
  }

 private:
  static u32 next(size_t &cursor, const std::vector<u32> &answers) {
    if (answers.empty()) return 0;
    const u32 v = answers[cursor < answers.size() ? cursor : answers.size() - 1];
    ++cursor;
    return v;
  }
  size_t sync_ = 0, command_ = 0, read_start_ = 0, progress_ = 0;
};

} // namespace psx_test
