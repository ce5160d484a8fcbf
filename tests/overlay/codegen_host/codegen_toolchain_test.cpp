// Toolchain packs: versions, the health probe, installing from a zip,
// the pinned download, pruning only what the host made, the update check.
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "mods/files/files.h"
#include "tests/overlay/codegen_fixture.h"

namespace cg_test {
namespace {

using psx_test::read_file;

// Builds small toolchain packs on disk, hands them to the codegen host and checks which one it
// accepts, what it writes and what it leaves alone. A test makes a pack with make_pack or
// pack_zip, steers the host through environment variables and g_cg_release, then compares the
// return value, the message and the files. The host keeps state between calls, in g_cg and in the
// cache folder with its "latest" link, so the order of installs and checks inside a test matters.
class ToolchainTest : public CodegenHostTest {
 protected:
  // The base SetUp comes first because tmp, the project helpers and the environment belong to it.
  // A failed ASSERT_TRUE here keeps the test body from running.
  void SetUp() override {
    CodegenHostTest::SetUp();
    make_project();
    ASSERT_TRUE(apply());
    // This names the folder without creating it. The prune test depends on that: the host has to
    // make the cache itself before it may delete anything there.
    cache = tmp / "dunmoro-cache";
  }
  // A zip of a fresh pack, `prefix` folders down.
  fs::path pack_zip(const std::string &version, const std::string &prefix, PackKind kind = PackKind::good) {
    // The counter goes up once and names both the folder and the zip, so the first call gives src1
    // and pack1.zip, the next src2 and pack2.zip. Two packs of the same version therefore never
    // share files.
    const fs::path src = tmp / ("src" + std::to_string(++made_));
    make_pack(src, kind, version);
    const fs::path zip = tmp / ("pack" + std::to_string(made_) + ".zip");
    // The prefix brings its own trailing slash, as in "a/b/".
    zip_folder(src, zip, prefix);
    return zip;
  }
  bool install(const fs::path &zip, std::string &message) {
    return cg_install_toolchain_from_zip(zip.string(), nullptr, nullptr, message);
  }
  // create_symlink throws when the name is already taken, so a test that wrote a fake tool must
  // remove it first, as UpdateCheck does with curl.
  void use_real(const char *tool) { fs::create_symlink(fs::path("/usr/bin") / tool, bin_dir / tool); }
  fs::path cache;

 private:
  int made_ = 0;
};

TEST_F(ToolchainTest, VersionsCompareByNumericComponents) {
  // A missing component ranks below a written 0: version 1.2 does not meet 1.2.0, while 1.2.0
  // meets 1.2. Components compare as numbers, so 1.9 fails a minimum of 1.10 because 9 is less
  // than 10, although as text it would sort after it. A leading v or V is ignored.
  struct Case {
    const char *min, *version;
    bool met;
  } cases[] = {{"1.2.0", "1.2", false}, {"1.2", "1.2.0", true}, {"1.9.9", "v2", true},
               {"1.10", "1.9", false},  {"V1.4", "1.4", true},  {"2", "", false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.min) + " vs " + c.version);
    const fs::path pack = tmp / "v";
    // The cases share one folder, so the previous pack has to go before the next is made.
    fs::remove_all(pack);
    make_pack(pack, PackKind::good, c.version);
    env("DUNMORO_TOOLCHAIN_MIN_VERSION", std::string(c.min));
    EXPECT_EQ(cg_pack_meets_min_version(pack.string()), c.met);
  }
  env("DUNMORO_TOOLCHAIN_MIN_VERSION", std::string());
  // This folder does not exist and still passes. With the minimum cleared, a true result says
  // nothing about whether there is a pack.
  EXPECT_TRUE(cg_pack_meets_min_version((tmp / "no such pack").string()));
  // The result is a sign, as with strcmp. Here 4 against 3 in the second component decides, and
  // the 0 against 9 after it no longer counts.
  EXPECT_GT(cg_compare_versions("v1.4.0", "1.3.9"), 0);
  EXPECT_EQ(cg_compare_versions("v1.4.0", "1.4.0"), 0);
}

TEST_F(ToolchainTest, HealthProbeOfFakePacks) {
  // An lld_only pack is good enough, while a pack without a linker and one that cannot link both
  // fail. The probe takes the pack's bin folder, unlike the version check above, which takes the
  // pack itself.
  struct Case {
    PackKind kind;
    bool healthy;
  } cases[] = {{PackKind::good, true}, {PackKind::lld_only, true}, {PackKind::no_linker, false},
               {PackKind::cannot_link, false}};
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(n);
    // The trace shows n before it is raised, so a failure under trace 2 belongs to folder h2.
    const fs::path pack = tmp / ("h" + std::to_string(n++));
    make_pack(pack, c.kind);
    EXPECT_EQ(cg_bin_is_healthy((pack / "bin").string()), c.healthy);
  }
}

TEST_F(ToolchainTest, ZipLayouts) {
  // The last field has two meanings: the folder name under the cache when ok is true, the exact
  // message when it is false. Spaces and slashes in a version become underscores, so "2.0 beta/1"
  // stays a single folder. "latest" would collide with the link and ".." would leave the cache, so
  // both install as "offline". One wrapping folder in the zip is looked through, two are not.
  struct Case {
    std::string version, prefix;
    PackKind kind;
    bool ok;
    std::string folder_or_message;
  } cases[] = {
      {"1.0.0", "", PackKind::good, true, "1.0.0"},
      {"2.0 beta/1", "cmake-clang-v1/", PackKind::good, true, "2.0_beta_1"},
      {"latest", "", PackKind::good, true, "offline"},
      {"", "", PackKind::good, true, "offline"},
      {"..", "", PackKind::good, true, "offline"},
      {"1.0.0", "a/b/", PackKind::good, false, "Extracted toolchain but cmake was not found."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version + " at '" + c.prefix + "'");
    std::string message;
    // The cases share one cache and run in order, so each good install must also take over the
    // link and the marker file from the one before. "latest" and ".." end in the same folder,
    // which covers installing over an existing pack.
    EXPECT_EQ(install(pack_zip(c.version, c.prefix, c.kind), message), c.ok) << message;
    if (!c.ok) {
      EXPECT_EQ(message, c.folder_or_message);
      continue;
    }
    const fs::path dest = cache / c.folder_or_message;
    EXPECT_EQ(access((dest / "bin/cmake").c_str(), X_OK), 0);
    // read_symlink returns the stored target without resolving it, so the link has to hold the
    // full path of the pack.
    EXPECT_EQ(fs::read_symlink(cache / "latest"), dest);
    EXPECT_EQ(read_file(root / "toolchain/.vantrelix-bin"), (dest / "bin").string() + "\n");
    EXPECT_EQ(g_cg.toolchain_bin, (dest / "bin").string());
    EXPECT_FALSE(fs::exists(cache / ".staging-host"));
  }
  // No bin/cmake at all.
  const fs::path bare = tmp / "bare";
  write_script(bare / "bin/clang", "exit 0\n");
  zip_folder(bare, tmp / "bare.zip", "");
  std::string message;
  // A zip that has no bin/cmake gets a different message from one whose bin/cmake lies too deep,
  // the "a/b/" case above.
  EXPECT_FALSE(install(tmp / "bare.zip", message));
  EXPECT_EQ(message, "Toolchain zip missing bin/cmake.");
  // A folder exists but is no zip file, and it is reported like a missing path.
  EXPECT_FALSE(install(tmp.path(), message));
  EXPECT_EQ(message, "Toolchain zip not found: " + tmp.path().string());
}

TEST_F(ToolchainTest, EntryNamesLeavingTheStagingFolderAreRefused) {
  // The zip starts as a good pack, so the one added entry is the sole reason for the refusal.
  const fs::path zip = pack_zip("1.0.0", "");
  int err = 0;
  zip_t *z = zip_open(zip.c_str(), 0, &err);
  ASSERT_NE(z, nullptr);
  // libzip does not copy a buffer source and reads it when the archive is closed, so the bytes
  // must live until zip_close. The size leaves out the terminating zero.
  static const char evil[] = "escaped";
  zip_file_add(z, "../../escaped.txt", zip_source_buffer(z, evil, sizeof evil - 1, 0), 0);
  // The new entry reaches the file on disk here, so the install has to come after.
  ASSERT_EQ(zip_close(z), 0);
  std::string message;
  EXPECT_FALSE(install(zip, message));
  EXPECT_NE(message.find("unsafe entry name"), std::string::npos) << message;
  // Staging happens in cache/.staging-host, so two steps up from there is tmp, where this file
  // would have landed.
  EXPECT_FALSE(fs::exists(tmp / "escaped.txt"));
  // The whole install is refused, not just the one entry.
  EXPECT_FALSE(fs::exists(cache / "1.0.0"));
}

TEST_F(ToolchainTest, PruneRemovesOnlyWhatTheHostInstalled) {
  std::string message;
  ASSERT_TRUE(install(pack_zip("1.0.0", ""), message)) << message;
  // This is a complete pack inside the host's own cache, added after the host created it. Looking
  // like a pack must not be enough to get it pruned.
  make_pack(cache / "mine");
  put(cache / "notes/readme.txt", "keep");
  ASSERT_TRUE(install(pack_zip("1.0.0", ""), message)) << message; // same version again
  ASSERT_TRUE(install(pack_zip("1.1.0", ""), message)) << message;
  EXPECT_FALSE(fs::exists(cache / "1.0.0"));
  EXPECT_TRUE(fs::exists(cache / "1.1.0/bin/cmake"));
  EXPECT_TRUE(fs::exists(cache / "mine/bin/cmake"));
  EXPECT_EQ(read_file(cache / "notes/readme.txt"), "keep");

  // A cache base the host did not create (here the home folder, the only
  // base) loses nothing.
  const fs::path home = tmp / "home";
  // nullopt unsets the variable, whereas a default std::string sets it to an empty value.
  env("HOME", std::nullopt);
  put(home / "documents/letter.txt", "dear");
  make_pack(home / "0.9");
  // The folder already holds files when the host first sees it, which is what makes it not the
  // host's.
  env("DUNMORO_TOOLCHAIN_CACHE", home.string());
  ASSERT_TRUE(install(pack_zip("2.0.0", ""), message)) << message;
  ASSERT_TRUE(install(pack_zip("2.1.0", ""), message)) << message;
  EXPECT_EQ(read_file(home / "documents/letter.txt"), "dear");
  EXPECT_TRUE(fs::exists(home / "0.9/bin/cmake"));
  // Even the host's own older pack stays here, while 1.0.0 was removed from the cache the host had
  // made.
  EXPECT_TRUE(fs::exists(home / "2.0.0/bin/cmake"));
  EXPECT_EQ(fs::read_symlink(home / "latest"), home / "2.1.0");
}

TEST_F(ToolchainTest, DownloadInstallsOnlyThePinnedPack) {
  use_real("curl");
  const fs::path site = tmp / "site";
  const fs::path zip = pack_zip("3.0.0", "");
  put(site / "o/r/releases/latest/download/cmake-clang-v1-linux-x64.zip", read_file(zip));
  const std::string bytes = read_file(zip);
  const std::string digest = VantrelixV4::fingerprint_text(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()));
  // The fields are the download base, the API base, the repository and the pinned digest of the
  // pack.
  g_cg_release = {"file://" + site.string(), "", "o/r", std::string(64, '0')};
  char msg[256] = {};
  // The first argument is the download mode: 0 never downloads, 1 downloads when no usable pack is
  // found, 2 downloads even when there is one.
  EXPECT_EQ(host_ensure_toolchain_with_progress(1, nullptr, msg, sizeof msg, nullptr, nullptr), 0);
  EXPECT_STREQ(msg, "Downloaded toolchain does not match the pinned SHA-256; it was not installed.");
  EXPECT_FALSE(fs::exists(cache / "3.0.0"));
  EXPECT_FALSE(fs::exists(cache / ".staging-host"));

  // Without a pinned digest the host does not download at all, so nothing unpinned can be
  // installed.
  g_cg_release.pack_sha256.clear();
  EXPECT_EQ(host_ensure_toolchain_with_progress(1, nullptr, msg, sizeof msg, nullptr, nullptr), 0);
  EXPECT_NE(std::string(msg).find("download is off"), std::string::npos) << msg;

  g_cg_release.pack_sha256 = digest;
  EXPECT_EQ(host_ensure_toolchain_with_progress(1, nullptr, msg, sizeof msg, nullptr, nullptr), 1) << msg;
  EXPECT_TRUE(fs::exists(cache / "3.0.0/bin/cmake"));
  // Mode 0 now succeeds because the pack installed by the call before is found in the cache.
  EXPECT_EQ(host_ensure_toolchain_with_progress(0, nullptr, msg, sizeof msg, nullptr, nullptr), 1) << msg;
  // An update downloads even with a working pack.
  g_cg_release.pack_sha256 = std::string(64, 'f');
  // The wrong digest makes the attempt visible: had the host just reused the working pack, the
  // result would be 1.
  EXPECT_EQ(host_ensure_toolchain_with_progress(2, nullptr, msg, sizeof msg, nullptr, nullptr), 0);
  EXPECT_STREQ(msg, "Downloaded toolchain does not match the pinned SHA-256; it was not installed.");
}

TEST_F(ToolchainTest, DownloadUsesAFreshFolderOfItsOwn) {
  use_real("curl");
  const fs::path site = tmp / "site";
  const fs::path zip = pack_zip("3.0.0", "");
  const std::string bytes = read_file(zip);
  put(site / "o/r/releases/latest/download/cmake-clang-v1-linux-x64.zip", bytes);
  g_cg_release = {"file://" + site.string(), "", "o/r",
                  VantrelixV4::fingerprint_text(std::span<const uint8_t>(
                      reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()))};
  // Someone else's folder under the name this process would have used.
  const fs::path temp = tmp / "temp";
  // The process id is the same in the test and the host code it calls, so the name can be worked
  // out in advance.
  const fs::path theirs = temp / ("vantrelix-tc-" + std::to_string((long)getpid()));
  put(theirs / "cmake-clang-v1-linux-x64.zip", "theirs");
  // Without write permission a download into this folder fails. If the test runs as root the mode
  // does not hold, and the content check further down still notices an overwrite.
  ASSERT_EQ(chmod(theirs.c_str(), 0555), 0);
  env("TMPDIR", temp.string());
  char msg[256] = {};
  EXPECT_EQ(host_ensure_toolchain_with_progress(1, nullptr, msg, sizeof msg, nullptr, nullptr), 1) << msg;
  EXPECT_TRUE(fs::exists(cache / "3.0.0/bin/cmake"));
  EXPECT_EQ(read_file(theirs / "cmake-clang-v1-linux-x64.zip"), "theirs");
  // Entries of a folder without write permission cannot be deleted, so the mode is put back before
  // the temporary tree is cleaned up.
  chmod(theirs.c_str(), 0755);
  // Nothing of the download is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator()), 1);
}

TEST_F(ToolchainTest, TemporaryFilesNeverGoThroughAPlantedLink) {
  // Three names that can be worked out from the process id are planted as links to victim.txt.
  // Opening one of them for writing in the usual way would follow the link and change that file.
  // The health probe covers the first two names, the update check the third.
  const fs::path temp = tmp / "temp";
  const std::string pid = std::to_string((long)getpid());
  put(tmp / "victim.txt", "keep");
  fs::create_directories(temp);
  for (const std::string &name : {"vantrelix-tc-probe-" + pid + ".c", "vantrelix-tc-probe-" + pid,
                                  "vantrelix-tc-latest-" + pid + ".json"})
    fs::create_symlink(tmp / "victim.txt", temp / name);
  env("TMPDIR", temp.string());
  make_pack(tmp / "pack", PackKind::good, "1.3.9");
  EXPECT_TRUE(cg_bin_is_healthy((tmp / "pack/bin").string()));
  env("DUNMORO_TOOLCHAIN_DIR", (tmp / "pack").string());
  put(tmp / "api/repos/o/r/releases/latest", R"({"tag_name":"v1.4.0"})");
  g_cg_release = {"", "file://" + (tmp / "api").string(), "o/r", ""};
  use_real("curl");
  char installed[64], latest[64];
  EXPECT_EQ(host_toolchain_update_available(installed, sizeof installed, latest, sizeof latest), 1);
  EXPECT_EQ(read_file(tmp / "victim.txt"), "keep");
  // The three planted links are still there and no temporary file was added beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator()), 3);
}

TEST_F(ToolchainTest, EnsureWithoutAnythingToUse) {
  char msg[256] = {};
  EXPECT_EQ(host_ensure_toolchain_with_progress(0, nullptr, msg, sizeof msg, nullptr, nullptr), 0);
  EXPECT_STREQ(msg, "No portable toolchain found. Enable automatic download, pick a cmake-clang-v1 zip, or set "
                    "DUNMORO_TOOLCHAIN_DIR.");
  EXPECT_EQ(host_toolchain_is_ready(), 0);
  const fs::path zip = pack_zip("1.0.0", "pack/");
  // A zip given by path is installed even in mode 0, since nothing has to be downloaded.
  EXPECT_EQ(host_ensure_toolchain_with_progress(0, zip.c_str(), msg, sizeof msg, nullptr, nullptr), 1) << msg;
  EXPECT_EQ(host_toolchain_is_ready(), 1);
  // A null note means that no cache had to be repaired; the next test shows the other case.
  EXPECT_EQ(host_toolchain_repair_note(), nullptr);
}

TEST_F(ToolchainTest, BrokenLatestIsRemovedOnlyWhenTheHostMadeIt) {
  std::string message;
  // The install reports failure because the unpacked tools cannot link, but it does not take back
  // the files or the link.
  EXPECT_FALSE(install(pack_zip("1.0.0", "", PackKind::cannot_link), message));
  // The broken pack stays installed; its "latest" goes at the next check.
  ASSERT_TRUE(fs::is_symlink(cache / "latest"));
  EXPECT_EQ(host_toolchain_is_ready(), 0);
  // symlink_status looks at the link itself. A plain exists would follow it and also report a
  // dangling link as gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(cache / "latest")));
  // This has to be an ASSERT, because the next line builds a string from the pointer.
  ASSERT_NE(host_toolchain_repair_note(), nullptr);
  EXPECT_NE(std::string(host_toolchain_repair_note()).find("Removed a broken portable toolchain cache"),
            std::string::npos);
  // The marker named the bin folder of the broken pack, so it has to go together with the link.
  EXPECT_FALSE(fs::exists(root / "toolchain/.vantrelix-bin"));

  // A broken "latest" folder of someone else's cache stays.
  const fs::path other = tmp / "other";
  make_pack(other / "latest", PackKind::cannot_link);
  env("DUNMORO_TOOLCHAIN_CACHE", other.string());
  EXPECT_EQ(host_toolchain_is_ready(), 0);
  EXPECT_TRUE(fs::exists(other / "latest/bin/cmake"));

  // A "latest" link or an empty "latest" folder in a folder the host did not
  // make (here the home folder) is the player's and stays.
  const fs::path home = tmp / "home";
  put(home / "photos/cat.jpg", "cat");
  fs::create_symlink(home / "photos", home / "latest");
  env("DUNMORO_TOOLCHAIN_CACHE", home.string());
  EXPECT_EQ(host_toolchain_is_ready(), 0);
  EXPECT_TRUE(fs::is_symlink(home / "latest"));
  EXPECT_EQ(read_file(home / "latest/cat.jpg"), "cat");
  fs::remove(home / "latest");
  // An empty folder would give way to a plain remove, so it is tried separately from the link.
  fs::create_directory(home / "latest");
  EXPECT_EQ(host_toolchain_is_ready(), 0);
  EXPECT_TRUE(fs::is_directory(home / "latest"));
}

TEST_F(ToolchainTest, SystemToolchainPassesWithoutADownload) {
  // This relies on a working toolchain in /usr/bin of the machine that runs the test.
  env("PATH", bin_dir.string() + ":/usr/bin");
  ASSERT_EQ(host_toolchain_is_ready(), 1);
  EXPECT_TRUE(g_cg.system_toolchain);
  EXPECT_EQ(g_cg.toolchain_bin, "/usr/bin");
  EXPECT_FALSE(fs::exists(root / "toolchain"));
}

TEST_F(ToolchainTest, UpdateCheck) {
  const fs::path pack = tmp / "installed";
  make_pack(pack, PackKind::good, "1.3.9");
  env("DUNMORO_TOOLCHAIN_DIR", pack.string());
  const fs::path api = tmp / "api";
  put(api / "repos/o/r/releases/latest", R"({"url":"x","tag_name":"v1.4.0","name":"n"})");
  g_cg_release = {"", "file://" + api.string(), "o/r", ""};
  // A curl that only notes it ran.
  write_script(bin_dir / "curl", "echo ran >> \"" + (tmp / "curl.log").string() + "\"\nexit 7\n");
  char installed[64], latest[64];
  env("DUNMORO_TOOLCHAIN_SKIP_UPDATE", std::string("1"));
  EXPECT_EQ(host_toolchain_update_available(installed, sizeof installed, latest, sizeof latest), 0);
  EXPECT_FALSE(fs::exists(tmp / "curl.log"));
  // The value counts, not just the presence of the variable: "0" leaves the check on.
  env("DUNMORO_TOOLCHAIN_SKIP_UPDATE", std::string("0"));
  EXPECT_EQ(host_toolchain_update_available(installed, sizeof installed, latest, sizeof latest), 0);
  EXPECT_TRUE(fs::exists(tmp / "curl.log"));

  fs::remove(bin_dir / "curl");
  use_real("curl");
  EXPECT_EQ(host_toolchain_update_available(installed, sizeof installed, latest, sizeof latest), 1);
  EXPECT_STREQ(installed, "1.3.9");
  EXPECT_STREQ(latest, "v1.4.0");
  // The installed version now equals the latest one, since 1.4.0 and v1.4.0 compare equal. The
  // result drops to 0, yet the latest tag is still filled in.
  put(pack / "dunmoro-toolchain.json", R"({"version":"1.4.0"})");
  EXPECT_EQ(host_toolchain_update_available(installed, sizeof installed, latest, sizeof latest), 0);
  EXPECT_STREQ(latest, "v1.4.0");
}

} // namespace
} // namespace cg_test
