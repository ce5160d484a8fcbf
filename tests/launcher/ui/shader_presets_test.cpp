/*
 * Checks how shader files on disk become a menu. A scan of a directory tree yields path and label
 * pairs, the label is made from the path relative to the root, and the preview text is found by
 * looking the saved path up in the scanned list. The scan test builds a real tree in the temporary
 * directory and removes it at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "launcher/ui/shader_presets.h"

namespace fs = std::filesystem;

TEST(ShaderPresets, LabelsReadAsWords) {
  const struct {
    const char *relative;
    const char *label;
  } cases[] = {
      {"soft-glow.GLSLP", "Soft Glow"},
      {"tv/plain_mode.glslp", "Tv Plain Mode"},
      {"crt\\easy_mode.glsl", "Crt Easy Mode"},
      {"keepCase.glsl", "KeepCase"},
      {"v1.2/name", "V1.2 Name"},
  };
  for (const auto &c : cases) EXPECT_EQ(shader_preset_label(c.relative), c.label) << c.relative;
}

TEST(ShaderPresets, ScanListsVisiblePresetsSortedByLabel) {
  const fs::path root = fs::temp_directory_path() / ("shader_presets_" + std::to_string(getpid()));
  // Two of these seven files should survive. A leading underscore or dot hides a file or a whole
  // folder, and ".glslpx" is not a preset extension although it starts like one.
  for (const char *file : {"soft-glow.GLSLP", "tv/plain_mode.glslp", "_wip/test.glsl",
                           ".cache/x.glslp", "tv/_draft.glsl", "notes.txt", "a/b.glslpx"}) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "x";
  }
  // A directory with a preset's extension must not be listed as a preset.
  fs::create_directories(root / "dir.glsl");

  const auto presets = shader_presets_scan(root.string());
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0].label, "Soft Glow");
  EXPECT_EQ(presets[0].path, (root / "soft-glow.GLSLP").string());
  EXPECT_EQ(presets[1].label, "Tv Plain Mode");
  EXPECT_EQ(presets[1].path, root.string() + "/tv/plain_mode.glslp");

  EXPECT_STREQ(shader_preset_preview(presets, presets[1].path.c_str()), "Tv Plain Mode");
  // A path outside the list is shown as "Custom"; an empty or null one means that no shader is
  // set.
  EXPECT_STREQ(shader_preset_preview(presets, "/elsewhere/crt.glsl"), "Custom");
  EXPECT_STREQ(shader_preset_preview(presets, ""), "None");
  EXPECT_STREQ(shader_preset_preview(presets, nullptr), "None");

  // With the tree gone, scanning a missing root must give an empty list.
  fs::remove_all(root);
  EXPECT_TRUE(shader_presets_scan(root.string()).empty());
}
