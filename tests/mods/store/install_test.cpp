/*
 * Turns ZIP archives into installed packages and checks the error text, the folder tree on disk
 * and the package map in memory. An archive is checked first, then expanded in a folder under
 * .staging that is named after the CRC-32 of its bytes, and finally published under packages by id
 * and version. A failure in the first step writes nothing, and a later one leaves the store as it
 * was. The remaining tests cover staging folders left behind by an unfinished install and the size
 * limit on manifests.
 */
#include <sys/stat.h>
#include <zlib.h>

#include "mods/files/files.h"
#include "platform/folder_lock/folder_lock.h"
#include "tests/mods/store/store_fixture.h"

using namespace VantrelixV4;
using mods_test::raw_zip;
using mods_test::tree;
using mods_test::ZipItem;
namespace fs = std::filesystem;

class InstallTest : public StoreTest {
 protected:
  // manifest.toml of a feature-style package with one disc overlay whose
  // payload is data/p.bin.
  std::string manifest(const std::string &id = "demo", const std::string &version = "1.0.0") {
    // Archives must carry exactly these bytes as data/p.bin, since the manifest names their hash.
    const std::string bytes = "payload";
    const std::string sha =
        fingerprint_text({reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()});
    mods_test::ManifestText m;
    m.id = id;
    m.version = version;
    // The usual target is left out because the tables below bring their own, with a disc hash.
    m.target = false;
    m.tables = "[[target]]\ngame_id = \"gorb\"\ndisc_sha256 = \"" + std::string(64, 'b') + "\"\n" +
               mods_test::kFeature +
               "[[overlay]]\nfeature = \"f\"\ntarget = \"disc_raw\"\noffset = 0\nfile = "
               "\"data/p.bin\"\nsha256 = \"" + sha + "\"\n";
    return m.text();
  }
  fs::path archive(const std::vector<ZipItem> &items) {
    // The counter is shared with raw(), so several archives in one test get different file names.
    const fs::path path = dir / ("a" + std::to_string(++count_) + ".zip");
    mods_test::write_zip(path, items);
    return path;
  }
  // Writes the bytes as given, which allows damaged archives and files that are no ZIP at all.
  fs::path raw(const std::string &bytes) {
    const fs::path path = dir / ("r" + std::to_string(++count_) + ".zip");
    psx_test::write_file(path, bytes);
    return path;
  }
  // Returns an empty text on success, so comparing with "" prints the reason when an install
  // fails.
  std::string install_from(const fs::path &zip, std::string *id = nullptr, std::string *version = nullptr) {
    std::string error;
    return store.install_archive(zip, id, version, &error) ? "" : error;
  }
  int count_ = 0;
};

TEST_F(InstallTest, PublishesTheExpandedArchive) {
  const std::string big(100000, 'q');
  // Covers an explicit folder entry, a folder known only from a file's path, a backslash as
  // separator, a space in a name and an empty file.
  const fs::path zip = archive({{"manifest.toml", manifest()},
                                {"data/", ""},
                                {"data/p.bin", "payload", false},
                                {"docs\\read me.txt", big},
                                {"empty.txt", ""}});
  // Filled in beforehand, to show that the install overwrites both.
  std::string id = "x", version = "y";
  ASSERT_EQ(install_from(zip, &id, &version), "");
  EXPECT_EQ(id, "demo");
  EXPECT_EQ(version, "1.0.0");
  const fs::path home = root() / "packages/demo/1.0.0";
  // .staging remains but is empty: the expanded folder has left it for packages.
  EXPECT_EQ(tree(root()), ".staging/\npackages/\npackages/demo/\npackages/demo/1.0.0/\n"
                          "packages/demo/1.0.0/data/\npackages/demo/1.0.0/data/p.bin\n"
                          "packages/demo/1.0.0/docs/\npackages/demo/1.0.0/docs/read me.txt\n"
                          "packages/demo/1.0.0/empty.txt\npackages/demo/1.0.0/manifest.toml\n");
  EXPECT_EQ(psx_test::read_file(home / "docs/read me.txt"), big);
  const ModPackage &p = store.packages.at("demo").at("1.0.0");
  EXPECT_EQ(p.directory, home);
  // The overlay's payload is found where the package now lives.
  ASSERT_EQ(p.overlays.size(), 1u);
  EXPECT_EQ(p.overlays[0].path, home / "data/p.bin");
  // Installing does not record any choice for the package.
  EXPECT_TRUE(store.selections.empty());
  // Copied before the scan, because p refers into the map that the scan works on.
  const fs::path installed = p.overlays[0].path;
  ASSERT_EQ(scan(), "");
  EXPECT_EQ(store.packages.at("demo").at("1.0.0").overlays[0].path, installed);
}

TEST_F(InstallTest, ALinkEntryBecomesAPlainFile) {
  // In a ZIP a symbolic link is an entry whose mode says link and whose data is the target path.
  // The mode is not honoured: the path becomes the content of an ordinary file.
  const fs::path zip = archive({{"manifest.toml", manifest()},
                                {"data/p.bin", "payload"},
                                {"link", "/etc/passwd", false, S_IFLNK | 0777}});
  ASSERT_EQ(install_from(zip), "");
  const fs::path link = root() / "packages/demo/1.0.0/link";
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(psx_test::read_file(link), "/etc/passwd");
}

TEST_F(InstallTest, NothingIsWrittenForAnArchiveThatFailsValidation) {
  // In the size case the two halves alone do not pass the limit; the manifest's own bytes tip the
  // sum over it. The sizes are only declared, so the archive stays small. In the encrypted case,
  // bit 0 of the flags is ZIP's mark for encryption. Two manifests are refused since it would be
  // unclear which package is meant.
  const struct {
    const char *what;
    std::string bytes, error;
  } cases[] = {
      {"not a zip", "short", "not a ZIP archive"},
      {"manifest in a folder", raw_zip({{"pkg/manifest.toml", manifest()}}),
       "archive root does not contain manifest.toml"},
      {"manifest as a folder", raw_zip({{"manifest.toml/", ""}}),
       "archive root does not contain manifest.toml"},
      {"no entries", raw_zip({}), "archive root does not contain manifest.toml"},
      {"declared too large",
       raw_zip({{.name = "manifest.toml", .data = manifest()},
                {.name = "a", .declared_size = kModFileLimit / 2},
                {.name = "b", .declared_size = kModFileLimit / 2}}),
       "expanded archive exceeds the size limit"},
      {"encrypted", raw_zip({{.name = "manifest.toml", .data = manifest(), .flags = 1, .method = 99}}),
       "encrypted ZIP entries are not supported"},
      {"unsafe", raw_zip({{"manifest.toml", manifest()}, {"a/../../x", "x"}}), "unsafe ZIP path: a/../../x"},
      {"two manifests", raw_zip({{"manifest.toml", manifest("first")}, {"data/p.bin", "payload"},
                                 {"manifest.toml", manifest("second")}}),
       "ZIP archive holds two entries named manifest.toml"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(install_from(raw(c.bytes)), c.error) << c.what;
    // Even .staging is missing, so these errors are all found before the store's folders are made.
    EXPECT_EQ(tree(root()), "") << c.what;
  }
  EXPECT_EQ(install_from(dir / "none.zip"), "cannot open " + (dir / "none.zip").string());
}

TEST_F(InstallTest, FailuresAfterStagingLeaveTheStoreAsItWas) {
  // One good package is installed first, so that the checks cover existing content and .staging
  // already exists.
  ASSERT_EQ(install_from(archive({{"manifest.toml", manifest("kept")}, {"data/p.bin", "payload"}})), "");
  const std::string before = tree(root());
  const auto keys = [&] {
    std::string out;
    for (const auto &[id, versions] : store.packages)
      for (const auto &[version, p] : versions) out += id + "@" + version + " ";
    return out;
  };
  const std::string packages_before = keys();

  std::string flipped = raw_zip({{"manifest.toml", manifest()}, {"data/p.bin", "payload"}});
  // Flips the lowest bit of the first byte, p to q, in the stored data. The length still fits and
  // only the checksum can tell.
  flipped[flipped.find("payload")] ^= 1;
  // Method 8 is deflate. The stream expands to 7 bytes while the entry declares 8.
  std::string short_payload = raw_zip({{.name = "manifest.toml", .data = manifest()},
                                       {.name = "data/p.bin", .data = "payload", .method = 8, .declared_size = 8}});
  // An empty error stands for a manifest error, where only the prefix is compared. The version
  // 1.0.0-/../../../escape, joined to packages/demo, would climb out to a folder beside packages.
  // The four backslashes in the other version become two in the TOML text and one in the value.
  const struct {
    const char *what;
    fs::path zip;
    std::string error;
  } cases[] = {
      {"flipped byte", raw(flipped), "ZIP entry checksum failed: data/p.bin"},
      {"inflated one short", raw(short_payload), "cannot inflate ZIP entry: data/p.bin"},
      {"broken manifest", archive({{"manifest.toml", "format_version = 0\n"}}), ""},
      {"payload missing", archive({{"manifest.toml", manifest()}}), ""},
      {"version twice", archive({{"manifest.toml", manifest("kept")}, {"data/p.bin", "payload"}}),
       "package version is already installed"},
      {"version naming a folder",
       archive({{"manifest.toml", manifest("demo", "1.0.0-/../../../escape")}, {"data/p.bin", "payload"}}),
       "package version cannot name a folder: 1.0.0-/../../../escape"},
      {"version with a backslash",
       archive({{"manifest.toml", manifest("demo", "1.0.0-a\\\\b")}, {"data/p.bin", "payload"}}),
       "package version cannot name a folder: 1.0.0-a\\b"},
  };
  for (const auto &c : cases) {
    const std::string error = install_from(c.zip);
    if (c.error.empty())
      EXPECT_NE(error.find("manifest.toml: "), std::string::npos) << c.what << ": " << error;
    else
      EXPECT_EQ(error, c.error) << c.what;
    // An equal tree also means that the failed install removed its own staging folder.
    EXPECT_EQ(tree(root()), before) << c.what;
    EXPECT_EQ(keys(), packages_before) << c.what;
  }
  // Looks at the whole temporary folder, not just the store, for anything written outside.
  EXPECT_EQ(tree(dir.path()).find("escape"), std::string::npos);
}

TEST_F(InstallTest, ALeftoverStagingFolderBlocksTheSameArchive) {
  const fs::path zip = archive({{"manifest.toml", manifest()}, {"data/p.bin", "payload"}});
  const std::string bytes = psx_test::read_file(zip);
  // The staging name depends only on the archive's bytes, so the test can work out which folder
  // the install will want.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(bytes.data()), static_cast<uInt>(bytes.size()));
  // What an install that never finished leaves behind.
  const fs::path leftover = root() / ".staging" / ("install-" + std::to_string(crc));
  fs::create_directories(leftover / "half");
  EXPECT_EQ(install_from(zip), "install staging path already exists; remove " + leftover.string());
  // The refusal leaves the folder and its content alone; the same archive installs once the folder
  // is gone.
  EXPECT_TRUE(fs::is_directory(leftover / "half"));
  fs::remove_all(leftover);
  EXPECT_EQ(install_from(zip), "");
}

// A killed install leaves its staging folder; the next start removes it, so
// the same archive installs again. A folder an install still holds, and
// anything the store does not name, stay.
TEST_F(InstallTest, AnAbandonedStagingFolderGoesAtTheNextStart) {
  const fs::path zip = archive({{"manifest.toml", manifest()}, {"data/p.bin", "payload"}});
  const std::string bytes = psx_test::read_file(zip);
  const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(bytes.data()), static_cast<uInt>(bytes.size()));
  const fs::path staging = root() / ".staging";
  const fs::path leftover = staging / ("install-" + std::to_string(crc));
  fs::create_directories(leftover / "half");
  // A file two levels down means the folder must be removed with everything in it.
  psx_test::write_file(leftover / "half" / "big.bin", std::string(1 << 16, 'h'));
  // Four things that must stay: a folder in use, a name that does not end in a number, a plain
  // file, and a link to the abandoned folder.
  fs::create_directories(staging / "install-7");
  fs::create_directories(staging / "install-notes");
  psx_test::write_file(staging / "install-8", "a file");
  fs::create_directory_symlink(leftover, staging / "install-9");
  const int held = plat_folder_hold((staging / "install-7").c_str());
  ASSERT_GE(held, 0);
  // Only the leftover counts. The hold on install-7 is still in place during this call.
  EXPECT_EQ(remove_abandoned_installs(root()), 1);
  plat_folder_release(held);
  EXPECT_FALSE(fs::exists(leftover));
  for (const char *kept : {"install-7", "install-notes", "install-8"}) EXPECT_TRUE(fs::exists(staging / kept)) << kept;
  // The link's target has just been removed, so exists() would follow the link and report false.
  EXPECT_TRUE(fs::is_symlink(staging / "install-9"));
  EXPECT_EQ(install_from(zip), "");
  // A count of 1 also shows that the install just before left no staging folder of its own.
  EXPECT_EQ(remove_abandoned_installs(root()), 1) << "install-7 once its holder let go";
  EXPECT_EQ(remove_abandoned_installs(dir / "none"), 0);
}

// No real manifest comes near a mebibyte; a huge one is refused at install
// and skipped by the scan before it is parsed.
TEST_F(InstallTest, AManifestAboveOneMebibyteIsRefused) {
  // The padding is a TOML comment, so the manifest is valid in all but its size.
  const std::string huge = manifest() + "#" + std::string(1u << 20, 'x') + "\n";
  const std::string error = install_from(archive({{"manifest.toml", huge}, {"data/p.bin", "payload"}}));
  EXPECT_NE(error.find("manifest.toml: manifest.toml is larger than 1 MiB"), std::string::npos) << error;
  // The refusal comes after staging was set up, so .staging exists, but it is empty and packages
  // was never made.
  EXPECT_EQ(tree(root()), ".staging/\n");
  fs::create_directories(root() / "packages/demo/1.0.0/data");
  psx_test::write_file(root() / "packages/demo/1.0.0/manifest.toml", huge);
  psx_test::write_file(root() / "packages/demo/1.0.0/data/p.bin", "payload");
  // One oversized manifest does not fail the scan; the package is simply absent from the map.
  ASSERT_EQ(scan(), "");
  EXPECT_TRUE(store.packages.empty());
}
