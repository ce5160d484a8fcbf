// The initialisation of the device table and the descriptors, and the
// layer's spare word.
#include "translated/bios/files/guest_bios_files.h"
#include "translated/bios/guest_bios.h"
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

// The tables in the system table, every descriptor free and numbered, the
// console, then the two devices through A0 96h and 97h. Device records are
// not cleared: a registered device stays.
XL_BIOS_FN(1FC04080, 11, (BFC040AC, 3), (BFC040B8, 2), (BFC040C0, 5), (BFC040D4, 5), (BFC040E8, 8),
           (BFC04108, 5))
XL_BLOCK(BFC04080)
  ADDIU(BFC04080, sp, sp, -24);
  SW(BFC04084, ra, 16, sp);
  LI(BFC04088, v0, bios_descriptors_size);
  SW(BFC0408C, v0, bios_systab_file_descriptors_size, zero);
  LI(BFC04090, v0, bios_device_table);
  SW(BFC04094, v0, bios_systab_device_records, zero);
  LI(BFC04098, v0, bios_device_table_end);
  SW(BFC0409C, v0, bios_systab_device_records_end, zero);
  SW(BFC040A0, v0, bios_systab_file_descriptors, zero); // the descriptors follow the devices
  SW(BFC040A4, a0, bios_console_kind, zero);
  LI(BFC040A8, v1, bios_descriptors_end);
XL_BLOCK(BFC040AC) // byte by byte
  ADDIU(BFC040AC, v0, v0, 1);
  BNE(BFC040B0, v0, v1, BFC040AC, SB(BFC040B4, zero, -1, v0));
XL_BLOCK(BFC040B8)
  MOVE(BFC040B8, v0, zero);
  LI(BFC040BC, v1, bios_descriptors + BIOS_FD(number));
XL_BLOCK(BFC040C0)
  SW(BFC040C0, v0, 0, v1);
  ADDIU(BFC040C4, v0, v0, 1);
  SLTI(BFC040C8, t0, v0, 16);
  BNE(BFC040CC, t0, zero, BFC040C0, ADDIU(BFC040D0, v1, v1, bios_descriptor_size));
XL_BLOCK(BFC040D4)
  LUI(BFC040D4, v1, 0xBF80);
  LI(BFC040D8, v0, 1);
  SB(BFC040DC, v0, (s16)(bios_post_register & 0xFFFF), v1);
  JAL(BFC040E0, BFC04B84, NOP(BFC040E4)); // a0: the kind
XL_BLOCK(BFC040E8)
  LUI(BFC040E8, v1, 0xBF80);
  LI(BFC040EC, v0, 2);
  SB(BFC040F0, v0, (s16)(bios_post_register & 0xFFFF), v1);
  SW(BFC040F4, zero, BiosFileSearchDescriptor, zero);
  SW(BFC040F8, zero, bios_file_spare_word, zero);
  LI(BFC040FC, t2, 0xA0);
  JALR(BFC04100, ra, t2, LI(BFC04104, t1, 0x96)); // A0 96h
XL_BLOCK(BFC04108)
  LW(BFC04108, ra, 16, sp);
  LI(BFC0410C, t2, 0xA0);
  ADDIU(BFC04110, sp, sp, 24);
  JR(BFC04114, t2, LI(BFC04118, t1, 0x97)); // A0 97h, whose result is ours
XL_END

// The file layer's spare word, read and written.
XL_BIOS_FN(1FC0414C, 3)
XL_BLOCK(BFC0414C)
  LW(BFC0414C, v0, bios_file_spare_word, zero);
  JR(BFC04150, ra, NOP(BFC04154));
XL_END

XL_BIOS_FN(1FC0415C, 3)
XL_BLOCK(BFC0415C)
  SW(BFC0415C, a0, bios_file_spare_word, zero);
  JR(BFC04160, ra, MOVE(BFC04164, v0, zero));
XL_END
