// A capture store in a temporary folder, active as after the game started,
// with helpers that mark executed and dispatch words in RAM.
#pragma once

#include "core/types/types.h"
#include "tests/support/test_env.h"

#include <filesystem>
#include <string>
#include <vector>

namespace capture_test {

void mark_exec(u32 ram_offset);
void mark_dispatch(u32 ram_offset);
bool exec_marked(u32 ram_offset);
void clear_evidence();
// The byte pattern the golden document was made from.
void fill_pattern(u32 ram_offset, u32 size);
std::vector<std::string> history_files(const std::filesystem::path &latest);
std::vector<std::string> lines_of(const std::filesystem::path &file);

class CaptureStore {
 public:
  CaptureStore();
  ~CaptureStore();
  std::filesystem::path latest() const { return dir_ / "overlay_captures.json"; }
  std::filesystem::path journal() const { return dir_ / "overlay_captures.addendum.jsonl"; }
  const std::filesystem::path &dir() const { return dir_.path(); }

 private:
  psx_test::TempDir dir_;
};

} // namespace capture_test
