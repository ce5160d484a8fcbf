/*
 * Builds an isolated world for the code-generation host: a project with a scripted tool, toolchain
 * packs, zips and a BIOS image forged to a wanted checksum. SetUp resets the host's globals, moves
 * into a temporary working folder and narrows the environment; make_project and apply then give
 * the host something to find. Tests steer the fake tool through files beside it and read its
 * arguments back the same way. TearDown undoes the global changes.
 */
#include "tests/overlay/codegen_fixture.h"

#include <unistd.h>
#include <zip.h>

#include "core/checksum/checksum.h"

namespace cg_test {

void put(const fs::path &p, const std::string &bytes) {
  fs::create_directories(p.parent_path());
  psx_test::write_file(p, bytes);
}

void write_script(const fs::path &p, const std::string &body) {
  put(p, "#!/bin/sh\n" + body);
  fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// CRC-32 is affine in its input bits: solve for the last four bytes.
std::vector<uint8_t> bios_image_with_crc(uint32_t crc) {
  std::vector<uint8_t> data(524288);
  for (size_t i = 0; i < data.size(); ++i) data[i] = (uint8_t)(i * 7 + (i >> 9));
  const size_t at = data.size() - 4;
  // The register after the long prefix is kept, so each trial tail costs four bytes of hashing
  // instead of the whole image.
  const uint32_t state = crc32_update(0xFFFFFFFFu, data.data(), at);
  const auto tail_crc = [state](uint32_t x) {
    const uint8_t b[4] = {(uint8_t)x, (uint8_t)(x >> 8), (uint8_t)(x >> 16), (uint8_t)(x >> 24)};
    return ~crc32_update(state, b, 4);
  };
  const uint32_t base = tail_crc(0);
  uint32_t col[32], pick[32];
  for (int i = 0; i < 32; ++i) {
    // Flipping tail bit i changes the CRC by the same col[i] whatever the other bits are; pick[i]
    // records which tail bits a column stands for.
    col[i] = tail_crc(1u << i) ^ base;
    pick[i] = 1u << i;
  }
  uint32_t want = crc ^ base, x = 0;
  // Gauss-Jordan elimination over single bits, from bit 31 down. With columns A=11 and B=01 and
  // want=10, A clears the high bit and leaves 01, then B clears that, so x is A^B.
  for (int bit = 31, row = 0; bit >= 0; --bit) {
    int k = row;
    while (k < 32 && !(col[k] >> bit & 1)) ++k;
    if (k == 32) continue;
    std::swap(col[k], col[row]);
    std::swap(pick[k], pick[row]);
    // Clearing this bit from the other columns keeps later pivots from setting it again in want.
    for (int j = 0; j < 32; ++j)
      if (j != row && (col[j] >> bit & 1)) {
        col[j] ^= col[row];
        pick[j] ^= pick[row];
      }
    if (want >> bit & 1) {
      want ^= col[row];
      x ^= pick[row];
    }
    ++row;
  }
  // The byte order must match tail_crc, lowest byte first, or the solved x gives another checksum.
  for (int i = 0; i < 4; ++i) data[at + i] = (uint8_t)(x >> (8 * i));
  return data;
}

void make_pack(const fs::path &root, PackKind kind, const std::string &version) {
  write_script(root / "bin/cmake", "exit 0\n");
  // The failing line goes after the --version check, so such a clang answers a version probe but
  // fails when asked to link.
  const char *link = kind == PackKind::cannot_link ? "exit 1\n" : "";
  write_script(root / "bin/clang",
               std::string("[ \"$1\" = --version ] && exit 0\n") + link +
                   "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && : > \"$2\"; shift; done\nexit 0\n");
  if (kind == PackKind::good || kind == PackKind::cannot_link) write_script(root / "bin/ld.lld", "exit 0\n");
  if (kind == PackKind::lld_only) write_script(root / "bin/lld", "exit 0\n");
  if (!version.empty())
    psx_test::write_file(root / "dunmoro-toolchain.json", "{\"version\": \"" + version + "\"}\n");
}

void zip_folder(const fs::path &folder, const fs::path &zip, const std::string &prefix) {
  int err = 0;
  zip_t *z = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto &e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    const std::string name = prefix + fs::relative(e.path(), folder).string();
    // A length of -1 takes the file to its end. libzip reads it during zip_close, so the folder
    // must stay until then.
    zip_source_t *src = zip_source_file(z, e.path().c_str(), 0, -1);
    const zip_int64_t i = zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
    ASSERT_GE(i, 0);
    const auto mode = (zip_uint32_t)fs::status(e.path()).permissions() & 0777;
    // Unix modes sit in the upper 16 bits: a script with mode 0750 becomes 0100750, stored as
    // 0x81E80000. This keeps the execute bits in the archive.
    zip_file_set_external_attributes(z, (zip_uint64_t)i, 0, ZIP_OPSYS_UNIX, (0100000u | mode) << 16);
  }
  ASSERT_EQ(zip_close(z), 0);
}

void CodegenHostTest::env(const char *name, std::optional<std::string> value) {
  env_.push_back(std::make_unique<psx_test::ScopedEnv>(name, std::move(value)));
}

void CodegenHostTest::SetUp() {
  g_cg = CgHostState{};
  cg_env_reset();
  g_cg_retail_bios_crc = kRetailCrc;
  g_cg_release = CgReleaseSettings{};
  old_cwd_ = fs::current_path();
  root = tmp / "project";
  cwd = tmp / "cwd";
  bin_dir = tmp / "tools";
  fs::create_directories(root);
  fs::create_directories(cwd);
  fs::current_path(cwd);
  config = kCodegenConfig;
  config.project_root_env = "CGTEST_PROJECT_ROOT";
  config.build_dir_env = "CGTEST_BUILD_DIR";
  config.force_setup_env = "CGTEST_FORCE_SETUP";
  for (const char *v : {"CGTEST_PROJECT_ROOT", "CGTEST_BUILD_DIR", "CGTEST_FORCE_SETUP", "DUNMORO_TOOLCHAIN_DIR",
                        "VANTRELIX_TOOLCHAIN_DIR", "TOOLCHAIN_DIR", "QZD_TOOLCHAIN_DIR", "DUNMORO_DATA_HOME",
                        "DUNMORO_TOOLCHAIN_MIN_VERSION", "DUNMORO_TOOLCHAIN_SKIP_UPDATE", "PYTHON", "CMAKE",
                        "XDG_DATA_HOME"})
    env(v, std::nullopt);
  env("HOME", (tmp / "home").string());
  env("DUNMORO_TOOLCHAIN_CACHE", (tmp / "dunmoro-cache").string());
  // The fake interpreter runs the fake tool with the shell; nothing else
  // (no system cmake or clang) is on the search path.
  write_script(bin_dir / "python3", "exec /bin/sh \"$@\"\n");
  // PATH holds just bin_dir, so the external commands the scripts call have to be linked here;
  // printf, cd and kill are shell built-ins.
  for (const char *tool : {"cat", "dirname", "mv", "sleep"}) fs::create_symlink(fs::path("/usr/bin") / tool, bin_dir / tool);
  env("DUNMORO_PYTHON", (bin_dir / "python3").string());
  env("PATH", bin_dir.string());
}

void CodegenHostTest::TearDown() {
  // Leave the temporary folder before the tmp member is destroyed and removes it.
  fs::current_path(old_cwd_);
  g_cg = CgHostState{};
  cg_env_reset();
  env_.clear();
}

void CodegenHostTest::make_project() {
  env("CGTEST_PROJECT_ROOT", root.string());
  psx_test::write_file(root / "game.toml", "[game]\n");
  // The tool overwrites args.txt on each run, prints out.txt if there is one, and exits with the
  // number in code.txt, or 0 without that file.
  write_script(root / "vantrelix/vantrelix_cli.py",
               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n"
               "[ -f \"$(dirname \"$0\")/out.txt\" ] && cat \"$(dirname \"$0\")/out.txt\"\n"
               "exit $(cat \"$(dirname \"$0\")/code.txt\" 2>/dev/null || echo 0)\n");
}

bool CodegenHostTest::apply() {
  offer = CodegenHostOffer{};
  return vantrelix_codegen_host_apply(&offer, &config);
}

void CodegenHostTest::tool_will(int exit_code, const std::vector<std::string> &lines) {
  std::string out;
  for (const std::string &l : lines) out += l + "\n";
  psx_test::write_file(root / "vantrelix/out.txt", out);
  psx_test::write_file(root / "vantrelix/code.txt", std::to_string(exit_code));
}

std::vector<std::string> CodegenHostTest::tool_args() const {
  std::vector<std::string> args;
  std::string text = psx_test::read_file(root / "vantrelix/args.txt");
  // An argument counts once its newline is found, so an empty file gives an empty list.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    args.push_back(text.substr(start, end - start));
  return args;
}

} // namespace cg_test
