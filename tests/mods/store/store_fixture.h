// A mods root in a scratch folder with packages written straight to disk.
#pragma once

#include <gtest/gtest.h>

#include "mods/store/store.h"
#include "tests/mods/mods_fixture.h"
#include "tests/support/test_env.h"

// install only writes to disk; store.packages changes when scan runs. The root itself does not
// exist until something is written there.
class StoreTest : public ::testing::Test {
 protected:
  std::filesystem::path root() const { return dir / "mods"; }

  // packages/<folder_id>/<folder_version>/manifest.toml
  void install(const std::string &folder_id, const std::string &folder_version,
               const mods_test::ManifestText &manifest) {
    mods_test::write_manifest(root() / "packages" / folder_id / folder_version, manifest.text());
  }
  // Folder names and manifest agree here, as scan demands. Pass a ManifestText to make them
  // differ.
  void install(const std::string &id, const std::string &version, const std::string &tables = "") {
    mods_test::ManifestText m;
    m.id = id;
    m.version = version;
    m.tables = tables;
    install(id, version, m);
  }
  std::string scan() {
    std::string error;
    return store.scan(&error) ? "" : error;
  }

  // Must stay declared above store, whose initializer uses it.
  psx_test::TempDir dir;
  VantrelixV4::ModPackageManager store{dir / "mods"};
};
