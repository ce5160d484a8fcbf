// A PlayStation host record with scripted checks, and a model built from it
// inside a fresh working folder. Side files also land beside the test
// program; the fixture serialises those tests across processes and removes
// what they wrote.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "launcher/model/model.h"
#include "tests/support/test_env.h"

namespace launcher_test {

// What the fake callbacks answer and what they saw.
struct Script {
  int disc_result = 1; // return value of disc_verify
  int disc_verdict = 1;
  std::string disc_message; // the check's cause for a failed disc
  int bios_result = 1; // return value of bios_verify
  int bios_ok = 1;
  int bios_needs_rebuild = 0;
  std::string bios_message;
  int toolchain_ready = 1;
  std::vector<std::string> bios_calls;
  std::vector<std::string> persist_calls;
};
extern Script g_script;

int fake_disc_verify(const char *path, VorlinLauncherCDiscVerify *out);
int fake_bios_verify(const char *path, VorlinLauncherCBiosVerify *out);
int fake_memcard_inspect(const char *path, VorlinLauncherCMemcard *out);

// The host record `main` fills for this program, with the fakes installed.
VorlinLauncherCHost psx_host();
VorlinLauncherCSettings psx_settings();

class LauncherModelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A model built from `host` and `settings` with `disc` as the found image.
  LauncherModel &build(const VorlinLauncherCHost &host, const VorlinLauncherCSettings &settings,
                       const std::string &disc);
  // A file of `size` bytes in the temporary folder.
  std::string make_file(const std::string &name, size_t size);
  // The first line of a side file in `dir`, or "<none>" when it is missing.
  static std::string sidecar(const std::filesystem::path &dir, const char *name);
  std::filesystem::path exe_dir() const;

  psx_test::TempDir tmp_;
  std::unique_ptr<LauncherModel> model_;

 private:
  std::filesystem::path old_cwd_;
  int lock_fd_ = -1;
};

} // namespace launcher_test
