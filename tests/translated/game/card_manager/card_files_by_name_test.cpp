// Card file transfers by name: the two requests' refusals, path and record,
// their steps one by one, and whole operations through the vertical-blank
// step with the card check stubbed and the transfer steps run for real, in
// every run mode.
#include "tests/translated/game/card_manager/card_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace card_test;
using psx_test::RunMode;

// Guest entry points that the tests call or expect to find on the request stack. 0x80126554 and
// 0x80126884 are also the addresses at which SetUp loads the two listings, so a routine that moves
// has to be changed in both places.
constexpr u32 kReadByName = 0x80126884u, kReadByNameStep = 0x8012699Cu;
constexpr u32 kWriteByName = 0x80126AA4u, kWriteByNameStep = 0x80126BBCu;
constexpr u32 kReadStep = 0x80126554u, kWriteStep = 0x80126748u;
constexpr u32 kName = 0x80140000u, kBuffer = 0x80150000u;
// A frame is the parameter block of one stack entry, and its first word is the step word. Frame 0
// belongs to the by-name step, frame 1 to what that step pushes on top of itself: the card check
// or the transfer.
constexpr u32 kFrame0 = guest_card_request_params, kFrame1 = guest_card_request_params + CARD_REQUEST_PARAMS_BYTES;
constexpr u32 kFd = 4u;

// Holds what differs between reading and writing, so that one test body serves both. The transfer
// is the step pushed after a successful open; the name word is the one that the first step call
// clears.
struct Pair {
  const char *what;
  u32 request, step, transfer, kind, name_word;
};
const Pair kPairs[] = {
    {"read", kReadByName, kReadByNameStep, kReadStep, CARD_OP_READ_BY_NAME, guest_card_read_name_word},
    {"write", kWriteByName, kWriteByNameStep, kWriteStep, CARD_OP_WRITE_BY_NAME, guest_card_write_name_word},
};

class CardByNameTest : public CardFixture {
 protected:
  // The B0 calls are the kernel's file services: 32h open, 33h seek, 34h read, 35h write, 36h
  // close. Read and write merely return here and raise no event, so a test that gets as far as a
  // transfer has to supply the outcome with put_flags.
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
    load_listing(PSX_LISTING("card_file_transfers.s"), 0x80126554u);
    load_listing(PSX_LISTING("card_files_by_name.s"), 0x80126884u);
    put_handles();
    serve_paths();
    // The result is read from the member when the guest makes the call, so a test can change
    // open_result after SetUp and even between cases.
    kernel_call(0xB0, 0x32, 0, psx_test::kCallerSaved,
                [this](CPUState &m, const psx_test::StubCall &) { m.gpr[2] = open_result; });
    kernel_call(0xB0, 0x36, 0);
    // The seek answers with the offset it was asked for, which is what a successful seek from the
    // start of a file returns.
    kernel_call(0xB0, 0x33, 0, psx_test::kCallerSaved,
                [](CPUState &m, const psx_test::StubCall &c) { m.gpr[2] = c.gpr[5]; });
    kernel_call(0xB0, 0x34, 0);
    kernel_call(0xB0, 0x35, 0);
  }
  void put_name(const std::string &name) { put_text(kName, name); }
  // Idle means op 0, descriptor -1 and an empty request stack. The other fields get values that a
  // request must overwrite (result 0x77, done 1, channel 0x55, a path with no zero byte), so a
  // store that goes missing shows up as a stale value.
  void put_idle() {
    put_word(guest_card_op, 0);
    put_word(guest_card_result, 0x77u);
    put_word(guest_card_done, 1);
    put_word(guest_card_channel, 0x55u);
    put_word(guest_card_file_fd, 0xFFFFFFFFu);
    put_word(guest_card_done_callback, 0);
    put_word(guest_card_request_count, 0xFFFFFFFFu);
    for (u32 i = 0; i < CARD_PATH_BYTES; ++i) put_byte(guest_card_path + i, (u8)(0xA0 + i));
    put_name("SAVE01");
  }
  std::string path() { return text(guest_card_path, CARD_PATH_BYTES); }
  // Copies the words from the operation to two words past the path buffer, so one comparison
  // covers the request's fields, the path and the start of what follows it.
  std::vector<u32> record() {
    std::vector<u32> out;
    for (u32 a = guest_card_op; a < guest_card_path + CARD_PATH_BYTES + 8; a += 4) out.push_back(word(a));
    return out;
  }
  // The step at the bottom of the stack with its step word.
  void put_step(u32 step, u32 word0) {
    // The count is the index of the top entry and not a number of entries: 0xFFFFFFFF is an empty
    // stack, 0 is one entry, 1 is two.
    put_word(guest_card_request_count, 0);
    put_word(guest_card_request_routines, step);
    put_word(kFrame0, word0);
  }
  u32 open_result = kFd;
};

TEST_F(CardByNameTest, RequestsRefuseWithTheirMessageAndChangeNothing) {
  struct Case {
    const char *what;
    u32 op, fd, count, offset, message;
  };
  // The rows also fix the order of the checks. Row one is both busy and has a file open, yet
  // expects the busy message; row three has a bad count and a bad offset (0x40 is half of a 0x80
  // sector) and expects the count message. Row two uses descriptor 0, which counts as an open
  // file.
  const Case cases[] = {
      {"busy, even with a file open", 3, kFd, 0x80, 0x80, guest_card_op_busy_message},
      {"a file open", 0, 0, 0x80, 0x80, guest_card_file_open_message},
      {"count not whole sectors, the offset neither", 0, 0xFFFFFFFFu, 0x40, 0x40, guest_card_count_message},
      {"offset not whole sectors", 0, 0xFFFFFFFFu, 0x80, 0x41, guest_card_offset_message},
  };
  for (const Pair &p : kPairs) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(p.what) + ": " + c.what);
      put_idle();
      put_word(guest_card_op, c.op);
      put_word(guest_card_file_fd, c.fd);
      // Taken after the case has set its operation and descriptor, so the later comparison sees
      // just what the request itself changes.
      const std::vector<u32> before = record();
      in_all_modes([&](RunMode mode) {
        // The first list fills a0 to a3 and the second holds the fifth argument, the byte count,
        // which goes on the stack.
        EXPECT_EQ(call(p.request, {0x10, kName, kBuffer, c.offset}, {c.count}), 0u) << psx_test::run_mode_name(mode);
        const auto prints = stub_calls(kPrint);
        ASSERT_EQ(prints.size(), 1u);
        EXPECT_EQ((std::vector<u32>{prints[0].gpr[4], prints[0].gpr[5], prints[0].gpr[6], prints[0].gpr[7]}),
                  (std::vector<u32>{c.message, kName, kBuffer, c.offset}));
        EXPECT_EQ(record(), before);
        EXPECT_EQ(word(guest_card_request_count), 0xFFFFFFFFu);
        EXPECT_TRUE(stub_calls(kStrcat).empty());
      });
    }
  }
}

TEST_F(CardByNameTest, RequestsBuildThePathFillTheRecordAndPushTheirStep) {
  for (const Pair &p : kPairs) {
    for (u32 channel : {0x00u, 0x10u}) {
      SCOPED_TRACE(std::string(p.what) + " " + std::to_string(channel));
      put_idle();
      // A negative operation does not count as busy, so the request has to be accepted with -1 as
      // it is with 0.
      put_word(guest_card_op, 0xFFFFFFFFu);
      in_all_modes([&](RunMode mode) {
        // Both numbers are whole 0x80-byte sectors: offset 0x100 is two of them and length 0x180
        // is three.
        EXPECT_EQ(call(p.request, {channel, kName, kBuffer, 0x100}, {0x180}), 1u) << psx_test::run_mode_name(mode);
        EXPECT_TRUE(stub_calls(kPrint).empty());
        EXPECT_EQ(path(), std::string(channel ? "bu10:" : "bu00:") + "SAVE01");
        EXPECT_EQ(word(guest_card_op), p.kind);
        EXPECT_EQ(word(guest_card_result), 0u);
        EXPECT_EQ(word(guest_card_done), 0u);
        EXPECT_EQ(word(guest_card_channel), channel);
        EXPECT_EQ(word(guest_card_file_offset), 0x100u);
        EXPECT_EQ(word(guest_card_file_buffer), kBuffer);
        EXPECT_EQ(word(guest_card_file_length), 0x180u);
        // The request opens nothing itself. The descriptor stays -1 until the pushed step has seen
        // the card check succeed.
        EXPECT_EQ(word(guest_card_file_fd), 0xFFFFFFFFu);
        EXPECT_EQ(word(guest_card_request_count), 0u);
        EXPECT_EQ(word(guest_card_request_routines), p.step);
        EXPECT_EQ(word(kFrame0), 0u);
      });
    }
  }
}

TEST_F(CardByNameTest, TheNameIsNotMeasuredAndALongOneRunsOverThePath) {
  // 26 characters fill the buffer with the prefix and the NUL; a longer name
  // runs on over the words after it (the completion callback and the last
  // operation's record), as the game's code does; what lies past its NUL
  // stays.
  constexpr u32 kAfter = guest_card_path + CARD_PATH_BYTES, kAfterBytes = 24; // up to the request stack
  for (const Pair &p : kPairs) {
    // The prefix takes 5 bytes. With 26 characters the NUL lands on byte 31, the last of the
    // buffer; with 27 it lands on byte 32, the first one after it; with 40 it lands on byte 45.
    // Length 0 leaves the bare prefix.
    for (u32 length : {0u, 26u, 27u, 40u}) {
      SCOPED_TRACE(std::string(p.what) + " " + std::to_string(length));
      put_idle();
      for (u32 i = 0; i < kAfterBytes; ++i) put_byte(kAfter + i, (u8)(0xC0 + i));
      std::string name;
      for (u32 i = 0; i < length; ++i) name += (char)('A' + i % 26);
      put_name(name);
      const std::string full = "bu10:" + name;
      in_all_modes([&](RunMode mode) {
        record_loads_and_gte();
        EXPECT_EQ(call(p.request, {0x10, kName, kBuffer, 0}, {0x80}), 1u) << psx_test::run_mode_name(mode);
        EXPECT_TRUE(stub_calls(kPrint).empty());
        EXPECT_EQ(text(guest_card_path, CARD_PATH_BYTES + kAfterBytes), full);
        for (u32 i = 0; i < kAfterBytes; ++i) {
          const u32 at = CARD_PATH_BYTES + i;
          // For length 40 the full text has 45 characters: i = 12 is byte 44 and expects the last
          // letter, i = 13 is byte 45 and expects the NUL, and i = 14 still expects the filler
          // 0xCE.
          const u8 want = at < full.size() ? (u8)full[at] : at == full.size() ? 0 : (u8)(0xC0 + i);
          EXPECT_EQ(cpu.read_byte(kAfter + i) & 0xFFu, want) << "byte " << at;
        }
        EXPECT_EQ(word(guest_card_request_routines), p.step);
        if (mode == RunMode::interpreted) return;
        // The subtraction is unsigned, so an address below the name wraps to a large value and
        // passes. Only the 64 bytes from kName fail, which is room enough for the longest name
        // here, 40 characters and its NUL.
        for (const auto &l : loads()) EXPECT_GE(l.address - kName, 64u) << "the request reads no name byte";
      });
    }
  }
}

TEST_F(CardByNameTest, StepsRunCheckOpenTransferAndClose) {
  struct Case {
    const char *what;
    u32 word0, result, open;
    u32 want_v0, want_word0, want_result, want_fd, opens, closes;
    bool pushes_check, pushes_transfer;
  };
  // Step word 0 pushes the check and becomes 10; 10 looks at the check's result, opens the file,
  // pushes the transfer and becomes 20; 20 closes the file. A return of 1 ends the request and 0
  // keeps it. A failed open gives result 5 and leaves the negative value itself in the descriptor
  // word.
  const Case cases[] = {
      {"first call pushes the check", 0, 0x77, kFd, 0, 10, 0x77, 0xFFFFFFFFu, 0, 0, true, false},
      {"no card: the check's result, no open", 10, 1, kFd, 1, 10, 1, 0xFFFFFFFFu, 0, 0, false, false},
      {"check result 3", 10, 3, kFd, 1, 10, 3, 0xFFFFFFFFu, 0, 0, false, false},
      {"open gives -1", 10, 0, 0xFFFFFFFFu, 1, 10, 5, 0xFFFFFFFFu, 1, 0, false, false},
      {"open gives another negative value", 10, 0, 0xFFFFFFF6u, 1, 10, 5, 0xFFFFFFF6u, 1, 0, false, false},
      {"open gives descriptor 0", 10, 0, 0, 0, 20, 0, 0, 1, 0, false, true},
      {"opened: the transfer step", 10, 0, kFd, 0, 20, 0, kFd, 1, 0, false, true},
      {"transfer over: close", 20, 2, kFd, 1, 20, 2, 0xFFFFFFFFu, 0, 1, false, false},
      {"unknown step 11", 11, 0, kFd, 0, 11, 0, kFd, 0, 0, false, false},
      {"unknown step 5", 5, 0, kFd, 0, 5, 0, kFd, 0, 0, false, false},
      {"unknown step 30", 30, 0, kFd, 0, 30, 0, kFd, 0, 0, false, false},
  };
  for (const Pair &p : kPairs) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(p.what) + ": " + c.what);
      put_idle();
      put_word(guest_card_op, p.kind);
      put_word(guest_card_result, c.result);
      // Steps 0 and 10 run before the open, so they start with no descriptor. The others start
      // with kFd, which lets the unknown steps show that they leave it alone.
      put_word(guest_card_file_fd, c.word0 == 0 || c.word0 == 10 ? 0xFFFFFFFFu : kFd);
      // A marker that the first call must clear to 0 and the later steps must leave as it is.
      put_word(p.name_word, 0x99u);
      put_step(p.step, c.word0);
      open_result = c.open;
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(call(p.step, {kFrame0}), c.want_v0) << psx_test::run_mode_name(mode);
        EXPECT_EQ(word(kFrame0), c.want_word0);
        EXPECT_EQ(word(guest_card_result), c.want_result);
        EXPECT_EQ(word(guest_card_file_fd), c.want_fd);
        const auto opens = kernel_calls(0xB0, 0x32);
        ASSERT_EQ(opens.size(), c.opens);
        for (const auto &o : opens) EXPECT_EQ((std::vector<u32>{o.gpr[4], o.gpr[5]}), (std::vector<u32>{guest_card_path, 0x8001u}));
        const auto closes = kernel_calls(0xB0, 0x36);
        ASSERT_EQ(closes.size(), c.closes);
        for (const auto &o : closes) EXPECT_EQ(o.gpr[4], kFd);
        const bool pushed = c.pushes_check || c.pushes_transfer;
        // The count stays 0 even where the step returns 1: a finished step does not take itself
        // off the stack, that is left to its caller.
        EXPECT_EQ(word(guest_card_request_count), pushed ? 1u : 0u);
        if (pushed) {
          EXPECT_EQ(word(guest_card_request_routines + 4), c.pushes_check ? kCheck : p.transfer);
          EXPECT_EQ(word(kFrame1), 0u);
        }
        EXPECT_EQ(word(p.name_word), c.word0 == 0 ? 0u : 0x99u);
        EXPECT_EQ(word(guest_card_op), p.kind);
      });
    }
  }
}

TEST_F(CardByNameTest, WholeOperationsThroughTheVerticalBlank) {
  // Software flags per transfer attempt: completion, error.
  struct Case {
    const char *what;
    u32 check_result, open;
    // One entry per transfer attempt, in order. An empty list means that the operation must end
    // before any transfer starts.
    std::vector<u32> events;
    u32 want_result, opens, closes;
  };
  const Case cases[] = {
      {"saved and closed", 0, kFd, {0x1}, 0, 1, 1},
      {"two errors, then done", 0, kFd, {0x2, 0x2, 0x1}, 0, 1, 1},
      {"four errors: closed all the same", 0, kFd, {0x2, 0x2, 0x2, 0x2}, 2, 1, 1},
      {"no card", 1, kFd, {}, 1, 0, 0},
      {"open fails", 0, 0xFFFFFFFFu, {}, 5, 1, 0},
  };
  for (const Pair &p : kPairs) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(p.what) + ": " + c.what);
      put_idle();
      open_result = c.open;
      // Replaces the card check with one that finishes on its first call: it stores the scripted
      // result and returns 1.
      stub(kCheck, 1, psx_test::kCallerSaved, [&c](CPUState &m, const psx_test::StubCall &) {
        m.write_word(guest_card_result, c.check_result);
      });
      // Made once, outside the modes, so that each of them starts from the same queued request. It
      // also clears the done word that put_idle set to 1; otherwise the loop below would not run
      // at all.
      ASSERT_EQ(call(p.request, {0x10, kName, kBuffer, 0x80}, {0x100}), 1u);
      in_all_modes([&](RunMode mode) {
        size_t next = 0;
        // Each turn stands for one vertical blank. The limit of 30 turns makes an operation that
        // never finishes fail the checks below and not hang the test.
        for (int turn = 0; turn < 30 && word(guest_card_done) == 0; ++turn) {
          const u32 top = word(guest_card_request_count);
          // Flags are raised only while the transfer is on top and waiting in its step 30. Raised
          // earlier, they could be lost to the reset that precedes a transfer.
          if (top == 1u && word(kFrame1) == 30u && next < c.events.size()) put_flags(c.events[next++], 0);
          call(kStep);
        }
        EXPECT_EQ(word(guest_card_done), 1u) << psx_test::run_mode_name(mode);
        EXPECT_EQ(next, c.events.size());
        EXPECT_EQ(word(guest_card_last_op), p.kind);
        EXPECT_EQ(word(guest_card_last_result), c.want_result);
        EXPECT_EQ(word(guest_card_op), 0u);
        EXPECT_EQ(word(guest_card_request_count), 0xFFFFFFFFu);
        EXPECT_EQ(kernel_calls(0xB0, 0x32).size(), c.opens);
        EXPECT_EQ(kernel_calls(0xB0, 0x36).size(), c.closes);
        // One kernel read or write per scripted event, so each error short of the limit starts the
        // whole transfer again. Two errors and a completion make three calls; the fourth error in
        // a row ends the operation.
        EXPECT_EQ(kernel_calls(0xB0, p.transfer == kReadStep ? 0x34u : 0x35u).size(), c.events.size());
        EXPECT_EQ(word(guest_card_file_fd), 0xFFFFFFFFu);
      });
    }
  }
}

} // namespace
