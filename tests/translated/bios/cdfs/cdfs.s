# The BIOS CD-ROM sector layer, ISO 9660 reader and CD device functions,
# 0xBFC02DD8-0xBFC03DDF, rebuilt from their blocks and calls; linked at
# 0xBFC02DD8.
        .set noreorder
        .set noat
        .text
#@base 0xBFC02DD8
        .equ bios_cd_event_dma_done, 0x4BE4
        .equ bios_cd_event_complete, 0x4BE0
        .equ bios_cd_event_response, 0x4BDC
        .equ bios_cd_event_short_read, 0x4BD8
        .equ bios_cd_event_error, 0x4BD4
        .equ bios_cd_current_dir, 0x5E38
        .equ FD_unit, 0x04
        .equ FD_position, 0x10
        .equ FD_error, 0x18
        .equ FD_size, 0x20
        .equ FD_first, 0x24
        .equ bios_cd_joined_path, 0x5208
        .equ bios_cd_path_count, 0x5E30
        .equ bios_cd_path_cache, 0x5674
        .equ bios_cd_identity, 0x5E34
        .equ bios_cd_dir_cache, 0x52AC
        .equ bios_cd_dir_count, 0x566C
        .equ bios_cd_dir_number, 0x5670
        .equ bios_cd_last_match, 0x52A8
        .equ bios_cd_sector_buffer, 0x8598
        .equ bios_cd_search_pattern, 0x5288
        .equ bios_cd_search_dir, 0x52A0
        .equ bios_cd_search_first, 0x52A4
        .equ bios_rom_cd_separator, 0xBFC096F4
        .equ bios_rom_iso_identifier, 0xBFC096F8
        .equ bios_rom_version_suffix, 0xBFC09700
        .equ bios_cd_error_status, 0x5EED
        .equ bios_cd_error_code, 0x5EEC
        .equ bios_cd_handler_flags, 0x5ED8
        .equ bios_cd_controller_record, 0x5EC8
        .equ bios_cd_dma_record, 0x5EB8
        .equ bios_cd_controller_handler, 0x0A14
        .equ bios_cd_controller_verifier, 0x0A8C
        .equ bios_cd_dma_handler, 0x0A50
        .equ bios_cd_dma_verifier, 0x0978

#@file translated/bios/cdfs/cd_layer_setup.cpp
#| The CD-ROM layer's set-up and shutdown: the device registrations, the
#| five events the kernel driver reports through, the start-up that ends in
#| the volume mount.
#@include translated/bios/cdfs/guest_bios_cdfs.h

#@fn
#| Registers the CD-ROM device record of the image (B0 47h, tail call).
first:
register_cd:                            # 0xBFC02DD8
        lui     $a0, %hi(0xBFC09FD0)
        addiu   $a0, $a0, %lo(0xBFC09FD0)
        li      $t2, 0xB0
        jr      $t2
        li      $t1, 0x47

#@fn
#| Shutdown: closes the five events inside a critical section and leaves by
#| A0 A3h, whose result is the shutdown's.
shutdown:                               # 0xBFC02DEC
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        li      $a0, 1
        syscall                         # enter the critical section
        lw      $a0, bios_cd_event_dma_done($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x09
        lw      $a0, bios_cd_event_complete($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x09
        lw      $a0, bios_cd_event_response($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x09
        lw      $a0, bios_cd_event_short_read($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x09
        lw      $a0, bios_cd_event_error($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x09
        lw      $ra, 16($sp)
        addiu   $sp, $sp, 24
        li      $t2, 0xA0
        jr      $t2
        li      $t1, 0xA3

        .org    0x2E70 - 0x2DD8
#@fn
#| Event set-up: closes the handles of an earlier set-up (0 none, -1 a
#| failed open) so a second run does not use up the kernel's events, opens
#| the five events in mark-ready mode, enables them, leaves the critical
#| section and empties the current directory.
event_setup:                            # 0xBFC02E70
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        sw      $s0, 20($sp)
        sw      $s1, 12($sp)
        li      $t2, 0xA0
        jalr    $t2
        li      $t1, 0xA2
        li      $s1, 0xB0
        li      $s0, bios_cd_event_dma_done
es_close:                               # an earlier set-up's handle
        lw      $a0, 0($s0)
        addiu   $s0, $s0, -4
        addiu   $t0, $a0, 1
        sltiu   $t0, $t0, 2
        bnez    $t0, es_next
        nop
        jalr    $s1
        li      $t1, 0x09
es_next:
        slti    $t0, $s0, bios_cd_event_error
        beqz    $t0, es_close
        nop
        lui     $s0, 0xF000
        ori     $s0, $s0, 0x0003
        move    $a0, $s0
        li      $a1, 0x10
        li      $a2, 0x2000
        move    $a3, $zero
        jalr    $s1
        li      $t1, 0x08
        sw      $v0, bios_cd_event_dma_done($zero)
        move    $a0, $s0
        li      $a1, 0x20
        li      $a2, 0x2000
        move    $a3, $zero
        jalr    $s1
        li      $t1, 0x08
        sw      $v0, bios_cd_event_complete($zero)
        move    $a0, $s0
        li      $a1, 0x40
        li      $a2, 0x2000
        move    $a3, $zero
        jalr    $s1
        li      $t1, 0x08
        sw      $v0, bios_cd_event_response($zero)
        move    $a0, $s0
        li      $a1, 0x80
        li      $a2, 0x2000
        move    $a3, $zero
        jalr    $s1
        li      $t1, 0x08
        sw      $v0, bios_cd_event_short_read($zero)
        move    $a0, $s0
        ori     $a1, $zero, 0x8000
        li      $a2, 0x2000
        move    $a3, $zero
        jalr    $s1
        li      $t1, 0x08
        sw      $v0, bios_cd_event_error($zero)
        lw      $a0, bios_cd_event_dma_done($zero)
        jalr    $s1
        li      $t1, 0x0C
        lw      $a0, bios_cd_event_complete($zero)
        jalr    $s1
        li      $t1, 0x0C
        lw      $a0, bios_cd_event_response($zero)
        jalr    $s1
        li      $t1, 0x0C
        lw      $a0, bios_cd_event_short_read($zero)
        jalr    $s1
        li      $t1, 0x0C
        lw      $a0, bios_cd_event_error($zero)
        jalr    $s1
        li      $t1, 0x0C
        li      $a0, 2
        syscall                         # leave the critical section
        sb      $zero, bios_cd_current_dir($zero)
        lw      $ra, 16($sp)
        lw      $s0, 20($sp)
        lw      $s1, 12($sp)
        move    $v0, $zero
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x2FB8 - 0x2DD8
#@fn
#| Start-up: the events, the driver's initialisation until it reports
#| success, a settling delay, then on into the volume mount.
cd_start:                               # 0xBFC02FB8
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0xBFC02E70
        nop
cs_init:
        li      $t2, 0xA0
        jalr    $t2
        li      $t1, 0x95
        beqz    $v0, cs_init
        nop
        ori     $v0, $zero, 0xC34F
cs_delay:                               # 49,999 turns
        bnez    $v0, cs_delay
        addiu   $v0, $v0, -1
        lw      $ra, 16($sp)
        j       0xBFC03404
        addiu   $sp, $sp, 24

#@file translated/bios/cdfs/cd_drive_status.cpp
#| The drive status: the status request with its issue budget, then the
#| wait for its outcome; and the second device registration beside it.
#@include translated/bios/cdfs/guest_bios_cdfs.h

        .org    0x3000 - 0x2DD8
#@fn
#| Drive status byte, or -1 after a report: 9 status requests at most, then
#| the completion or the error event. A -1 handle is an event that never
#| comes: it counts as the error.
drive_status:                           # 0xBFC03000
        addiu   $sp, $sp, -32
        sw      $ra, 24($sp)
        sw      $s0, 20($sp)
        li      $s0, 9
ds_issue:
        addiu   $a0, $sp, 16
        li      $t2, 0xA0
        jalr    $t2
        li      $t1, 0x7C
        addiu   $s0, $s0, -1
        bnez    $v0, ds_wait
        nop
        bgtz    $s0, ds_issue
        nop
        b       ds_report
        li      $a1, 0x1F
ds_wait:
        lw      $v1, bios_cd_event_complete($zero)
        lw      $a0, bios_cd_event_error($zero)
        addiu   $v1, $v1, 1
        beqz    $v1, ds_error
        addiu   $a0, $a0, 1
        beqz    $a0, ds_error
        nop
ds_poll:
        lw      $a0, bios_cd_event_complete($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x0B
        bnez    $v0, ds_done
        nop
        lw      $a0, bios_cd_event_error($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x0B
        beqz    $v0, ds_poll
        nop
ds_error:
        li      $a1, 0x20
ds_report:
        li      $a0, 0x44
        li      $t2, 0xA0
        jalr    $t2
        li      $t1, 0xA1
        b       ds_out
        li      $v0, -1
ds_done:
        lbu     $v0, 16($sp)
ds_out:
        lw      $ra, 24($sp)
        lw      $s0, 20($sp)
        jr      $ra
        addiu   $sp, $sp, 32

        .org    0x30BC - 0x2DD8
#@fn
#| Registers the memory-card device record of the image (B0 47h, tail call).
register_card:                          # 0xBFC030BC
        lui     $a0, %hi(0xBFC0A020)
        addiu   $a0, $a0, %lo(0xBFC0A020)
        li      $t2, 0xB0
        jr      $t2
        li      $t1, 0x47

#@file translated/bios/cdfs/iso_path_lookup.cpp
#| The ISO 9660 reader's path side: the string append and the path lookup
#| through the path-table cache into the one-directory cache.
#@include translated/bios/cdfs/guest_bios_cdfs.h

        .org    0x30D0 - 0x2DD8
#@fn
#| Appends the text at a1 to the one at a0, terminator included.
append:                                 # 0xBFC030D0
ap_end:
        lbu     $t0, 0($a0)
        nop
        bnez    $t0, ap_end
        addiu   $a0, $a0, 1
        addiu   $a0, $a0, -1
ap_copy:
        lbu     $t0, 0($a1)
        addiu   $a1, $a1, 1
        sb      $t0, 0($a0)
        bnez    $t0, ap_copy
        addiu   $a0, $a0, 1
        jr      $ra
        nop

        .org    0x310C - 0x2DD8
#@fn
#| Directory-cache index of path a1 searched from index a0, or -1. The
#| joined path (the current directory and the separator before a relative
#| path) loses its first character unread; directories come from the
#| path-table cache, at most seven; the last component is matched with '?'
#| wildcards in the cache of the directory's first sector. A joined path
#| over 127 characters or a component over 43 fails instead of running past
#| its buffer; a name over 14 characters is cut and a record that crosses
#| the sector's end ends the walk.
lookup:                                 # 0xBFC0310C
        addiu   $sp, $sp, -96
        sw      $ra, 92($sp)
        sw      $s0, 60($sp)
        sw      $s1, 64($sp)
        sw      $s2, 68($sp)
        sw      $s3, 72($sp)
        sw      $s4, 76($sp)
        sw      $s5, 80($sp)
        sw      $s6, 84($sp)
        sw      $s7, 88($sp)
        move    $s0, $a0
        move    $s1, $a1
        li      $t3, bios_cd_joined_path
        addiu   $t4, $t3, 127
        lbu     $t0, 0($s1)
        li      $t1, 0x5C
        bne     $t0, $t1, lk_relative
        move    $t0, $s1
        b       lk_join
        move    $s4, $zero
lk_relative:                            # the current directory, the separator, the path
        li      $t0, bios_cd_current_dir
        lui     $s4, %hi(bios_rom_cd_separator)
        addiu   $s4, $s4, %lo(bios_rom_cd_separator)
        move    $s5, $s1
lk_join:
        lbu     $t1, 0($t0)
        addiu   $t0, $t0, 1
        beqz    $t1, lk_join_next
        sltu    $t2, $t3, $t4
        beqz    $t2, lk_fail
        nop
        sb      $t1, 0($t3)
        b       lk_join
        addiu   $t3, $t3, 1
lk_join_next:
        move    $t0, $s4
        move    $s4, $s5
        bnez    $t0, lk_join
        move    $s5, $zero
        sb      $zero, 0($t3)
        li      $s2, bios_cd_joined_path + 1
        li      $s3, 1                  # the root
        li      $s6, 8
lk_component:
        addiu   $t3, $sp, 16
        addiu   $t4, $sp, 16 + 43
lk_char:
        lbu     $t1, 0($s2)
        addiu   $s2, $s2, 1
        beqz    $t1, lk_last
        li      $t2, 0x5C
        beq     $t1, $t2, lk_directory
        sltu    $t5, $t3, $t4
        beqz    $t5, lk_fail
        nop
        sb      $t1, 0($t3)
        b       lk_char
        addiu   $t3, $t3, 1
lk_directory:                           # the child of s3 named so, exactly
        sb      $zero, 0($t3)
        lw      $t8, bios_cd_path_count($zero)
        li      $t6, bios_cd_path_cache
        move    $t7, $zero
lk_path_entry:
        beq     $t7, $t8, lk_fail
        nop
        lw      $t0, 4($t6)
        nop
        bne     $t0, $s3, lk_path_next
        addiu   $t0, $t6, 12
        addiu   $t1, $sp, 16
lk_path_name:
        lbu     $t2, 0($t0)
        lbu     $t5, 0($t1)
        addiu   $t0, $t0, 1
        bne     $t2, $t5, lk_path_next
        addiu   $t1, $t1, 1
        bnez    $t2, lk_path_name
        nop
        addiu   $s3, $t7, 1
        addiu   $s6, $s6, -1
        bnez    $s6, lk_component
        nop
        b       lk_fail
        nop
lk_path_next:
        addiu   $t7, $t7, 1
        b       lk_path_entry
        addiu   $t6, $t6, 44
lk_last:
        sb      $zero, 0($t3)
        lw      $t0, bios_cd_dir_number($zero)
        nop
        beq     $t0, $s3, lk_search
        addiu   $t0, $s3, -1
        sll     $t1, $t0, 5             # 44 n = 32 n + 8 n + 4 n
        sll     $t2, $t0, 3
        addu    $t1, $t1, $t2
        sll     $t2, $t0, 2
        addu    $t1, $t1, $t2
        lw      $a1, bios_cd_path_cache + 8($t1)
        li      $a0, 1
        jal     0xBFC03A78
        ori     $a2, $zero, bios_cd_sector_buffer
        li      $t0, 1
        bne     $v0, $t0, lk_fail
        nop
        ori     $s4, $zero, bios_cd_sector_buffer
        li      $s5, bios_cd_dir_cache
        move    $s7, $zero
lk_record:
        lbu     $t0, 0($s4)
        nop
        beqz    $t0, lk_records_done
        addu    $t1, $s4, $t0
        ori     $t2, $zero, bios_cd_sector_buffer + 2048
        sltu    $t3, $t2, $t1
        bnez    $t3, lk_record_next     # crosses the sector's end
        nop
        addiu   $a0, $s5, 4
        addiu   $a1, $s4, 2
        jal     0xBFC085D8
        li      $a2, 4
        addiu   $a0, $s5, 8
        addiu   $a1, $s4, 10
        jal     0xBFC085D8
        li      $a2, 4
        lbu     $s6, 32($s4)
        nop
        sltiu   $t0, $s6, 15
        bnez    $t0, lk_name
        nop
        li      $s6, 14
lk_name:
        addiu   $a0, $s5, 12
        addiu   $a1, $s4, 33
        jal     0xBFC085D8
        move    $a2, $s6
        addu    $t0, $s5, $s6
        sb      $zero, 12($t0)
        addiu   $s7, $s7, 1
        addiu   $s5, $s5, 24
lk_record_next:
        lbu     $t0, 0($s4)
        nop
        addu    $s4, $s4, $t0
        ori     $t2, $zero, bios_cd_sector_buffer + 2048
        sltu    $t3, $s4, $t2
        beqz    $t3, lk_records_done
        sltiu   $t4, $s7, 40
        bnez    $t4, lk_record
        nop
lk_records_done:
        sw      $s7, bios_cd_dir_count($zero)
        sw      $s3, bios_cd_dir_number($zero)
lk_search:
        lw      $t8, bios_cd_dir_count($zero)
        move    $t7, $s0
        sll     $t0, $t7, 4
        sll     $t1, $t7, 3
        addu    $t6, $t0, $t1
        addiu   $t6, $t6, bios_cd_dir_cache
lk_entry:
        sltu    $t0, $t7, $t8
        beqz    $t0, lk_fail
        addiu   $t0, $t6, 12
        addiu   $t1, $sp, 16
lk_match:
        lbu     $t2, 0($t0)
        lbu     $t3, 0($t1)
        addiu   $t0, $t0, 1
        bnez    $t2, lk_match_char
        li      $t4, 0x3F
        beqz    $t3, lk_found           # the name ended: so must the pattern, or a '?' stand
        nop
        beq     $t3, $t4, lk_found
        nop
        b       lk_entry_next
        nop
lk_match_char:
        beq     $t3, $t4, lk_match_next
        nop
        bne     $t2, $t3, lk_entry_next
        nop
lk_match_next:
        b       lk_match
        addiu   $t1, $t1, 1
lk_entry_next:
        addiu   $t7, $t7, 1
        b       lk_entry
        addiu   $t6, $t6, 24
lk_found:
        sw      $t7, bios_cd_last_match($zero)
        b       lk_out
        move    $v0, $t7
lk_fail:
        li      $v0, -1
lk_out:
        lw      $ra, 92($sp)
        lw      $s0, 60($sp)
        lw      $s1, 64($sp)
        lw      $s2, 68($sp)
        lw      $s3, 72($sp)
        lw      $s4, 76($sp)
        lw      $s5, 80($sp)
        lw      $s6, 84($sp)
        lw      $s7, 88($sp)
        jr      $ra
        addiu   $sp, $sp, 96

#@file translated/bios/cdfs/iso_volume_mount.cpp
#| The ISO 9660 reader's volume mount: the primary volume descriptor, the
#| first path-table sector into the cache, the disc identity value.
#@include translated/bios/cdfs/guest_bios_cdfs.h

        .org    0x3404 - 0x2DD8
#@fn
#| 1 when the descriptor and the path table were read and cached, else 0.
#| Marks the directory cache empty. A path-table name over 31 characters is
#| cut to its field.
mount:                                  # 0xBFC03404
        addiu   $sp, $sp, -48
        sw      $ra, 44($sp)
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $s4, 32($sp)
        li      $a0, 1
        li      $a1, 16
        jal     0xBFC03A78
        ori     $a2, $zero, bios_cd_sector_buffer
        li      $t0, 1
        bne     $v0, $t0, mt_fail
        nop
        lui     $t1, %hi(bios_rom_iso_identifier)
        addiu   $t1, $t1, %lo(bios_rom_iso_identifier)
        ori     $t2, $zero, bios_cd_sector_buffer + 1
        li      $t3, 5
mt_identifier:
        lbu     $t4, 0($t1)
        lbu     $t5, 0($t2)
        addiu   $t1, $t1, 1
        bne     $t4, $t5, mt_fail
        addiu   $t3, $t3, -1
        beqz    $t4, mt_sizes
        nop
        bnez    $t3, mt_identifier
        addiu   $t2, $t2, 1
mt_sizes:                               # both may be unaligned
        addiu   $a0, $sp, 36
        ori     $a1, $zero, bios_cd_sector_buffer + 80
        jal     0xBFC085D8
        li      $a2, 4
        addiu   $a0, $sp, 40
        ori     $a1, $zero, bios_cd_sector_buffer + 140
        jal     0xBFC085D8
        li      $a2, 4
        lw      $t0, 36($sp)
        nop
        sw      $t0, bios_cd_identity($zero)
        li      $a0, 1
        lw      $a1, 40($sp)
        jal     0xBFC03A78
        ori     $a2, $zero, bios_cd_sector_buffer
        li      $t0, 1
        bne     $v0, $t0, mt_fail
        nop
        ori     $t1, $zero, bios_cd_sector_buffer
        ori     $t2, $zero, bios_cd_sector_buffer + 2048
        lw      $t0, bios_cd_identity($zero)
mt_xor:
        lw      $t3, 0($t1)
        addiu   $t1, $t1, 4
        bne     $t1, $t2, mt_xor
        xor     $t0, $t0, $t3
        sw      $t0, bios_cd_identity($zero)
        ori     $s0, $zero, bios_cd_sector_buffer
        li      $s1, 1
        li      $s2, bios_cd_path_cache
mt_record:
        lbu     $s3, 0($s0)
        nop
        beqz    $s3, mt_done
        nop
        sw      $s1, 0($s2)
        lbu     $t1, 7($s0)
        lbu     $t0, 6($s0)
        sll     $t1, $t1, 8
        addu    $t0, $t0, $t1
        sw      $t0, 4($s2)
        addiu   $a0, $s2, 8
        addiu   $a1, $s0, 2
        jal     0xBFC085D8
        li      $a2, 4
        sltiu   $t0, $s3, 32
        bnez    $t0, mt_name
        move    $s4, $s3
        li      $s4, 31
mt_name:
        addiu   $a0, $s2, 12
        addiu   $a1, $s0, 8
        jal     0xBFC085D8
        move    $a2, $s4
        addu    $t0, $s2, $s4
        sb      $zero, 12($t0)
        andi    $t0, $s3, 1
        addu    $t0, $t0, $s3
        addiu   $t0, $t0, 8
        addu    $s0, $s0, $t0
        addiu   $s1, $s1, 1
        addiu   $s2, $s2, 44
        ori     $t1, $zero, bios_cd_sector_buffer + 2048
        sltu    $t0, $s0, $t1
        beqz    $t0, mt_done
        sltiu   $t1, $s1, 46
        bnez    $t1, mt_record
        nop
mt_done:
        addiu   $s1, $s1, -1
        sw      $zero, bios_cd_dir_number($zero)
        sw      $s1, bios_cd_path_count($zero)
        b       mt_out
        li      $v0, 1
mt_fail:
        move    $v0, $zero
mt_out:
        lw      $ra, 44($sp)
        lw      $s0, 16($sp)
        lw      $s1, 20($sp)
        lw      $s2, 24($sp)
        lw      $s3, 28($sp)
        lw      $s4, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 48

#@file translated/bios/cdfs/cd_device_files.cpp
#| The CD-ROM device's open and read: whole 2,048-byte sectors of a file
#| found through the reader's caches, valid while the disc identity stays.
#@include translated/bios/cdfs/guest_bios_cdfs.h

        .org    0x35B4 - 0x2DD8
#@fn
#| Opens path a1 into descriptor a0: upper case, ";1" appended when the path
#| has no ';', the first match. A shell opening mounts first (16 when that
#| fails); not found or over 35 characters with the suffix, 2.
cd_open:                                # 0xBFC035B4
        addiu   $sp, $sp, -64
        sw      $ra, 60($sp)
        sw      $s0, 52($sp)
        sw      $s1, 56($sp)
        move    $s0, $a0
        jal     0xBFC03000
        move    $s1, $a1
        andi    $v0, $v0, 0x10
        beqz    $v0, op_copy
        nop
        jal     0xBFC03404
        nop
        bnez    $v0, op_copy
        nop
        b       op_error
        li      $t0, 16
op_copy:
        addiu   $t3, $sp, 16
        addiu   $t4, $sp, 16 + 35
        move    $t5, $zero              # 1 once a ';' was seen
op_char:
        lbu     $t1, 0($s1)
        addiu   $s1, $s1, 1
        addiu   $t2, $t1, -0x61
        sltiu   $t2, $t2, 26
        beqz    $t2, op_case_done
        xori    $t6, $t1, 0x3B
        addiu   $t1, $t1, -0x20
op_case_done:
        bnez    $t6, op_no_semicolon
        nop
        li      $t5, 1
op_no_semicolon:
        beqz    $t1, op_end
        sltu    $t2, $t3, $t4
        beqz    $t2, op_not_found
        nop
        sb      $t1, 0($t3)
        b       op_char
        addiu   $t3, $t3, 1
op_end:                                 # without a ';', the suffix follows
        bnez    $t5, op_lookup
        sb      $zero, 0($t3)
        lui     $s1, %hi(bios_rom_version_suffix)
        addiu   $s1, $s1, %lo(bios_rom_version_suffix)
        b       op_char
        li      $t5, 1
op_lookup:
        move    $a0, $zero
        jal     0xBFC0310C
        addiu   $a1, $sp, 16
        bltz    $v0, op_not_found
        sll     $t0, $v0, 4
        sll     $t1, $v0, 3
        addu    $t0, $t0, $t1
        lw      $t1, bios_cd_dir_cache + 4($t0)
        lw      $t2, bios_cd_dir_cache + 8($t0)
        lw      $t3, bios_cd_identity($zero)
        sw      $t1, FD_first($s0)
        sw      $t2, FD_size($s0)
        sw      $zero, FD_position($s0)
        sw      $zero, FD_error($s0)
        sw      $t3, FD_unit($s0)
        b       op_out
        move    $v0, $zero
op_not_found:
        li      $t0, 2
op_error:
        sw      $t0, FD_error($s0)
        li      $v0, -1
op_out:
        lw      $ra, 60($sp)
        lw      $s0, 52($sp)
        lw      $s1, 56($sp)
        jr      $ra
        addiu   $sp, $sp, 64

        .org    0x36E0 - 0x2DD8
#@fn
#| Reads a2 bytes of descriptor a0 to a1: whole sectors from a position
#| that is a multiple of 2,048 below the size (else 22), after a mount and
#| a check of the disc identity (else 16). The count and the position stop
#| at the size; the sectors moved do not.
cd_read:                                # 0xBFC036E0
        addiu   $sp, $sp, -40
        sw      $ra, 32($sp)
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        move    $s0, $a0
        move    $s1, $a1
        move    $s2, $a2
        andi    $t0, $a2, 0x7FF
        bnez    $t0, rd_bad
        lw      $t1, FD_position($a0)
        lw      $t2, FD_size($a0)
        andi    $t0, $t1, 0x7FF
        bnez    $t0, rd_bad
        nop
        bltz    $a2, rd_bad
        sltu    $t0, $t1, $t2
        beqz    $t0, rd_bad
        nop
        jal     0xBFC03000
        nop
        andi    $v0, $v0, 0x10
        bnez    $v0, rd_busy
        nop
        jal     0xBFC03404
        nop
        beqz    $v0, rd_busy
        nop
        lw      $t0, FD_unit($s0)
        lw      $t1, bios_cd_identity($zero)
        nop
        bne     $t0, $t1, rd_busy
        srl     $s3, $s2, 11
        lw      $t0, FD_position($s0)
        lw      $a1, FD_first($s0)
        srl     $t0, $t0, 11
        addu    $a1, $a1, $t0
        move    $a0, $s3
        jal     0xBFC03A78
        move    $a2, $s1
        bne     $v0, $s3, rd_busy
        nop
        lw      $t0, FD_position($s0)
        lw      $t1, FD_size($s0)
        addu    $t2, $t0, $s2
        sltu    $t3, $t1, $t2
        beqz    $t3, rd_advance
        nop
        subu    $s2, $t1, $t0           # past the end: counted to the size
rd_advance:
        addu    $t0, $t0, $s2
        sw      $t0, FD_position($s0)
        b       rd_out
        move    $v0, $s2
rd_bad:
        b       rd_error
        li      $t0, 22
rd_busy:
        li      $t0, 16
rd_error:
        sw      $t0, FD_error($s0)
        li      $v0, -1
rd_out:
        lw      $ra, 32($sp)
        lw      $s0, 16($sp)
        lw      $s1, 20($sp)
        lw      $s2, 24($sp)
        lw      $s3, 28($sp)
        jr      $ra
        addiu   $sp, $sp, 40

#@file translated/bios/cdfs/cd_device_search.cpp
#| The CD-ROM device's directory search and change of directory.
#@include translated/bios/cdfs/guest_bios_cdfs.h

        .org    0x37F0 - 0x2DD8
#@fn
#| Next entry of the running search into record a1; 0 when it is over (a
#| disc change, a replaced directory cache, no further match). Returns the
#| cache address just past the copied name's terminator.
next_entry:                             # 0xBFC037F0
        addiu   $sp, $sp, -32
        sw      $ra, 24($sp)
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        jal     0xBFC03000
        move    $s0, $a1
        andi    $v0, $v0, 0x10
        beqz    $v0, ne_check
        nop
        lw      $s1, bios_cd_identity($zero)
        jal     0xBFC03404
        nop
        beqz    $v0, ne_none
        nop
        lw      $t0, bios_cd_identity($zero)
        nop
        beq     $t0, $s1, ne_check
        nop
        b       ne_none                 # another disc: the old identity stays
        sw      $s1, bios_cd_identity($zero)
ne_check:
        lw      $t0, bios_cd_search_first($zero)
        lw      $t1, bios_cd_search_dir($zero)
        lw      $t2, bios_cd_dir_number($zero)
        bnez    $t0, ne_step
        nop
        bne     $t1, $t2, ne_none
        nop
ne_step:
        sw      $zero, bios_cd_search_first($zero)
        lw      $a0, bios_cd_last_match($zero)
        li      $a1, bios_cd_search_pattern
        jal     0xBFC0310C
        addiu   $a0, $a0, 1
        bltz    $v0, ne_none
        sll     $t0, $v0, 4
        sll     $t1, $v0, 3
        addu    $t0, $t0, $t1
        addiu   $s1, $t0, bios_cd_dir_cache
        sw      $v0, bios_cd_last_match($zero)
        sw      $zero, 0x14($s0)
        lw      $t0, 4($s1)
        lw      $t1, 8($s1)
        addiu   $t2, $s1, 12
        sw      $t0, 0x20($s0)
        sw      $t1, 0x18($s0)
        move    $t3, $s0
ne_name:
        lbu     $t1, 0($t2)
        addiu   $t2, $t2, 1
        sb      $t1, 0($t3)
        bnez    $t1, ne_name
        addiu   $t3, $t3, 1
        b       ne_out
        move    $v0, $t2
ne_none:
        move    $v0, $zero
ne_out:
        lw      $ra, 24($sp)
        lw      $s0, 16($sp)
        lw      $s1, 20($sp)
        jr      $ra
        addiu   $sp, $sp, 32

        .org    0x38FC - 0x2DD8
#@fn
#| Starts a search for pattern a1 and fills record a2 with its first entry:
#| upper case, '*' filled with '?' to 20 characters, empty = all. A pattern
#| that needs more than 20 characters finds nothing.
first_entry:                            # 0xBFC038FC
        addiu   $sp, $sp, -32
        sw      $ra, 28($sp)
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        move    $s0, $a0
        move    $s1, $a2
        jal     0xBFC03404
        move    $s2, $a1
        beqz    $v0, fe_none
        li      $t3, bios_cd_search_pattern
        addiu   $t4, $t3, 20
        lbu     $t1, 0($s2)
        nop
        beqz    $t1, fe_fill
        nop
fe_char:
        lbu     $t1, 0($s2)
        addiu   $s2, $s2, 1
        beqz    $t1, fe_end
        li      $t2, 0x2A
        beq     $t1, $t2, fe_fill
        addiu   $t2, $t1, -0x61
        sltiu   $t2, $t2, 26
        beqz    $t2, fe_case_done
        sltu    $t5, $t3, $t4
        addiu   $t1, $t1, -0x20
fe_case_done:
        beqz    $t5, fe_none
        nop
        sb      $t1, 0($t3)
        b       fe_char
        addiu   $t3, $t3, 1
fe_fill:
        li      $t1, 0x3F
fe_fill_char:
        sltu    $t5, $t3, $t4
        beqz    $t5, fe_end
        nop
        sb      $t1, 0($t3)
        b       fe_fill_char
        addiu   $t3, $t3, 1
fe_end:
        sb      $zero, 0($t3)
        sw      $zero, bios_cd_last_match($zero)
        li      $t0, 1
        sw      $t0, bios_cd_search_first($zero)
        move    $a0, $s0
        jal     0xBFC037F0
        move    $a1, $s1
        lw      $t0, bios_cd_dir_number($zero)
        nop
        b       fe_out
        sw      $t0, bios_cd_search_dir($zero)
fe_none:
        move    $v0, $zero
fe_out:
        lw      $ra, 28($sp)
        lw      $s0, 16($sp)
        lw      $s1, 20($sp)
        lw      $s2, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 32

        .org    0x3A30 - 0x2DD8
#@fn
#| Makes a1, upper case, the current directory and mounts again. A path
#| over 127 characters is cut there and gives 0 without a mount.
change_dir:                             # 0xBFC03A30
        li      $t3, bios_cd_current_dir
cd_char:
        lbu     $t1, 0($a1)
        addiu   $a1, $a1, 1
        addiu   $t2, $t1, -0x61
        sltiu   $t2, $t2, 26
        beqz    $t2, cd_case_done
        slti    $t5, $t3, bios_cd_current_dir + 127
        addiu   $t1, $t1, -0x20
cd_case_done:
        beqz    $t1, cd_end
        sb      $t1, 0($t3)
        beqz    $t5, cd_long
        move    $v0, $zero
        b       cd_char
        addiu   $t3, $t3, 1
cd_end:
        j       0xBFC03404
        nop
cd_long:
        jr      $ra
        sb      $zero, 0($t3)

#@file translated/bios/cdfs/cd_sector_read.cpp
#| The sector read: a logical sector number turned into the drive's BCD
#| address, positioning and reading with their issue and attempt budgets.
#@include translated/bios/cdfs/guest_bios_cdfs.h

        .org    0x3A78 - 0x2DD8
#@fn
#| a0 sectors from logical sector a1 to a2, as 2,048-byte data sectors.
#| Returns a0, or -1 after the report. An error after the read request
#| starts a new attempt, positioning included, ten in all. A -1 handle is
#| an event that never comes: the completion's and the error's count as the
#| error, the short read's is not polled.
sector_read:                            # 0xBFC03A78
        addiu   $sp, $sp, -48
        sw      $ra, 40($sp)
        sw      $s0, 24($sp)
        sw      $s1, 28($sp)
        sw      $s2, 32($sp)
        sw      $s3, 36($sp)
        move    $s0, $a0
        move    $s1, $a2
        addiu   $t0, $a1, 150           # two seconds before sector 0
        li      $t1, 4500
        divu    $zero, $t0, $t1
        mflo    $t2                     # minute
        mfhi    $t0
        li      $t1, 75
        divu    $zero, $t0, $t1
        mflo    $t3                     # second
        mfhi    $t4                     # frame
        li      $t1, 10
        divu    $zero, $t2, $t1
        mflo    $t5
        mfhi    $t6
        sll     $t5, $t5, 4
        addu    $t5, $t5, $t6
        sb      $t5, 16($sp)
        divu    $zero, $t3, $t1
        mflo    $t5
        mfhi    $t6
        sll     $t5, $t5, 4
        addu    $t5, $t5, $t6
        sb      $t5, 17($sp)
        divu    $zero, $t4, $t1
        mflo    $t5
        mfhi    $t6
        sll     $t5, $t5, 4
        addu    $t5, $t5, $t6
        sb      $t5, 18($sp)
        li      $s2, 10
sr_attempt:                             # positioning, a fresh issue budget
        lui     $s3, 0x0001
        ori     $s3, $s3, 0x869F
sr_seek:
        addiu   $a0, $sp, 16
        li      $t2, 0xA0
        jalr    $t2
        li      $t1, 0x78
        addiu   $s3, $s3, -1
        bnez    $v0, sr_seek_wait
        nop
        bgtz    $s3, sr_seek
        nop
        b       sr_report
        li      $a1, 0x0B
sr_seek_wait:
        lw      $v1, bios_cd_event_complete($zero)
        lw      $a0, bios_cd_event_error($zero)
        addiu   $v1, $v1, 1
        beqz    $v1, sr_seek_error
        addiu   $a0, $a0, 1
        beqz    $a0, sr_seek_error
        nop
sr_seek_poll:
        lw      $a0, bios_cd_event_complete($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x0B
        bnez    $v0, sr_request
        nop
        lw      $a0, bios_cd_event_error($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x0B
        beqz    $v0, sr_seek_poll
        nop
sr_seek_error:
        b       sr_report
        li      $a1, 0x0C
sr_request:                             # the read, a fresh issue budget
        lui     $s3, 0x0001
        ori     $s3, $s3, 0x869F
sr_read:
        move    $a0, $s0
        move    $a1, $s1
        li      $a2, 0x80
        li      $t2, 0xA0
        jalr    $t2
        li      $t1, 0x7E
        addiu   $s3, $s3, -1
        bnez    $v0, sr_read_wait
        nop
        bgtz    $s3, sr_read
        nop
        b       sr_report
        li      $a1, 0x0C
sr_read_wait:
        lw      $v1, bios_cd_event_complete($zero)
        lw      $a0, bios_cd_event_error($zero)
        addiu   $v1, $v1, 1
        beqz    $v1, sr_read_error
        addiu   $a0, $a0, 1
        beqz    $a0, sr_read_error
        nop
sr_read_poll:                           # completion first, then error, then short read
        lw      $a0, bios_cd_event_complete($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x0B
        bnez    $v0, sr_done
        nop
        lw      $a0, bios_cd_event_error($zero)
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x0B
        bnez    $v0, sr_read_error
        nop
        lw      $a0, bios_cd_event_short_read($zero)
        nop
        addiu   $t0, $a0, 1
        beqz    $t0, sr_read_poll
        nop
        li      $t2, 0xB0
        jalr    $t2
        li      $t1, 0x0B
        beqz    $v0, sr_read_poll
        nop
        b       sr_report
        li      $a1, 0x17
sr_read_error:
        li      $a0, 0x44
        li      $a1, 0x16
        li      $t2, 0xA0
        jalr    $t2
        li      $t1, 0xA1
        addiu   $s2, $s2, -1
        bgtz    $s2, sr_attempt
        nop
        li      $a1, 0x0C
sr_report:
        li      $a0, 0x44
        li      $t2, 0xA0
        jalr    $t2
        li      $t1, 0xA1
        b       sr_out
        li      $v0, -1
sr_done:
        move    $v0, $s0
sr_out:
        lw      $ra, 40($sp)
        lw      $s0, 24($sp)
        lw      $s1, 28($sp)
        lw      $s2, 32($sp)
        lw      $s3, 36($sp)
        jr      $ra
        addiu   $sp, $sp, 48

#@file translated/bios/cdfs/cd_driver_links.cpp
#| The CD-ROM driver's hooks: its response bytes, its acknowledge switches
#| and its two interrupt-handler records.
#@include translated/bios/cdfs/guest_bios_cdfs.h

        .org    0x3CEC - 0x2DD8
#@fn
#| The driver's two response bytes through a0 and a1; returns the second.
response_bytes:                         # 0xBFC03CEC
        lbu     $t0, bios_cd_error_status($zero)
        lbu     $v0, bios_cd_error_code($zero)
        sb      $t0, 0($a0)
        jr      $ra
        sb      $v0, 0($a1)

        .org    0x3D0C - 0x2DD8
#@fn
#| Exchanges acknowledge switch a0 (0 controller, 1 DMA) for a1; returns the old.
switch_exchange:                        # 0xBFC03D0C
        sll     $t0, $a0, 2
        lw      $v0, bios_cd_handler_flags($t0)
        jr      $ra
        sw      $a1, bios_cd_handler_flags($t0)

        .org    0x3D28 - 0x2DD8
#@fn
#| Hooks the controller's and the DMA's handler records into the priority-0
#| list (C0 02h); the second call is a tail call.
hook_up:                                # 0xBFC03D28
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        li      $a1, bios_cd_controller_record
        sw      $zero, 0($a1)
        li      $t0, bios_cd_controller_handler
        sw      $t0, 4($a1)
        li      $t0, bios_cd_controller_verifier
        sw      $t0, 8($a1)
        move    $a0, $zero
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x02
        li      $a1, bios_cd_dma_record
        sw      $zero, 0($a1)
        li      $t0, bios_cd_dma_handler
        sw      $t0, 4($a1)
        li      $t0, bios_cd_dma_verifier
        sw      $t0, 8($a1)
        move    $a0, $zero
        lw      $ra, 16($sp)
        addiu   $sp, $sp, 24
        li      $t2, 0xC0
        jr      $t2
        li      $t1, 0x02

        .org    0x3DA0 - 0x2DD8
#@fn
#| Unhooks both records (C0 03h), the controller's first; the records stay.
release:                                # 0xBFC03DA0
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        move    $a0, $zero
        li      $a1, bios_cd_controller_record
        li      $t2, 0xC0
        jalr    $t2
        li      $t1, 0x03
        move    $a0, $zero
        li      $a1, bios_cd_dma_record
        lw      $ra, 16($sp)
        addiu   $sp, $sp, 24
        li      $t2, 0xC0
        jr      $t2
        li      $t1, 0x03
