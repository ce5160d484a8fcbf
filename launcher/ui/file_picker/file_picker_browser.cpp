/*
 * Draws a file browser inside the current ImGui window or popup, with all its state between frames
 * in g_rom_picker. Each frame handles the folder field and the Up and Home buttons, lists the
 * folder again, then draws the entries, the file field and the confirm buttons. Clicking an entry
 * opens a folder or fills in the file field; nothing reaches the model until "Use selected file"
 * passes its checks. Then the path is delivered and the browser closes.
 */
#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "launcher/ui/file_picker/file_picker.h"

namespace fs = std::filesystem;

namespace {

ImVec4 colour(const LauncherColor &c) { return ImVec4(c.r, c.g, c.b, c.a); }

std::string lower_name(const std::string &path) {
  std::string s = fs::path(path).filename().string();
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which bytes outside ASCII can be where char is signed.
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The error_code form makes a failed lookup count as "not a folder" instead of throwing in the
// middle of a frame.
bool existing_folder(const char *p) {
  std::error_code ec;
  return p && *p && fs::is_directory(p, ec);
}

void set_text(char *dst, size_t size, const std::string &s) {
  std::snprintf(dst, size, "%s", s.c_str());
}

// The selection and message belong to the folder being left, so they are cleared with the move.
void set_folder(const std::string &folder) {
  set_text(g_rom_picker.folder, sizeof g_rom_picker.folder, folder);
  g_rom_picker.selected[0] = '\0';
  g_rom_picker.message[0] = '\0';
}

const char *refusal(int kind) {
  if (kind == PICK_BIOS) return "Select an existing BIOS image (.bin / .rom).";
  if (kind == PICK_TOOLCHAIN) return "Select an existing toolchain .zip archive.";
  return "Select an existing file matching this game's file types.";
}

// The popup call is made just when the browser was drawn inside one; the embedded form needs no
// more than the open flag cleared.
void close_browser(bool in_popup) {
  g_rom_picker.open = false;
  if (in_popup) ImGui::CloseCurrentPopup();
}

void draw_entries(const std::vector<PickerEntry> &entries) {
  ImGui::BeginChild("##builtin_picker_entries", ImVec2(-1.0f, 300.0f), true);
  for (const PickerEntry &e : entries) {
    const std::string name = fs::path(e.path).filename().string();
    // ImGui hides the text after "##" but uses it in the ID, so the full path separates entries
    // whose visible names are alike.
    const std::string label = (e.folder ? "[Folder] " + name : name) + "##" + e.path;
    const bool selected = !e.folder && e.path == g_rom_picker.selected;
    if (ImGui::Selectable(label.c_str(), selected, ImGuiSelectableFlags_AllowDoubleClick)) {
      if (e.folder) {
        // Safe for the loop, since entries is a list read earlier; the new folder's contents
        // appear on the next frame.
        set_folder(e.path);
      } else {
        set_text(g_rom_picker.selected, sizeof g_rom_picker.selected, e.path);
        g_rom_picker.message[0] = '\0';
      }
    }
  }
  ImGui::EndChild();
}

} // namespace

std::vector<PickerEntry> builtin_picker_list(const char *folder, bool *ok) {
  std::vector<PickerEntry> out;
  std::error_code ec;
  fs::directory_iterator it(folder ? folder : "", fs::directory_options::skip_permission_denied,
                            ec);
  if (ok) *ok = !ec;
  if (ec) return out;
  // A listing error part-way ends the listing there.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    // A separate error code per entry, so one unreadable entry is skipped without ending the whole
    // listing.
    std::error_code tec;
    // This status follows symbolic links: a link to a folder is listed as a folder, and a broken
    // link is dropped as not found.
    const fs::file_status st = it->status(tec);
    if (tec || st.type() == fs::file_type::none || st.type() == fs::file_type::not_found)
      continue;
    const std::string path = it->path().string();
    const bool is_dir = st.type() == fs::file_type::directory;
    // Folders bypass the file type filter, otherwise there would be no way to browse into them.
    if (is_dir || builtin_picker_matches(path.c_str())) out.push_back({path, is_dir});
  }
  // Folders come first, then names without regard to case: folder "zeta" precedes file
  // "Alpha.bin", which precedes "beta.bin".
  std::sort(out.begin(), out.end(), [](const PickerEntry &a, const PickerEntry &b) {
    if (a.folder != b.folder) return a.folder;
    return lower_name(a.path) < lower_name(b.path);
  });
  return out;
}

void draw_builtin_rom_picker_contents(LauncherModel *m, const LauncherTheme *theme,
                                      bool in_popup) {
  if (!g_rom_picker.open || !theme) return;
  ImGui::TextColored(colour(theme->accent), "%s", g_rom_picker.title);
  ImGui::TextColored(colour(theme->text_dim),
                     "Built-in browser (no desktop file-picker service required)");
  if (!g_rom_picker.filter_name.empty())
    ImGui::TextColored(colour(theme->text_dim), "Showing: %s", g_rom_picker.filter_name.c_str());
  ImGui::Dummy(ImVec2(0.0f, 6.0f));

  ImGui::TextUnformatted("Folder");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(500.0f);
  // The field edits the folder buffer in place and the listing below reads that buffer, so Enter
  // decides the message rather than the move.
  if (ImGui::InputText("##builtin_picker_directory", g_rom_picker.folder,
                       sizeof g_rom_picker.folder, ImGuiInputTextFlags_EnterReturnsTrue)) {
    if (existing_folder(g_rom_picker.folder))
      g_rom_picker.message[0] = '\0';
    else
      set_text(g_rom_picker.message, sizeof g_rom_picker.message,
               "That folder does not exist or cannot be opened.");
  }
  ImGui::SameLine();
  if (ImGui::Button("Up", ImVec2(82.0f, 30.0f))) {
    // The parent of "/games/psx" is "/games". A bare name such as "games" has an empty parent, and
    // the folder then stays as it is.
    const std::string parent = fs::path(g_rom_picker.folder).parent_path().string();
    if (!parent.empty()) set_folder(parent);
  }
  ImGui::SameLine();
  if (ImGui::Button("Home", ImVec2(82.0f, 30.0f))) {
    // HOME is the host's, not a switch of ours: read here, where it is used.
    if (const char *home = std::getenv("HOME")) set_folder(home);
  }

  bool ok = true;
  // Read after the navigation controls, so a click on Up or Home shows the new folder in the same
  // frame.
  const std::vector<PickerEntry> entries = builtin_picker_list(g_rom_picker.folder, &ok);
  // An earlier message is kept rather than overwritten by this more general one.
  if (!ok && !g_rom_picker.message[0])
    set_text(g_rom_picker.message, sizeof g_rom_picker.message, "Unable to open this folder.");
  draw_entries(entries);

  ImGui::TextUnformatted("File");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(-1.0f);
  // Focus is requested once and the flag cleared; left set, it would pull the keyboard back to
  // this field every frame.
  if (g_rom_picker.focus_pending) {
    ImGui::SetKeyboardFocusHere();
    g_rom_picker.focus_pending = false;
  }
  ImGui::InputText("##builtin_picker_selected", g_rom_picker.selected,
                   sizeof g_rom_picker.selected);
  if (g_rom_picker.message[0]) ImGui::TextColored(colour(theme->warn), "%s", g_rom_picker.message);
  ImGui::Dummy(ImVec2(0.0f, 6.0f));

  if (ImGui::Button("Use selected file", ImVec2(180.0f, 34.0f))) {
    std::error_code ec;
    // The path can be typed by hand, so it is checked here even though the listing was already
    // filtered. On refusal the browser stays open with a message for the kind requested.
    if (fs::is_regular_file(g_rom_picker.selected, ec) &&
        builtin_picker_matches(g_rom_picker.selected)) {
      builtin_picker_deliver(m, g_rom_picker.kind, g_rom_picker.selected);
      close_browser(in_popup);
    } else {
      set_text(g_rom_picker.message, sizeof g_rom_picker.message, refusal(g_rom_picker.kind));
    }
  }
  ImGui::SameLine();
  if (ImGui::Button("Cancel", ImVec2(110.0f, 34.0f))) close_browser(in_popup);
}
