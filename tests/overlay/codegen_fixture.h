// A game project in a temporary folder for the code-generation host: the
// marker, a fake tool (a shell script run by a fake interpreter) that
// records its arguments and prints what the test asks for, fake toolchain
// packs, pack zips and a retail-sized BIOS image with a chosen CRC-32.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "overlay/codegen_host/codegen_parts.h"
#include "tests/support/test_env.h"

namespace cg_test {

namespace fs = std::filesystem;

// The CRC-32 this suite's front end recognises.
constexpr uint32_t kRetailCrc = 0x5EED1001u;

void write_script(const fs::path &p, const std::string &body);
// Writes a file, creating its folders.
void put(const fs::path &p, const std::string &bytes);
// 524,288 bytes whose CRC-32 is `crc` (four chosen bytes at the end).
std::vector<uint8_t> bios_image_with_crc(uint32_t crc);

enum class PackKind { good, lld_only, no_linker, cannot_link };
// bin/cmake, bin/clang and a linker as scripts; the version file when given.
void make_pack(const fs::path &root, PackKind kind = PackKind::good, const std::string &version = "");
// A zip of the folder's files below `prefix` (an empty prefix: at the top).
void zip_folder(const fs::path &folder, const fs::path &zip, const std::string &prefix);

class CodegenHostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The project with tool, marker and configuration, named by the
  // environment; `cwd` is the working folder.
  void make_project();
  // Applies the test config and fills the offer.
  bool apply();
  // The fake tool's next exit code and the lines it prints on standard output.
  void tool_will(int exit_code, const std::vector<std::string> &lines = {});
  // The arguments the tool got on its last run, one per element.
  std::vector<std::string> tool_args() const;

  psx_test::TempDir tmp;
  fs::path root, cwd, bin_dir;
  CodegenHostConfig config{};
  CodegenHostOffer offer{};

 private:
  fs::path old_cwd_;
  std::vector<std::unique_ptr<psx_test::ScopedEnv>> env_;

 protected:
  void env(const char *name, std::optional<std::string> value);
};

} // namespace cg_test
