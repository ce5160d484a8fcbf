// The device table: listing, lookup, removal and registration, in every run
// mode.
#include "tests/translated/bios/files/file_layer_fixture.h"

#include <string>

namespace files_test {
namespace {

// Guest address of a row in the device table, as opposed to device_record(), which is where the
// harness builds the record that gets copied or installed.
u32 row(u32 r) { return bios_device_table + r * bios_device_record_size; }

// Works on the table itself, so each test chooses which rows are in use. A row is in use while its
// name word is not zero.
class DeviceTableTest : public FileLayerTest {
 protected:
  // Devices "ab" in row 1 and "cd" in row 4; the other rows free.
  void two_devices() {
    // The free rows before and between the two devices make sure that a walk over the table skips
    // a free row instead of ending at it.
    make_device(0, "ab");
    make_device(1, "cd");
    install_device(0, 1);
    install_device(1, 4);
  }
  // The listing's line of device `index`.
  static void expect_line(const Printed &p, u32 index) {
    // The row holds pointers to the texts, which lie inside the harness's own record, so the
    // printed addresses are expected there and not in the table.
    EXPECT_EQ(p.format, bios_rom_device_line);
    EXPECT_EQ(p.a1, device_record(index) + 0x80) << "the name";
    EXPECT_EQ(p.a2, device_record(index) + 0xC0) << "the description";
  }
};

TEST_F(DeviceTableTest, TheListingPrintsNameAndDescriptionOfEachRegisteredDevice) {
  two_devices();
  in_all_modes([&](RunMode) {
    call(kListing);
    ASSERT_EQ(printed().size(), 2u);
    expect_line(printed()[0], 0);
    expect_line(printed()[1], 1);
  });
}

TEST_F(DeviceTableTest, TheLookupFindsTheRecordComparingOnlyRowsInUse) {
  two_devices();
  put_text(kScratch, "cd");
  in_all_modes([&](RunMode) {
    // The answer is the row in the table, not the record the device was made from.
    EXPECT_EQ(call(kLookup, {kScratch}), row(4));
    // A0 17h compares the strings. Two calls for a match in row 4 show that rows 0, 2 and 3, whose
    // name words are zero, were passed over without a comparison.
    const auto &cmp = kernel_calls(0xA0, 0x17);
    ASSERT_EQ(cmp.size(), 2u) << "rows 1 and 4";
    EXPECT_EQ(cmp[0].gpr[4], device_record(0) + 0x80) << "the record's name first";
    EXPECT_EQ(cmp[0].gpr[5], kScratch);
    EXPECT_EQ(cmp[1].gpr[4], device_record(1) + 0x80);
    EXPECT_TRUE(printed().empty());
  });
}

TEST_F(DeviceTableTest, ANameNoDeviceHasIsReportedWithTheListing) {
  two_devices();
  put_text(kScratch, "zz");
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kLookup, {kScratch}), 0u);
    // Four prints in order: the unknown name, the heading of the list, then one line for each of
    // the two devices.
    const std::vector<Printed> p = printed();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].format, bios_rom_no_device);
    EXPECT_EQ(p[0].a1, kScratch);
    EXPECT_EQ(p[1].format, bios_rom_device_list);
    expect_line(p[2], 0);
    expect_line(p[3], 1);
  });
}

TEST_F(DeviceTableTest, TheRemovalCallsTheFirstMatchAndFreesOnlyItsNameWord) {
  // Both devices carry the same name, so the row that is freed shows which one the removal picked.
  make_device(0, "ab");
  make_device(1, "ab");
  install_device(0, 1);
  install_device(1, 3);
  put_text(kScratch, "ab");
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kRemoval, {kScratch}), 1u);
    // The lookup passes the record's name first and the wanted one second; the removal does it the
    // other way round.
    EXPECT_EQ(kernel_calls(0xA0, 0x17)[0].gpr[4], kScratch) << "the wanted name first";
    ASSERT_EQ(device_calls(0, BIOS_DEV(remove_op)).size(), 1u);
    EXPECT_EQ(device_calls(0, BIOS_DEV(remove_op))[0].gpr[4], kScratch);
    EXPECT_TRUE(device_calls(1, BIOS_DEV(remove_op)).empty()) << "the later record of the name stays";
    // Clearing the name word is all it takes to free a row. Every run mode expects row 1 to be
    // found again, so these checks depend on guest memory being put back before each mode.
    EXPECT_EQ(word(row(1) + BIOS_DEV(name)), 0u);
    EXPECT_EQ(word(row(1) + BIOS_DEV(open_op)), device_op_address(0, BIOS_DEV(open_op))) << "the rest stays";
    EXPECT_EQ(word(row(3) + BIOS_DEV(name)), device_record(1) + 0x80);
  });
  // Unlike the lookup, a removal that finds nothing prints neither a message nor the listing; it
  // just gives 0.
  put_text(kScratch, "zz");
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kRemoval, {kScratch}), 0u);
    EXPECT_TRUE(printed().empty());
    EXPECT_TRUE(device_calls(0, BIOS_DEV(remove_op)).empty());
  });
}

TEST_F(DeviceTableTest, RegistrationCopiesTheRecordThenInitialisesTheDevice) {
  make_device(0, "ab");
  make_device(1, "cd");
  // With row 0 in use the copy has to go to row 1, which is the row the initialise handler below
  // inspects.
  install_device(1, 0);
  std::string order;
  kernel_call(0xA0, 0x44, 0, psx_test::kCallerSaved, [&](CPUState &, const StubCall &) { order += "f"; });
  device_answers(0, BIOS_DEV(init_op), 0, 0, [&](CPUState &, const StubCall &) {
    // The letter is "i" only if row 1 already holds the record's initialise address when the
    // device is called. An initialise that ran ahead of the copy would leave "?" in the string.
    order += word(row(1) + BIOS_DEV(init_op)) == device_op_address(0, BIOS_DEV(init_op)) ? "i" : "?";
  });
  in_all_modes([&](RunMode) {
    // The string lives in the host and would otherwise grow from one run mode to the next.
    order.clear();
    EXPECT_EQ(call(kAddDevice, {device_record(0)}), 1u);
    const auto &copy = kernel_calls(0xA0, 0x2A);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].gpr[4], row(1)) << "the first free row";
    EXPECT_EQ(copy[0].gpr[5], device_record(0));
    EXPECT_EQ(copy[0].gpr[6], 80u);
    EXPECT_EQ(order, "fi") << "A0 44h, then the record's own initialise";
  });
}

TEST_F(DeviceTableTest, AFullTableRefusesAndAFreedRowIsTakenNext) {
  // Ten rows share records 0 to 7, so row 8 reuses record 0 and overwrites its name text. Each
  // row's name word is therefore pointed at a text of its own, row 3's at 0x80050030; without
  // that, rows 0 and 8 would both read "d8".
  for (u32 r = 0; r < 10; ++r) {
    make_device(r % 8, "d" + std::to_string(r));
    install_device(r % 8, r);
    put_text(0x80050000u + 0x10 * r, "d" + std::to_string(r));
    put_word(row(r) + BIOS_DEV(name), 0x80050000u + 0x10 * r);
  }
  make_device(0, "new");
  in_all_modes([&](RunMode) {
    // A full table is refused before the copy and before A0 44h, so no row is disturbed.
    EXPECT_EQ(call(kAddDevice, {device_record(0)}), 0u);
    EXPECT_TRUE(kernel_calls(0xA0, 0x2A).empty());
    EXPECT_TRUE(kernel_calls(0xA0, 0x44).empty());
  });
  put_text(kScratch, "d3");
  in_all_modes([&](RunMode) {
    // Removing "d3" frees row 3, the only free row, and the registration in the same run must take
    // it.
    EXPECT_EQ(call(kRemoval, {kScratch}), 1u);
    EXPECT_EQ(call(kAddDevice, {device_record(0)}), 1u);
    EXPECT_EQ(kernel_calls(0xA0, 0x2A)[0].gpr[4], row(3));
  });
}

} // namespace
} // namespace files_test
