/*
 * Writes the recorder's part of a freeze dump as JSON text. The sections come in a fixed order,
 * with the frame history between names that get empty arrays. The history is cut to the newest
 * frames, then to what the ring can hold, and stops early when the text buffer runs short.
 */
#include "debug/recording/freeze_sections.h"

#include "debug/recording/frame_history.h"

namespace {

// Bytes left free in the text buffer when the frame loop stops.
constexpr size_t kCloseRoom = 16384;

// Writes one record as an object. The separating comma goes in front, so the array needs no
// knowledge of which record will be the last.
void frame_object(ReportText *t, const FrameRecord &r, bool first) {
  report_text_begin(t);
  report_text_str(t, first ? "{\"frame\":" : ",{\"frame\":");
  report_text_dec(t, r.frame);
  report_text_str(t, ",\"verify\":");
  report_text_sdec(t, r.verify_pass);
  report_text_str(t, ",\"sr\":");
  report_text_hex32q(t, r.cop0_sr);
  report_text_str(t, ",\"cause\":");
  report_text_hex32q(t, r.cop0_cause);
  report_text_str(t, ",\"epc\":");
  report_text_hex32q(t, r.cop0_epc);
  report_text_str(t, ",\"i_stat\":");
  report_text_hex32q(t, r.i_stat);
  report_text_str(t, ",\"i_mask\":");
  report_text_hex32q(t, r.i_mask);
  report_text_str(t, ",\"pad\":\"0x");
  report_text_hex(t, r.pad, 4);
  report_text_str(t, "\",\"sio_stat\":\"0x");
  report_text_hex(t, r.sio_stat, 4);
  report_text_str(t, "\",\"sio_ctrl\":\"0x");
  report_text_hex(t, r.sio_ctrl, 4);
  report_text_str(t, "\",\"dispatch_count\":");
  report_text_dec(t, r.dispatch_count);
  report_text_str(t, ",\"total_dispatches\":");
  report_text_dec(t, r.total_dispatches);
  report_text_str(t, ",\"disp\":{\"x\":");
  report_text_dec(t, r.disp_x);
  report_text_str(t, ",\"y\":");
  report_text_dec(t, r.disp_y);
  report_text_str(t, ",\"w\":");
  report_text_dec(t, r.disp_w);
  report_text_str(t, ",\"h\":");
  report_text_dec(t, r.disp_h);
  report_text_str(t, ",\"off\":");
  report_text_dec(t, r.disp_off);
  report_text_str(t, "},\"last_func\":\"");
  // The length leaves out the last byte of the array, the place of the terminator when the name is
  // at its longest.
  report_text_escaped(t, r.last_func, sizeof r.last_func - 1, REPORT_ESC_DROP_CONTROLS);
  report_text_str(t, "\"}");
  report_text_end(t);
}

} // namespace

void freeze_section_frame_history(ReportText *t, u32 limit) {
  const u64 end = frame_history_count();
  if (!frame_history_allocated() || limit == 0 || end == 0) {
    report_text_piece(t, "[]");
    return;
  }
  u64 start = end > limit ? end - limit : 0;
  // Raises the start to the oldest slot still held. With 40,000 frames recorded, a limit of 3,600
  // starts at 36,400; a limit of 50,000 first gives 0, which becomes 4,000.
  if (end > FRAME_HISTORY_SIZE && start < end - FRAME_HISTORY_SIZE) start = end - FRAME_HISTORY_SIZE;
  report_text_piece(t, "[");
  bool first = true;
  for (u64 i = start; i < end; ++i) {
    if (t->cap - t->pos < kCloseRoom) break; // the dump's own close must still fit
    const FrameRecord *r = frame_history_slot(i);
    // Slots holding another frame are skipped. As first is cleared only after an object is
    // written, a skipped start leaves no stray comma.
    if (r->frame != static_cast<u32>(i)) continue;
    frame_object(t, *r, first);
    first = false;
  }
  report_text_piece(t, "]");
}

void freeze_sections_write(ReportText *t) {
  // Only the frame history is kept in this build; the write, SIO, thread,
  // restore, function-entry and dirty-block logs are not, and stay empty.
  static const char *const kEmpty[] = {"wtrace_all", "wtrace"};
  static const char *const kEmptyAfter[] = {"sio_pc_trace", "thread_trace", "restore_trace", "fn_entry",
                                            "dirty_block"};
  for (const char *name : kEmpty) {
    report_text_begin(t);
    report_text_str(t, "  \"");
    report_text_str(t, name);
    report_text_str(t, "\":[],\n");
    report_text_end(t);
  }
  report_text_piece(t, "  \"frame_history\":");
  freeze_section_frame_history(t, 3600);
  report_text_piece(t, ",\n");
  // The last of these also ends in a comma, so the caller must write another member after it to
  // keep the JSON valid.
  for (const char *name : kEmptyAfter) {
    report_text_begin(t);
    report_text_str(t, "  \"");
    report_text_str(t, name);
    report_text_str(t, "\":[],\n");
    report_text_end(t);
  }
}
