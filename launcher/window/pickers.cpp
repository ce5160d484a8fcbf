// The desktop's file dialogs through zenity, started with an argument list
// (no shell) and answered through a pipe.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/window/window.h"
#include "platform/spawn/spawn.h"

namespace {

constexpr const char *kRefusedText =
    "That file type is not allowed for this picker.\nPlease choose a file matching the filter "
    "(for PlayStation discs, select the .cue sheet).";
// A disc picker that takes cue sheets only still has a way for the rest.
constexpr const char *kOtherDiscsText =
    "\nAnother disc image (.bin, .iso, .img, .car, .chd) plays as it is when the game is "
    "started with --disc <path>, or with --no-launcher.";

bool zenity_found() {
  char path[1024];
  return plat_find_program("zenity", path, sizeof path) != 0;
}

// zenity's filter: "description | *.a *.b".
std::string filter_arg(const char *const *patterns, int count, const char *description) {
  // Patterns "*.cue" and "*.bin" described as "Discs" give "--file-filter=Discs | *.cue *.bin";
  // null or empty patterns are left out.
  std::string f = "--file-filter=";
  f += description && *description ? description : "Files";
  f += " |";
  for (int i = 0; i < count; ++i)
    if (patterns[i] && *patterns[i]) (f += ' ') += patterns[i];
  return f;
}

// Runs zenity: 1 with an answer in `buf`, 0 cancelled, -2 not shown.
int run_dialog(std::vector<std::string> args, char *buf, size_t size) {
  args.insert(args.begin(), "zenity");
  std::vector<const char *> argv;
  // The pointers lead into the strings of args, so args must not change between here and the
  // spawn.
  for (const std::string &a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  char answer[4096] = {};
  const int status = plat_spawn_capture(argv.data(), answer, sizeof answer);
  // zenity exits with 1 when the user cancels or closes the dialog; any other status but 0 is
  // taken as a dialog that was not shown.
  if (status == 1) return 0;
  if (status != 0) return -2;
  // zenity ends the path with a newline, which must not become part of the file name. An answer
  // with nothing before it counts as cancelled.
  answer[std::strcspn(answer, "\r\n")] = '\0';
  if (!answer[0]) return 0;
  std::snprintf(buf, size, "%s", answer);
  return 1;
}

// True for a single "*.cue" in any case; "*.cue" next to "*.bin" is not cue only. The caller has
// already ruled out null patterns.
bool cue_only(const char *const *patterns, int count) {
  return count == 1 && patterns[0] && strcasecmp(patterns[0], "*.cue") == 0;
}

void warn_refused(const char *title, bool disc) {
  const std::string t = std::string("--title=") + (title && *title ? title : "Select file");
  const std::string text = std::string("--text=") + kRefusedText + (disc ? kOtherDiscsText : "");
  // Without --no-markup zenity would read the "<path>" in the disc text as a markup tag.
  const char *argv[] = {"zenity", "--warning", t.c_str(), text.c_str(), "--no-markup",
                        "--ok-label=ok", nullptr};
  char ignored[16];
  plat_spawn_capture(argv, ignored, sizeof ignored); // a box: it ends with the program
}

// "*" and "*.*" also take names without a dot. Otherwise only the text after the last dot counts:
// "Game.CUE" passes "*.cue", "game.cue.bin" does not, and a pattern such as "*.tar.gz" matches
// nothing.
bool accepts_one(const char *name, const char *pattern) {
  if (!pattern) return false;
  if (std::strcmp(pattern, "*") == 0 || std::strcmp(pattern, "*.*") == 0) return true;
  if (std::strncmp(pattern, "*.", 2) != 0) return false;
  const char *dot = std::strrchr(name, '.');
  return dot && strcasecmp(dot + 1, pattern + 2) == 0;
}

// Returns run_dialog's result, or -1 without a usable buffer and -2 without a display or zenity.
// The title must not be null, as it is appended to a std::string; the callers put in a default.
int pick_file(const char *title, const char *const *patterns, int count, const char *description,
              char *buf, size_t size, bool save) {
  if (!buf || size == 0) return -1;
  // Emptied before the first test that can fail, so a caller never finds an old path after a
  // failure or a cancel.
  buf[0] = '\0';
  if (!launcher_native_file_picker_available()) return -2;
  std::vector<std::string> args = {"--file-selection", std::string("--title=") + title};
  if (save) {
    args.emplace_back("--save");
    args.emplace_back("--confirm-overwrite");
  }
  if (patterns && count > 0) args.push_back(filter_arg(patterns, count, description));
  return run_dialog(args, buf, size);
}

} // namespace

extern "C" {

// Looks for zenity only when a display is present, and afresh at each call.
int launcher_native_file_picker_available(void) { return plat_display_present() && zenity_found(); }

int launcher_picker_accepts(const char *path, const char *const *patterns, int count) {
  if (!path) return 0;
  if (!patterns || count <= 0) return 1;
  // Only the last path element is tested, so a dot in a folder name does not count: "/a.cue/disc"
  // is judged as "disc" and fails "*.cue".
  const char *slash = std::strrchr(path, '/');
  const char *name = slash ? slash + 1 : path;
  for (int i = 0; i < count; ++i)
    if (accepts_one(name, patterns[i])) return 1;
  return 0;
}

int launcher_pick_rom(char *buf, size_t size) {
  return pick_file("Select game file", nullptr, 0, nullptr, buf, size, false) == 1;
}

int launcher_pick_folder(const char *title, char *buf, size_t size) {
  // Repeats pick_file's opening checks because a folder dialog goes straight to run_dialog, but
  // answers 0 where pick_file gives -1 or -2.
  if (!buf || size == 0) return 0;
  buf[0] = '\0';
  if (!launcher_native_file_picker_available()) return 0;
  return run_dialog({"--file-selection", "--directory",
                     std::string("--title=") + (title ? title : "Select folder")},
                    buf, size) == 1;
}

int launcher_try_pick_file(const char *title, const char *const *patterns, int count,
                           const char *description, char *buf, size_t size) {
  const char *t = title ? title : "Select file";
  const int r = pick_file(t, patterns, count, description, buf, size, false);
  if (r != 1) return r;
  // The dialog's answer is held against the same patterns again. On a mismatch the user sees a
  // warning, and the buffer is emptied to agree with the 0 returned.
  if (patterns && count > 0 && !launcher_picker_accepts(buf, patterns, count)) {
    warn_refused(title, cue_only(patterns, count));
    buf[0] = '\0';
    return 0;
  }
  return 1;
}

int launcher_pick_file(const char *title, const char *const *patterns, int count,
                       const char *description, char *buf, size_t size) {
  // Folds cancelled, refused, bad buffer and no dialog into 0; launcher_try_pick_file keeps the
  // last two apart.
  return launcher_try_pick_file(title, patterns, count, description, buf, size) == 1;
}

int launcher_pick_save_file(const char *title, const char *const *patterns, int count,
                            const char *description, char *buf, size_t size) {
  // The chosen name comes back as it is, not tested against the patterns, so it may lack the
  // extension.
  return pick_file(title ? title : "Save file", patterns, count, description, buf, size, true) ==
         1;
}

} // extern "C"
