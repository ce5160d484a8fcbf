# The BIOS file layer, 0xBFC03DE0-0xBFC0518F, as translated/bios/font/,
# translated/bios/files/ and translated/bios/console/ read it (the formatted
# print's words 0xBFC04F64-0xBFC04FA3 stay empty here); linked at 0xBFC03DE0.
        .set noreorder
        .set noat
        .text

# Kernel words and tables.
        .equ BiosFileLastError, 0x4BF0
        .equ BiosFileSearchDescriptor, 0x4BF4
        .equ bios_console_kind, 0x4C6C
        .equ bios_file_spare_word, 0x5F14
        .equ bios_device_table, 0x5F18
        .equ bios_device_table_end, 0x6238
        .equ bios_descriptors, 0x6238
        .equ bios_descriptors_end, 0x64F8
        .equ bios_console_column, 0x64F8
        .equ bios_systab_file_descriptors, 0x140
        .equ bios_systab_file_descriptors_size, 0x144
        .equ bios_systab_device_records, 0x150
        .equ bios_systab_device_records_end, 0x154
        .equ bios_checkpoint_buffer, 0xAE58
        .equ bios_post_register, 0x1F802041
        .equ bios_descriptors_size, 0x2C0
        .equ bios_descriptor_size, 44
        .equ bios_device_record_size, 80
        .equ bios_search_mark, 0x80000000
# BiosDeviceRecord.
        .equ DEV_name, 0x00
        .equ DEV_flags, 0x04
        .equ DEV_block_size, 0x08
        .equ DEV_description, 0x0C
        .equ DEV_init_op, 0x10
        .equ DEV_open_op, 0x14
        .equ DEV_transfer_op, 0x18
        .equ DEV_close_op, 0x1C
        .equ DEV_control_op, 0x20
        .equ DEV_read_op, 0x24
        .equ DEV_write_op, 0x28
        .equ DEV_path_op, 0x2C
        .equ DEV_first_entry_op, 0x34
        .equ DEV_next_entry_op, 0x38
        .equ DEV_device_op, 0x3C
        .equ DEV_two_path_op, 0x44
        .equ DEV_remove_op, 0x48
# BiosFileDescriptor.
        .equ FD_mode, 0x00
        .equ FD_unit, 0x04
        .equ FD_buffer, 0x08
        .equ FD_count, 0x0C
        .equ FD_position, 0x10
        .equ FD_flags, 0x14
        .equ FD_error, 0x18
        .equ FD_device, 0x1C
        .equ FD_number, 0x28
# Texts and the font of the image.
        .equ bios_rom_device_line, 0xBFC09704
        .equ bios_rom_no_device, 0xBFC09710
        .equ bios_rom_device_list, 0xBFC09728
        .equ bios_rom_fatal, 0xBFC0973C
        .equ bios_rom_bad_seek, 0xBFC0976C
        .equ bios_rom_misaligned, 0xBFC09780
        .equ bios_rom_console_path, 0xBFC097A0
        .equ bios_rom_console_name, 0xBFC097A8
        .equ bios_rom_null_text, 0xBFC097AC
        .equ bios_rom_no_descriptor, 0xBFC09D04
        .equ bios_rom_font_table, 0xBFC0A1B8
        .equ bios_rom_font_first, 0xBFC66000
        .equ bios_rom_font_second, 0xBFC69D68
        .equ bios_font_code_count, 5939
        .equ bios_font_first_count, 895
        .equ bios_font_second_count, 4052

# ---- font ---------------------------------------------------------------

# The glyph number of a two-byte code: the range table searched from its
# second entry; 0 for a code outside the font.
glyph_number:                           # 0xBFC03DE0
        andi    $a0, $a0, 0xFFFF
        addiu   $v0, $a0, 0x10000 - 0x8140
        andi    $v0, $v0, 0xFFFF        # c - 0x8140 in 16 bits
        sltiu   $v0, $v0, bios_font_code_count
        beqz    $v0, gn_done
        addu    $v0, $zero, $zero
        lui     $v1, %hi(bios_rom_font_table)
        addiu   $v1, $v1, %lo(bios_rom_font_table)
gn_search:                              # v1: the entry before the one tested
        lhu     $v0, 4($v1)
        nop
        sltu    $v0, $a0, $v0
        beqz    $v0, gn_search
        addiu   $v1, $v1, 4
        lhu     $v0, -4($v1)            # the range's first code
        lhu     $a1, -2($v1)            # and its glyph number
        subu    $v0, $a0, $v0
        addu    $v0, $v0, $a1
        andi    $v0, $v0, 0xFFFF
gn_done:
        jr      $ra
        nop

        .org    0x3E70 - 0x3DE0
# The glyph's address: the area of the code's range and 30 bytes a glyph;
# -1 for a code without a glyph.
glyph_address:                          # 0xBFC03E70
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        sw      $s0, 16($sp)
        andi    $a0, $a0, 0xFFFF
        addiu   $v0, $a0, 0x10000 - 0x8140
        andi    $v0, $v0, 0xFFFF
        sltiu   $v0, $v0, bios_font_first_count
        lui     $s0, %hi(bios_rom_font_first)
        bnez    $v0, ga_number
        addiu   $s0, $s0, %lo(bios_rom_font_first)
        addiu   $v0, $a0, 0x10000 - 0x889F
        andi    $v0, $v0, 0xFFFF
        sltiu   $v0, $v0, bios_font_second_count
        lui     $s0, %hi(bios_rom_font_second)
        beqz    $v0, ga_none
        addiu   $s0, $s0, %lo(bios_rom_font_second)
ga_number:
        jal     glyph_number
        nop
        sll     $v1, $v0, 5             # 30 n = 32 n - 2 n
        sll     $v0, $v0, 1
        subu    $v0, $v1, $v0
        b       ga_done
        addu    $v0, $v0, $s0
ga_none:
        li      $v0, -1
ga_done:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

# ---- directory search and device operation ------------------------------

        .org    0x3F00 - 0x3DE0
# First directory entry. The search keeps its descriptor from its first
# call to the next initialisation, marked so that no open or path operation
# takes it meanwhile.
first_entry:                            # 0xBFC03F00
        addiu   $sp, $sp, -40
        lw      $v0, BiosFileSearchDescriptor($zero)
        sw      $s1, 28($sp)
        addu    $s1, $a0, $zero         # the path
        sw      $s0, 24($sp)
        addu    $s0, $a1, $zero         # the caller's entry
        bnez    $v0, fe_split
        sw      $ra, 32($sp)
        jal     free_descriptor
        nop
        sw      $v0, BiosFileSearchDescriptor($zero)
        beqz    $v0, fe_fail
        li      $v1, 24                 # no free descriptor
        lui     $v1, bios_search_mark >> 16
        sw      $v1, FD_mode($v0)
fe_split:
        addu    $a0, $s1, $zero
        addiu   $a1, $sp, 16
        jal     path_parser
        addiu   $a2, $sp, 20
        li      $v1, -1
        beq     $v0, $v1, fe_fail
        li      $v1, 19                 # no such device: the mark stays
        lw      $a0, BiosFileSearchDescriptor($zero)
        lw      $v1, 20($sp)
        lw      $t0, 16($sp)
        sw      $v1, FD_unit($a0)
        sw      $t0, FD_device($a0)
        lw      $t0, DEV_first_entry_op($t0)
        addu    $a1, $v0, $zero         # the pattern
        jalr    $t0
        addu    $a2, $s0, $zero
fe_done:
        lw      $ra, 32($sp)
        lw      $s1, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 40
fe_fail:
        sw      $v1, BiosFileLastError($zero)
        b       fe_done
        addu    $v0, $zero, $zero

        .org    0x3FB0 - 0x3DE0
# Next directory entry: on to the device of the running search, which
# returns to our caller.
next_entry:                             # 0xBFC03FB0
        lw      $v0, BiosFileSearchDescriptor($zero)
        addu    $a1, $a0, $zero         # the caller's entry
        lw      $t0, FD_device($v0)
        addu    $a0, $v0, $zero
        lw      $t0, DEV_next_entry_op($t0)
        nop
        jr      $t0
        nop

        .org    0x3FD4 - 0x3DE0
# Device operation (format): on the whole device. The descriptor is only
# borrowed, so its mode stays 0.
device_op:                              # 0xBFC03FD4
        addiu   $sp, $sp, -32
        sw      $a0, 32($sp)            # the path, in the caller's home slot
        sw      $ra, 28($sp)
        jal     free_descriptor
        sw      $s0, 24($sp)
        addu    $s0, $v0, $zero
        beqz    $v0, do_fail
        li      $v1, 24
        lw      $a0, 32($sp)
        addiu   $a1, $sp, 16
        jal     path_parser
        addiu   $a2, $sp, 20
        li      $v1, -1
        beq     $v0, $v1, do_no_device
        li      $v1, 19
        lw      $v0, 20($sp)
        lw      $t0, 16($sp)
        sw      $v0, FD_unit($s0)
        sw      $t0, FD_device($s0)
        lw      $t0, DEV_device_op($t0)
        nop
        jalr    $t0
        addu    $a0, $s0, $zero
        sw      $zero, FD_mode($s0)     # free whatever the device answers
        beqz    $v0, do_done
        li      $v0, 1
        lw      $v1, FD_error($s0)
do_fail:
        addu    $v0, $zero, $zero
        sw      $v1, BiosFileLastError($zero)
do_done:
        lw      $ra, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 32
do_no_device:
        sw      $v1, BiosFileLastError($zero)
        sw      $zero, FD_mode($s0)
        b       do_done
        addu    $v0, $zero, $zero

        .org    0x4080 - 0x3DE0
# ---- device table and descriptors ---------------------------------------

# The tables in the system table, every descriptor free and numbered, the
# console, then the two devices through A0 96h and 97h. Device records are
# not cleared: a registered device stays.
table_init:                             # 0xBFC04080
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        li      $v0, bios_descriptors_size
        sw      $v0, bios_systab_file_descriptors_size($zero)
        li      $v0, bios_device_table
        sw      $v0, bios_systab_device_records($zero)
        li      $v0, bios_device_table_end
        sw      $v0, bios_systab_device_records_end($zero)
        sw      $v0, bios_systab_file_descriptors($zero)    # the descriptors follow the devices
        sw      $a0, bios_console_kind($zero)
        li      $v1, bios_descriptors_end
ti_clear:                               # byte by byte
        addiu   $v0, $v0, 1
        bne     $v0, $v1, ti_clear
        sb      $zero, -1($v0)
        addu    $v0, $zero, $zero
        li      $v1, bios_descriptors + FD_number
ti_number:
        sw      $v0, 0($v1)
        addiu   $v0, $v0, 1
        slti    $t0, $v0, 16
        bnez    $t0, ti_number
        addiu   $v1, $v1, bios_descriptor_size
        lui     $v1, 0xBF80
        li      $v0, 1
        sb      $v0, %lo(bios_post_register)($v1)
        jal     console_startup         # a0: the kind
        nop
        lui     $v1, 0xBF80
        li      $v0, 2
        sb      $v0, %lo(bios_post_register)($v1)
        sw      $zero, BiosFileSearchDescriptor($zero)
        sw      $zero, bios_file_spare_word($zero)
        li      $t2, 0xA0
        jalr    $t2                     # A0 96h
        li      $t1, 0x96
        lw      $ra, 16($sp)
        li      $t2, 0xA0
        addiu   $sp, $sp, 24
        jr      $t2                     # A0 97h, whose result is ours
        li      $t1, 0x97

        .org    0x414C - 0x3DE0
# The file layer's spare word, read and written.
spare_word_get:                         # 0xBFC0414C
        lw      $v0, bios_file_spare_word($zero)
        jr      $ra
        nop

        .org    0x415C - 0x3DE0
spare_word_set:                         # 0xBFC0415C
        sw      $a0, bios_file_spare_word($zero)
        jr      $ra
        addu    $v0, $zero, $zero

        .org    0x4168 - 0x3DE0
# The device listing: name and description of every registered device.
device_listing:                         # 0xBFC04168
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        li      $s0, bios_device_table
dl_next:
        lw      $a1, DEV_name($s0)
        nop
        beqz    $a1, dl_step            # a free record
        lui     $a0, %hi(bios_rom_device_line)
        lw      $a2, DEV_description($s0)
        jal     0xBFC06990              # message print
        addiu   $a0, $a0, %lo(bios_rom_device_line)
dl_step:
        addiu   $s0, $s0, bios_device_record_size
        li      $v0, bios_device_table_end
        bne     $s0, $v0, dl_next
        nop
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x41D0 - 0x3DE0
# Device lookup by name; a name no device has is reported with the list.
device_lookup:                          # 0xBFC041D0
        addiu   $sp, $sp, -32
        sw      $s1, 20($sp)
        addu    $s1, $a0, $zero
        sw      $s0, 16($sp)
        sw      $ra, 24($sp)
        li      $s0, bios_device_table
lk_next:
        lw      $a0, DEV_name($s0)
        nop
        beqz    $a0, lk_step
        addu    $a1, $s1, $zero
        li      $t2, 0xA0
        jalr    $t2                     # A0 17h: 0 when the names are equal
        li      $t1, 0x17
        beqz    $v0, lk_done
        addu    $v0, $s0, $zero
lk_step:
        addiu   $s0, $s0, bios_device_record_size
        li      $v0, bios_device_table_end
        bne     $s0, $v0, lk_next
        nop
        lui     $a0, %hi(bios_rom_no_device)
        addiu   $a0, $a0, %lo(bios_rom_no_device)
        jal     0xBFC06990
        addu    $a1, $s1, $zero
        lui     $a0, %hi(bios_rom_device_list)
        jal     0xBFC06990
        addiu   $a0, $a0, %lo(bios_rom_device_list)
        jal     device_listing
        nop
        addu    $v0, $zero, $zero
lk_done:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32

        .org    0x4270 - 0x3DE0
# Device removal by name: the first match's remove operation, then its name
# word cleared (the rest of the record stays).
device_removal:                         # 0xBFC04270
        addiu   $sp, $sp, -32
        sw      $s1, 20($sp)
        addu    $s1, $a0, $zero
        sw      $s0, 16($sp)
        sw      $ra, 24($sp)
        li      $s0, bios_device_table
rm_next:
        lw      $a1, DEV_name($s0)
        nop
        beqz    $a1, rm_step
        addu    $a0, $s1, $zero
        li      $t2, 0xA0
        jalr    $t2                     # A0 17h
        li      $t1, 0x17
        bnez    $v0, rm_step
        nop
        lw      $t0, DEV_remove_op($s0)
        nop
        jalr    $t0
        addu    $a0, $s1, $zero
        sw      $zero, DEV_name($s0)
        b       rm_done
        li      $v0, 1
rm_step:
        addiu   $s0, $s0, bios_device_record_size
        li      $v0, bios_device_table_end
        bne     $s0, $v0, rm_next
        nop
        addu    $v0, $zero, $zero
rm_done:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32

        .org    0x4304 - 0x3DE0
# Descriptor n's address for n below 16 (unsigned), else 0.
descriptor:                             # 0xBFC04304
        sltiu   $v0, $a0, 16
        beqz    $v0, ds_done
        addu    $v0, $zero, $zero
        sll     $v0, $a0, 3             # 44 n = 4 (8 n + 2 n + n)
        sll     $v1, $a0, 1
        addu    $v0, $v0, $v1
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        addiu   $v0, $v0, bios_descriptors
ds_done:
        jr      $ra
        nop

        .org    0x4330 - 0x3DE0
# The file layer's error exit: back to the start-up's recovery point, whose
# context save returns a second time with our a0.
error_exit:                             # 0xBFC04330
        addu    $a1, $a0, $zero
        j       0xBFC066EC              # context restore
        ori     $a0, $zero, bios_checkpoint_buffer

        .org    0x4348 - 0x3DE0
# The fatal report: its message with the caller's a1-a3, then A0 B2h.
fatal_report:                           # 0xBFC04348
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $a0, %hi(bios_rom_fatal)
        jal     0xBFC06990
        addiu   $a0, $a0, %lo(bios_rom_fatal)
        lw      $ra, 16($sp)
        li      $a0, 1
        li      $t2, 0xA0
        addiu   $sp, $sp, 24
        jr      $t2                     # A0 B2h
        li      $t1, 0xB2

        .org    0x4374 - 0x3DE0
# The first descriptor whose mode is 0. It marks nothing: two searches with
# no mode written between them find the same one.
free_descriptor:                        # 0xBFC04374
        li      $v0, bios_descriptors
        li      $v1, bios_descriptors_end
fd_next:
        lw      $t0, FD_mode($v0)
        nop
        beqz    $t0, fd_done
        nop
        addiu   $v0, $v0, bios_descriptor_size
        bne     $v0, $v1, fd_next
        nop
        addiu   $sp, $sp, -24           # every descriptor taken
        sw      $ra, 16($sp)
        lui     $a1, %hi(bios_rom_no_descriptor)
        jal     fatal_report
        addiu   $a1, $a1, %lo(bios_rom_no_descriptor)
        lw      $ra, 16($sp)
        addu    $v0, $zero, $zero
        jr      $ra
        addiu   $sp, $sp, 24
fd_done:
        jr      $ra
        nop

        .org    0x43D0 - 0x3DE0
# The path parser: a name, hexadecimal unit digits, ':' and the rest. Blanks
# are skipped only before the name; the unit is read from the name's first
# digit to its end, a character other than a digit counting 0. A name too
# long for the 32-byte buffer is refused like a name no device has.
path_parser:                            # 0xBFC043D0
        addiu   $sp, $sp, -64
        sw      $s0, 48($sp)
        addu    $s0, $a1, $zero         # where the record goes
        sw      $s1, 52($sp)
        addu    $s1, $a2, $zero         # where the unit goes
        sw      $s2, 56($sp)
        sw      $ra, 60($sp)
        li      $v1, 0x20
pp_blank:
        lbu     $v0, 0($a0)
        nop
        beq     $v0, $v1, pp_blank
        addiu   $a0, $a0, 1
        addiu   $a0, $a0, -1
        addiu   $a1, $sp, 16            # the name buffer
        addiu   $a2, $sp, 47            # its last byte
        li      $v1, 0x3A               # ':'
        addu    $a3, $zero, $zero       # the unit
pp_copy:
        lbu     $v0, 0($a0)
        nop
        beqz    $v0, pp_store           # no ':': the whole text names the device
        sb      $v0, 0($a1)
        beq     $v0, $v1, pp_colon
        addiu   $a0, $a0, 1
        bne     $a1, $a2, pp_copy
        addiu   $a1, $a1, 1
        sw      $zero, 0($s1)           # 32 characters or more: refused
        b       pp_fail
        sw      $zero, 0($s0)
pp_colon:
        sb      $zero, 0($a1)
        addiu   $a1, $sp, 15
pp_first:                               # the name's first digit
        lbu     $v0, 1($a1)
        addiu   $a1, $a1, 1
        beqz    $v0, pp_store
        addiu   $v0, $v0, -0x30
        sltiu   $t0, $v0, 10
        beqz    $t0, pp_first
        addu    $a2, $a1, $zero
pp_unit:                                # hexadecimal, to the name's end
        lbu     $v0, 0($a2)
        addiu   $a2, $a2, 1
        beqz    $v0, pp_cut
        addiu   $v0, $v0, -0x30
        sltiu   $t0, $v0, 10
        subu    $t0, $zero, $t0
        and     $v0, $v0, $t0           # not a digit: 0
        sll     $a3, $a3, 4
        b       pp_unit
        addu    $a3, $a3, $v0
pp_cut:
        sb      $zero, 0($a1)           # the name ends before its digits
pp_store:
        sw      $a3, 0($s1)             # whatever the lookup finds
        addu    $s2, $a0, $zero         # the rest of the path
        jal     device_lookup
        addiu   $a0, $sp, 16
        sw      $v0, 0($s0)
        bnez    $v0, pp_done
        addu    $v0, $s2, $zero
pp_fail:
        li      $v0, -1
pp_done:
        lw      $ra, 60($sp)
        lw      $s2, 56($sp)
        lw      $s1, 52($sp)
        lw      $s0, 48($sp)
        jr      $ra
        addiu   $sp, $sp, 64

        .org    0x44D0 - 0x3DE0
# ---- control pass, stream reset, flag test, registration, counted write -

# Before every read and write: command 0x6602 to each descriptor opened with
# mode bit 0x1000.
control_pass:                           # 0xBFC044D0
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $ra, 24($sp)
        addu    $s0, $zero, $zero
        li      $s1, bios_descriptors
cp_next:
        lw      $v0, FD_mode($s1)
        nop
        andi    $v0, $v0, 0x1000
        beqz    $v0, cp_step
        addu    $a0, $s0, $zero
        li      $a1, 0x6602
        jal     file_control
        addu    $a2, $zero, $zero
cp_step:
        addiu   $s0, $s0, 1
        slti    $v0, $s0, 16
        bnez    $v0, cp_next
        addiu   $s1, $s1, bios_descriptor_size
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32

        .org    0x4538 - 0x3DE0
# The standard streams anew: every descriptor closed, the console started
# with its stored kind, then A0 3Ah with our argument.
stream_reset:                           # 0xBFC04538
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        sw      $a0, 24($sp)
        addu    $s0, $zero, $zero
sr_close:
        jal     file_close
        addu    $a0, $s0, $zero
        addiu   $s0, $s0, 1
        slti    $v0, $s0, 16
        bnez    $v0, sr_close
        nop
        lw      $a0, bios_console_kind($zero)
        jal     console_startup
        nop
        lw      $a0, 24($sp)
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        li      $t2, 0xA0
        addiu   $sp, $sp, 24
        jr      $t2                     # A0 3Ah
        li      $t1, 0x3A

        .org    0x459C - 0x3DE0
# Bit 1 of the flags of the descriptor's device; 0 for a number out of range.
flag_test:                              # 0xBFC0459C
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     descriptor
        nop
        beqz    $v0, ft_done
        nop
        lw      $v0, FD_device($v0)
        nop
        lw      $v0, DEV_flags($v0)
        nop
        srl     $v0, $v0, 1
        andi    $v0, $v0, 1
ft_done:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x45E0 - 0x3DE0
# Device registration: the caller's record copied into the first free row,
# A0 44h, then the device's initialise operation.
device_add:                             # 0xBFC045E0
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        li      $v0, bios_device_table
        li      $v1, bios_device_table_end
da_find:
        lw      $t0, DEV_name($v0)
        nop
        beqz    $t0, da_free
        nop
        addiu   $v0, $v0, bios_device_record_size
        bne     $v0, $v1, da_find
        nop
        b       da_done                 # the table is full
        addu    $v0, $zero, $zero
da_free:
        addu    $s0, $v0, $zero
        addu    $a1, $a0, $zero
        addu    $a0, $v0, $zero
        li      $a2, bios_device_record_size
        li      $t2, 0xA0
        jalr    $t2                     # A0 2Ah: the copy
        li      $t1, 0x2A
        li      $t2, 0xA0
        jalr    $t2                     # A0 44h
        li      $t1, 0x44
        lw      $t0, DEV_init_op($s0)
        nop
        jalr    $t0
        nop
        li      $v0, 1
da_done:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x4668 - 0x3DE0
# The counted console write, the formatted print's output: each byte through
# B0 3Dh.
counted_write:                          # 0xBFC04668
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $ra, 28($sp)
        addu    $s0, $a0, $zero         # the next byte
        addu    $s1, $a1, $zero         # bytes left
        b       cw_test
        li      $s2, 0xB0
cw_done:
        lw      $ra, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
cw_test:
        blez    $s1, cw_done
        lb      $a0, 0($s0)
        addiu   $s1, $s1, -1
        jalr    $s2                     # B0 3Dh
        li      $t1, 0x3D
        b       cw_test
        addiu   $s0, $s0, 1

# ---- open, seek, read, write, close ---------------------------------------

        .org    0x46C0 - 0x3DE0
# Open: a free descriptor, the device from the path, the device's open. The
# mode is written before the device opens, so the descriptor counts as taken
# meanwhile; the position is 0 whatever the device left there.
file_open:                              # 0xBFC046C0
        addiu   $sp, $sp, -32
        sw      $a0, 32($sp)            # the path
        sw      $a1, 36($sp)            # the mode
        sw      $ra, 28($sp)
        jal     free_descriptor
        sw      $s0, 24($sp)
        addu    $s0, $v0, $zero
        beqz    $v0, op_fail
        li      $v1, 24
        lw      $a0, 32($sp)
        addiu   $a1, $sp, 16
        jal     path_parser
        addiu   $a2, $sp, 20
        li      $v1, -1
        beq     $v0, $v1, op_free
        li      $v1, 19
        lw      $a2, 36($sp)
        lw      $t0, 20($sp)
        lw      $t1, 16($sp)
        sw      $a2, FD_mode($s0)
        sw      $t0, FD_unit($s0)
        sw      $t1, FD_device($s0)
        lw      $t0, DEV_flags($t1)
        lw      $t1, DEV_open_op($t1)
        sw      $t0, FD_flags($s0)
        addu    $a1, $v0, $zero         # the path after the ':'
        jalr    $t1
        addu    $a0, $s0, $zero
        bnez    $v0, op_refused
        nop
        sw      $zero, FD_position($s0)
        b       op_done
        lw      $v0, FD_number($s0)
op_refused:
        lw      $v1, FD_error($s0)
        nop
op_free:
        sw      $v1, BiosFileLastError($zero)
        sw      $zero, FD_mode($s0)     # free again
        b       op_done
        li      $v0, -1
op_fail:
        sw      $v1, BiosFileLastError($zero)
        li      $v0, -1
op_done:
        lw      $ra, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 32

        .org    0x4790 - 0x3DE0
# Seek: origin 0 from the start, 1 from the position, 2 leaves the position
# as it is; any other origin is reported and refused.
file_seek:                              # 0xBFC04790
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        sw      $a1, 28($sp)            # the offset
        jal     descriptor
        sw      $a2, 32($sp)            # the origin
        addu    $s0, $v0, $zero
        beqz    $v0, sk_fail
        li      $v1, 9
        lw      $v1, FD_mode($s0)
        lw      $a1, 28($sp)
        sll     $v1, $v1, 1             # 0: free, or kept by the directory search
        beqz    $v1, sk_fail
        li      $v1, 9
        lw      $a2, 32($sp)
        li      $v1, 1
        beqz    $a2, sk_set
        nop
        beq     $a2, $v1, sk_add
        li      $v1, 2
        beq     $a2, $v1, sk_done
        lui     $a0, %hi(bios_rom_bad_seek)
        jal     0xBFC06990              # a1: the offset, a2: the origin
        addiu   $a0, $a0, %lo(bios_rom_bad_seek)
        li      $v0, 22
        sw      $v0, BiosFileLastError($zero)
        sw      $v0, FD_error($s0)
        b       sk_return
        li      $v0, -1
sk_add:
        lw      $v0, FD_position($s0)
        nop
        addu    $a1, $a1, $v0
sk_set:
        sw      $a1, FD_position($s0)
sk_done:
        b       sk_return
        lw      $v0, FD_position($s0)
sk_fail:
        sw      $v1, BiosFileLastError($zero)
        li      $v0, -1
sk_return:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x4840 - 0x3DE0
# Read: the control pass first. A device with flag 0x10 reads by itself and
# keeps the position; any other gets buffer and count in the descriptor (a
# block device whole blocks from a block boundary) and the position moves by
# what it read.
file_read:                              # 0xBFC04840
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        sw      $a1, 28($sp)            # the buffer
        jal     descriptor
        sw      $a2, 32($sp)            # the count
        addu    $s0, $v0, $zero
        beqz    $v0, rd_error
        li      $v1, 9
        lw      $v1, FD_mode($s0)
        nop
        sll     $v1, $v1, 1             # 0: free, or kept by the directory search
        beqz    $v1, rd_error
        li      $v1, 9
        jal     control_pass
        nop
        lw      $v0, FD_flags($s0)
        lw      $t0, FD_device($s0)
        andi    $v0, $v0, 0x10
        lw      $a1, 28($sp)
        beqz    $v0, rd_transfer
        lw      $a2, 32($sp)
        lw      $t0, DEV_read_op($t0)
        nop
        jalr    $t0
        addu    $a0, $s0, $zero
rd_result:
        bgez    $v0, rd_return
        nop
        lw      $v1, FD_error($s0)      # the device failed: its code
        b       rd_last_error
        nop
rd_transfer:
        sw      $a1, FD_buffer($s0)
        sw      $a2, FD_count($s0)
        lw      $v0, DEV_flags($t0)
        nop
        andi    $v0, $v0, 4
        beqz    $v0, rd_call
        nop
        lw      $v1, DEV_block_size($t0)
        lw      $v0, FD_position($s0)
        beqz    $v1, rd_no_size
        nop
        divu    $zero, $v0, $v1
        mfhi    $v0
        bnez    $v0, rd_misaligned
        nop
        divu    $zero, $a2, $v1
        mflo    $v0
        sw      $v0, FD_count($s0)      # whole blocks
rd_call:
        lw      $t0, DEV_transfer_op($t0)
        li      $a1, 1
        jalr    $t0
        addu    $a0, $s0, $zero
        blez    $v0, rd_result
        nop
        lw      $v1, FD_position($s0)
        nop
        addu    $v1, $v1, $v0
        b       rd_return
        sw      $v1, FD_position($s0)
rd_no_size:
        li      $v1, 22                 # a block size of 0 is refused, not divided by
        b       rd_error
        sw      $v1, FD_error($s0)
rd_misaligned:
        lui     $a0, %hi(bios_rom_misaligned)
        jal     0xBFC06990
        addiu   $a0, $a0, %lo(bios_rom_misaligned)
        b       rd_return
        li      $v0, -1
rd_error:
        li      $v0, -1
rd_last_error:
        sw      $v1, BiosFileLastError($zero)
rd_return:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x4974 - 0x3DE0
# Write: as the read, with the device's write and direction 2.
file_write:                             # 0xBFC04974
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        sw      $a1, 28($sp)            # the buffer
        jal     descriptor
        sw      $a2, 32($sp)            # the count
        addu    $s0, $v0, $zero
        beqz    $v0, wr_error
        li      $v1, 9
        lw      $v1, FD_mode($s0)
        nop
        sll     $v1, $v1, 1             # 0: free, or kept by the directory search
        beqz    $v1, wr_error
        li      $v1, 9
        jal     control_pass
        nop
        lw      $v0, FD_flags($s0)
        lw      $t0, FD_device($s0)
        andi    $v0, $v0, 0x10
        lw      $a1, 28($sp)
        beqz    $v0, wr_transfer
        lw      $a2, 32($sp)
        lw      $t0, DEV_write_op($t0)
        nop
        jalr    $t0
        addu    $a0, $s0, $zero
wr_result:
        bgez    $v0, wr_return
        nop
        lw      $v1, FD_error($s0)      # the device failed: its code
        b       wr_last_error
        nop
wr_transfer:
        sw      $a1, FD_buffer($s0)
        sw      $a2, FD_count($s0)
        lw      $v0, DEV_flags($t0)
        nop
        andi    $v0, $v0, 4
        beqz    $v0, wr_call
        nop
        lw      $v1, DEV_block_size($t0)
        lw      $v0, FD_position($s0)
        beqz    $v1, wr_no_size
        nop
        divu    $zero, $v0, $v1
        mfhi    $v0
        bnez    $v0, wr_misaligned
        nop
        divu    $zero, $a2, $v1
        mflo    $v0
        sw      $v0, FD_count($s0)      # whole blocks
wr_call:
        lw      $t0, DEV_transfer_op($t0)
        li      $a1, 2
        jalr    $t0
        addu    $a0, $s0, $zero
        blez    $v0, wr_result
        nop
        lw      $v1, FD_position($s0)
        nop
        addu    $v1, $v1, $v0
        b       wr_return
        sw      $v1, FD_position($s0)
wr_no_size:
        li      $v1, 22                 # a block size of 0 is refused, not divided by
        b       wr_error
        sw      $v1, FD_error($s0)
wr_misaligned:
        lui     $a0, %hi(bios_rom_misaligned)
        jal     0xBFC06990
        addiu   $a0, $a0, %lo(bios_rom_misaligned)
        b       wr_return
        li      $v0, -1
wr_error:
        li      $v0, -1
wr_last_error:
        sw      $v1, BiosFileLastError($zero)
wr_return:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x4AA8 - 0x3DE0
# Close: the device's close, and the descriptor free whatever it answers.
file_close:                             # 0xBFC04AA8
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        jal     descriptor
        sw      $a0, 24($sp)            # the number, our result
        addu    $s0, $v0, $zero
        beqz    $v0, cl_error
        li      $v1, 9
        lw      $v1, FD_mode($s0)
        nop
        sll     $v1, $v1, 1             # 0: free, or kept by the directory search
        beqz    $v1, cl_error
        li      $v1, 9
        lw      $t0, FD_device($s0)
        nop
        lw      $t0, DEV_close_op($t0)
        nop
        jalr    $t0
        addu    $a0, $s0, $zero
        sw      $zero, FD_mode($s0)
        bnez    $v0, cl_failed
        nop
        b       cl_return
        lw      $v0, 24($sp)
cl_failed:
        lw      $v1, FD_error($s0)
cl_error:
        li      $v0, -1
        sw      $v1, BiosFileLastError($zero)
cl_return:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x4B2C - 0x3DE0
# ---- console streams -------------------------------------------------------

# The standard streams: descriptor 0 for input, then 1 for output only when
# input got 0.
stream_open:                            # 0xBFC04B2C
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     file_close
        addu    $a0, $zero, $zero
        jal     file_close
        li      $a0, 1
        lui     $a0, %hi(bios_rom_console_path)
        addiu   $a0, $a0, %lo(bios_rom_console_path)
        jal     file_open
        li      $a1, 1
        bnez    $v0, st_done
        lw      $ra, 16($sp)
        lui     $a0, %hi(bios_rom_console_path)
        addiu   $a0, $a0, %lo(bios_rom_console_path)
        li      $a1, 2
        j       file_open
        addiu   $sp, $sp, 24
st_done:
        addiu   $sp, $sp, 24
        jr      $ra
        nop

        .org    0x4B84 - 0x3DE0
# Console start-up: the console device removed between POST 3 and 4; kind 0
# or 1 installs it again (A0 99h or 98h) and opens the streams between POST
# 5 and 6, any other kind stops after 4.
console_startup:                        # 0xBFC04B84
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        addu    $s0, $a0, $zero
        lui     $v1, 0xBF80
        li      $v0, 3
        sb      $v0, %lo(bios_post_register)($v1)
        sw      $zero, bios_console_column($zero)
        lui     $a0, %hi(bios_rom_console_name)
        jal     device_removal
        addiu   $a0, $a0, %lo(bios_rom_console_name)
        lui     $v1, 0xBF80
        li      $v0, 4
        sb      $v0, %lo(bios_post_register)($v1)
        sltiu   $v0, $s0, 2
        beqz    $v0, cs_done
        li      $t2, 0xA0
        li      $t1, 0x99
        jalr    $t2                     # kind 0: A0 99h, kind 1: A0 98h
        subu    $t1, $t1, $s0
        lui     $v1, 0xBF80
        li      $v0, 5
        jal     stream_open
        sb      $v0, %lo(bios_post_register)($v1)
        lui     $v1, 0xBF80
        li      $v0, 6
        sb      $v0, %lo(bios_post_register)($v1)
cs_done:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x4C0C - 0x3DE0
# Control: 0x6601 sets (argument not 0) or clears mode bit 4 itself; any
# other command goes to the device: 1 when it accepts, 0 when it fails.
file_control:                           # 0xBFC04C0C
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        sw      $a1, 28($sp)            # the command
        jal     descriptor
        sw      $a2, 32($sp)            # the argument
        addu    $s0, $v0, $zero
        beqz    $v0, ct_error
        li      $v0, 9
        lw      $v1, FD_mode($s0)
        lw      $a1, 28($sp)
        sll     $t0, $v1, 1             # 0: free, or kept by the directory search
        beqz    $t0, ct_error
        li      $v0, 9
        lw      $a2, 32($sp)
        li      $t0, 0x6601
        bne     $a1, $t0, ct_device
        nop
        bnez    $a2, ct_store
        ori     $v1, $v1, 4
        xori    $v1, $v1, 4
ct_store:
        sw      $v1, FD_mode($s0)
        b       ct_return
        li      $v0, 1
ct_device:
        lw      $t0, FD_device($s0)
        nop
        lw      $t0, DEV_control_op($t0)
        nop
        jalr    $t0
        addu    $a0, $s0, $zero
        bgez    $v0, ct_return
        li      $v0, 1
        lw      $v0, FD_error($s0)
        nop
        sw      $v0, BiosFileLastError($zero)
        b       ct_return
        addu    $v0, $zero, $zero
ct_error:
        sw      $v0, BiosFileLastError($zero)
        li      $v0, -1
ct_return:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x4CBC - 0x3DE0
# Character input: one byte from descriptor a0, sign-extended; -1 when the
# read moved nothing.
char_input:                             # 0xBFC04CBC
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        addiu   $a1, $sp, 20
        jal     file_read
        li      $a2, 1
        lb      $v1, 20($sp)
        blez    $v0, ci_failed
        lw      $ra, 16($sp)
        b       ci_return
        addu    $v0, $v1, $zero
ci_failed:                              # the console input's too
        li      $v0, -1
ci_return:                              # the console input's too
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x4CF0 - 0x3DE0
# Character output: the low byte of a0 to descriptor a1.
char_output:                            # 0xBFC04CF0
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        sb      $a0, 20($sp)
        addu    $a0, $a1, $zero
        addiu   $a1, $sp, 20
        jal     file_write
        li      $a2, 1
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x4D1C - 0x3DE0
# Console character output: a tab as blanks up to the next multiple of 8
# columns, a line feed as a carriage return that starts the count again,
# any other byte counted and written to descriptor 1.
console_output:                         # 0xBFC04D1C
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        li      $v0, 9
        beq     $a0, $v0, co_tab
        li      $v0, 10
        beq     $a0, $v0, co_line_feed
        nop
        lw      $v0, bios_console_column($zero)
        nop
        addiu   $v0, $v0, 1
        sw      $v0, bios_console_column($zero)
        sb      $a0, 20($sp)
        li      $a0, 1
        addiu   $a1, $sp, 20
        jal     file_write
        li      $a2, 1
co_return:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
co_tab:
        jal     console_output
        li      $a0, 0x20
        lw      $v0, bios_console_column($zero)
        nop
        andi    $v0, $v0, 7
        bnez    $v0, co_tab
        nop
        b       co_return
        addu    $v0, $zero, $zero       # 0 after a tab
co_line_feed:
        jal     console_output
        li      $a0, 13
        b       co_return
        sw      $zero, bios_console_column($zero)

        .org    0x4DA0 - 0x3DE0
# Console character input: a byte from descriptor 0, its low 7 bits; -1 when
# the read moved nothing (the character input's ends serve it).
console_input:                          # 0xBFC04DA0
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        addu    $a0, $zero, $zero
        addiu   $a1, $sp, 20
        jal     file_read
        li      $a2, 1
        lbu     $v1, 20($sp)
        blez    $v0, ci_failed
        lw      $ra, 16($sp)
        j       ci_return
        andi    $v0, $v1, 0x7F

        .org    0x4DCC - 0x3DE0
# Line input with echo: backspace and delete take the last character back, a
# tab is a blank, Ctrl-V takes the next character as it is, other control
# characters ring the bell; a line feed or carriage return ends the line.
# 125 characters at most, then the NUL.
line_input:                             # 0xBFC04DCC
        addiu   $sp, $sp, -40
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $ra, 32($sp)
        addu    $s0, $a0, $zero         # the buffer
        addu    $s1, $a0, $zero         # where the next character goes
        addiu   $s2, $a0, 125           # the limit
li_next:
        jal     console_input
        nop
        addu    $s3, $v0, $zero
        li      $v1, 8
        beq     $v0, $v1, li_erase
        li      $v1, 127
        beq     $v0, $v1, li_erase
        li      $v1, 9
        beq     $v0, $v1, li_blank
        li      $v1, 10
        beq     $v0, $v1, li_end
        li      $v1, 13
        beq     $v0, $v1, li_end
        li      $v1, 22
        bne     $v0, $v1, li_plain
        nop
        jal     console_input           # Ctrl-V: the next one as it is
        nop
        b       li_store
        addu    $s3, $v0, $zero
li_erase:
        sltu    $v0, $s0, $s1
        beqz    $v0, li_plain           # nothing to take back
        nop
        jal     console_output
        li      $a0, 8
        jal     console_output
        li      $a0, 0x20
        addiu   $s1, $s1, -1
        jal     console_output
        li      $a0, 8
        b       li_next
        nop
li_blank:
        b       li_store
        li      $s3, 0x20
li_plain:
        slti    $v0, $s3, 0x20          # a control character, or a failed read
        bnez    $v0, li_bell
        nop
li_store:
        sltu    $v0, $s1, $s2
        beqz    $v0, li_bell            # the line is full
        nop
        sb      $s3, 0($s1)
        jal     console_output
        addu    $a0, $s3, $zero
        b       li_next
        addiu   $s1, $s1, 1
li_bell:
        jal     console_output
        li      $a0, 7
        b       li_next
        nop
li_end:
        jal     console_output
        li      $a0, 13
        sb      $zero, 0($s1)
        sw      $zero, bios_console_column($zero)
        addu    $v0, $s0, $zero
        lw      $ra, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 40

        .org    0x4F1C - 0x3DE0
# Console string output through the character output; a null pointer prints
# the image's replacement text.
string_output:                          # 0xBFC04F1C
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        bnez    $a0, str_test
        addu    $s0, $a0, $zero
        lui     $s0, %hi(bios_rom_null_text)
        b       str_test
        addiu   $s0, $s0, %lo(bios_rom_null_text)
str_char:
        jal     console_output
        addiu   $s0, $s0, 1
str_test:
        lb      $a0, 0($s0)
        nop
        bnez    $a0, str_char
        nop
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x4FA4 - 0x3DE0
# ---- path operations ------------------------------------------------------

# Two-path operation (rename): both paths on one unit number, done by the
# first path's device. One descriptor, borrowed unmarked, serves both.
two_path_op:                            # 0xBFC04FA4
        addiu   $sp, $sp, -48
        sw      $a0, 48($sp)            # the first path
        sw      $a1, 52($sp)            # the second path
        sw      $s0, 32($sp)
        sw      $s1, 36($sp)
        sw      $s2, 40($sp)
        sw      $ra, 44($sp)
        jal     free_descriptor
        nop
        addu    $s0, $v0, $zero
        beqz    $v0, tp_fail
        li      $v1, 24
        jal     free_descriptor         # nothing marked the first: the same one
        nop
        addu    $s1, $v0, $zero
        lw      $a0, 48($sp)
        addiu   $a1, $sp, 16
        jal     path_parser
        addiu   $a2, $sp, 20
        li      $v1, -1
        beq     $v0, $v1, tp_free
        li      $v1, 19
        addu    $s2, $v0, $zero         # the first rest
        lw      $a0, 52($sp)
        addiu   $a1, $sp, 24
        jal     path_parser
        addiu   $a2, $sp, 28
        lw      $t0, 20($sp)
        lw      $t1, 28($sp)
        nop
        bne     $t0, $t1, tp_free       # the units first, the second device after
        li      $v1, 18
        li      $v1, -1
        beq     $v0, $v1, tp_free
        li      $v1, 19
        lw      $t2, 16($sp)
        lw      $t3, 24($sp)
        sw      $t0, FD_unit($s0)
        sw      $t2, FD_device($s0)
        sw      $t1, FD_unit($s1)
        sw      $t3, FD_device($s1)
        lw      $t2, DEV_two_path_op($t2)
        addu    $a0, $s0, $zero
        addu    $a1, $s2, $zero
        addu    $a2, $s1, $zero
        jalr    $t2
        addu    $a3, $v0, $zero         # the second rest
        sw      $zero, FD_mode($s0)
        sw      $zero, FD_mode($s1)
        beqz    $v0, tp_return
        li      $v0, 1
        lw      $v1, FD_error($s0)
tp_fail:
        addu    $v0, $zero, $zero
        sw      $v1, BiosFileLastError($zero)
tp_return:
        lw      $ra, 44($sp)
        lw      $s2, 40($sp)
        lw      $s1, 36($sp)
        lw      $s0, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 48
tp_free:
        sw      $v1, BiosFileLastError($zero)
        sw      $zero, FD_mode($s0)
        sw      $zero, FD_mode($s1)
        b       tp_return
        addu    $v0, $zero, $zero

        .org    0x50DC - 0x3DE0
# Path operation (delete): the device's path operation on the rest of the
# path. The descriptor is only borrowed.
path_op:                                # 0xBFC050DC
        addiu   $sp, $sp, -32
        sw      $a0, 32($sp)            # the path, in the caller's home slot
        sw      $ra, 28($sp)
        jal     free_descriptor
        sw      $s0, 24($sp)
        addu    $s0, $v0, $zero
        beqz    $v0, po_fail
        li      $v1, 24
        lw      $a0, 32($sp)
        addiu   $a1, $sp, 16
        jal     path_parser
        addiu   $a2, $sp, 20
        li      $v1, -1
        beq     $v0, $v1, po_no_device
        li      $v1, 19
        lw      $t1, 20($sp)
        lw      $t0, 16($sp)
        sw      $t1, FD_unit($s0)
        sw      $t0, FD_device($s0)
        lw      $t0, DEV_path_op($t0)
        addu    $a1, $v0, $zero         # the path after the ':'
        jalr    $t0
        addu    $a0, $s0, $zero
        sw      $zero, FD_mode($s0)     # free whatever the device answers
        beqz    $v0, po_return
        li      $v0, 1
        lw      $v1, FD_error($s0)
po_fail:
        addu    $v0, $zero, $zero
        sw      $v1, BiosFileLastError($zero)
po_return:
        lw      $ra, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 32
po_no_device:
        sw      $v1, BiosFileLastError($zero)
        sw      $zero, FD_mode($s0)
        b       po_return
        addu    $v0, $zero, $zero
