// The launcher's file requests: the desktop's dialog when there is one, else
// a browser drawn with Dear ImGui.
#pragma once

#include <string>
#include <vector>

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

enum BuiltinPickerKind { PICK_GAME = 0, PICK_BIOS = 1, PICK_TOOLCHAIN = 2 };

struct BuiltinPicker {
  bool open = false;
  bool embedded = false;
  bool focus_pending = false;
  int kind = PICK_GAME;
  char title[96] = "Select game file";
  char folder[1024] = "";
  char selected[1024] = "";
  char message[256] = "";
  std::vector<std::string> patterns;
  std::string filter_name;
};
extern BuiltinPicker g_rom_picker;

struct PickerEntry {
  std::string path;
  bool folder;
};

void request_file_picker(LauncherModel *m, int kind, const char *title, const char *const *patterns,
                         int count, const char *filter_name, bool embedded);
void draw_builtin_rom_picker_contents(LauncherModel *m, const LauncherTheme *theme, bool in_popup);
bool builtin_picker_matches(const char *path);
// The folder's entries the browser lists, in its order; `ok` false when the
// folder cannot be opened.
std::vector<PickerEntry> builtin_picker_list(const char *folder, bool *ok);
// Hands a chosen path to the model by the request's kind.
void builtin_picker_deliver(LauncherModel *m, int kind, const char *path);
