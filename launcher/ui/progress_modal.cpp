// Set-up progress modal.
#include "launcher/ui/progress_modal.h"

#include <imgui.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char *kPopup = "Setup progress";
constexpr float kModalWidth = 480.0f;

ImVec4 colour(const LauncherColor &c) { return ImVec4(c.r, c.g, c.b, c.a); }

// The text goes through "%s" because job messages may contain percent signs.
void wrapped(const LauncherColor &c, const char *text) {
  ImGui::PushStyleColor(ImGuiCol_Text, colour(c));
  ImGui::TextWrapped("%s", text);
  ImGui::PopStyleColor();
}

bool text_set(const char *s) { return s && *s; }

} // namespace

// Picks the warning colour. Matching is case-sensitive: "WARNING" must start the text, while the
// other two phrases may stand anywhere. A null status is no warning.
bool launcher_progress_status_is_warning(const char *status) {
  if (!status) return false;
  return std::strncmp(status, "WARNING", 7) == 0 || std::strstr(status, "Do not close") ||
         std::strstr(status, "DO NOT");
}

// A negative fraction means progress is unknown and the pulse is shown instead. Zero counts as
// real progress: 0 gives an empty bar, -1 gives the pulse.
float launcher_progress_bar_value(float fraction, float pulse) {
  return fraction >= 0.0f ? fraction : pulse;
}

const char *launcher_progress_heading(const char *job_title, const char *setup_label) {
  if (text_set(job_title)) return job_title;
  return text_set(setup_label) ? setup_label : "Setup";
}

// A long title is cut to fit, and the result stays terminated.
void launcher_progress_wait_text(const char *game_title, char *out, size_t size) {
  if (!out || size == 0) return;
  std::snprintf(out, size, "Please wait \u2014 %s is working. Do not close this window.",
                text_set(game_title) ? game_title : "this game");
}

void draw_setup_progress_modal(LauncherModel *m, const LauncherTheme *th) {
  if (!m || !th) return;
  // Opened when a job is running and the popup is not yet open; calling OpenPopup on each frame
  // would keep restarting it. It also returns if something closes it mid-job.
  if (m->job_running && !ImGui::IsPopupOpen(kPopup)) ImGui::OpenPopup(kPopup);
  const ImGuiViewport *vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f),
                          ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  // A height of 0 leaves that axis to fit the content, so the window grows when a job message
  // appears.
  ImGui::SetNextWindowSize(ImVec2(kModalWidth, 0.0f), ImGuiCond_Always);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoCollapse |
                                 ImGuiWindowFlags_AlwaysAutoResize;
  // EndPopup may be called just when this returns true, hence the early return.
  if (!ImGui::BeginPopupModal(kPopup, nullptr, flags)) return;

  ImGui::PushStyleColor(ImGuiCol_Text, colour(th->accent));
  ImGui::TextUnformatted(launcher_progress_heading(m->job_title, m->host.setup_action_label));
  ImGui::PopStyleColor();
  char wait[320];
  launcher_progress_wait_text(m->host.title, wait, sizeof wait);
  wrapped(th->text_dim, wait);

  ImGui::Dummy(ImVec2(0.0f, 14.0f));
  const char *status = m->job_status[0] ? m->job_status : "Working\u2026";
  wrapped(launcher_progress_status_is_warning(status) ? th->warn : th->accent, status);

  ImGui::Dummy(ImVec2(0.0f, 8.0f));
  ImGui::ProgressBar(launcher_progress_bar_value(m->job_progress, m->job_spinner),
                     ImVec2(-1.0f, 14.0f), "");
  if (m->job_message[0]) {
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
    wrapped(th->warn, m->job_message);
  }
  // The popup can be closed just from between Begin and End, so the contents are drawn once more
  // on the frame that finds the job finished.
  if (!m->job_running) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}
