# The memory-card layer's entries for the card device, 0xBFC016C0-0xBFC01A43:
# the header read request, the port check and the format entry, as
# translated/bios/card_engine/ reads them; linked at 0xBFC016C0. The words
# between them stay empty here.
        .set noreorder
        .set noat
        .text
        .equ bios_card_op_state, 0x4BA4
        .equ bios_card_op_descriptor, 0x4BAC
        .equ bios_card_load_phase, 0x4C80
        .equ bios_card_auto_format, 0x4BA0
        .equ bios_card_broken_sectors, 0x4C88
        .equ bios_card_frame_buffer, 0x4D28
        .equ bios_card_directory, 0x4E28
first:

## Header read request: a0 = channel. The port takes state 4 and the load
## phase 1 once sector 0's read has started; 1 then, 0 when it was refused.
F_header_request:
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        sw      $s0, 16($sp)
        sra     $t0, $a0, 31
        srl     $t0, $t0, 28
        addu    $t0, $a0, $t0
        sra     $t0, $t0, 4
        sll     $s0, $t0, 2
        addiu   $t1, $zero, 4
        sw      $t1, bios_card_op_state($s0)
        sll     $a2, $t0, 7
        addiu   $a2, $a2, bios_card_frame_buffer
        addu    $a1, $zero, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4F
        beq     $v0, $zero, B_hr_refused
        addiu   $t0, $zero, 4
        sw      $t0, bios_card_op_state($s0)
        addiu   $t0, $zero, 1
        sw      $t0, bios_card_load_phase($s0)
        b       B_hr_out
        addiu   $v0, $zero, 1
B_hr_refused:
        sw      $zero, bios_card_op_state($s0)
        addu    $v0, $zero, $zero
B_hr_out:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x1830 - 0x16C0
## Port check: a0 = channel. A header read that cannot start empties the
## cache; "MC" keeps it; completion flag 3 reloads the card; no "MC" formats
## it while auto-format is on.
F_port_check:
        addiu   $sp, $sp, -32
        sw      $ra, 28($sp)
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        addu    $s0, $a0, $zero
        sra     $t0, $a0, 31
        srl     $t0, $t0, 28
        addu    $t0, $a0, $t0
        sra     $s1, $t0, 4
        sll     $a2, $s1, 7
        addiu   $a2, $a2, bios_card_frame_buffer
        addu    $a1, $zero, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4F
        bne     $v0, $zero, B_pc_wait
        sll     $t1, $s1, 9
## refused: every entry zero, every slot free
        sll     $t2, $s1, 5
        subu    $t1, $t1, $t2
        addiu   $s2, $t1, bios_card_directory
        addiu   $s1, $s2, 480
B_pc_clear:
        addu    $a0, $s2, $zero
        jal     0xBFC06084
        addiu   $a1, $zero, 32
        addiu   $s2, $s2, 32
        bne     $s2, $s1, B_pc_clear
        nop
        sra     $t0, $s0, 31
        srl     $t0, $t0, 28
        addu    $t0, $s0, $t0
        sra     $t0, $t0, 4
        sll     $t1, $t0, 6
        sll     $t0, $t0, 4
        addu    $t0, $t1, $t0
        addiu   $t0, $t0, bios_card_broken_sectors
        addiu   $t1, $t0, 80
        addiu   $t2, $zero, -1
B_pc_free_slot:
        sw      $t2, 0($t0)
        addiu   $t0, $t0, 4
        bne     $t0, $t1, B_pc_free_slot
        nop
        b       B_pc_out
        addu    $v0, $zero, $zero
## the header read's end
B_pc_wait:
        jal     0xBFC0767C
        nop
        addiu   $t0, $zero, 3
        beq     $v0, $t0, B_pc_reload
        nop
        bne     $v0, $zero, B_pc_out
        addu    $v0, $zero, $zero
## completed: "MC" keeps the cache
        sll     $t0, $s1, 7
        addiu   $t0, $t0, bios_card_frame_buffer
        lbu     $t1, 0($t0)
        lbu     $t2, 1($t0)
        addiu   $t3, $zero, 0x4D
        bne     $t1, $t3, B_pc_no_header
        addiu   $t3, $zero, 0x43
        beq     $t2, $t3, B_pc_out
        addiu   $v0, $zero, 1
B_pc_no_header:
        lw      $t0, bios_card_auto_format($zero)
        nop
        beq     $t0, $zero, B_pc_out
        addu    $v0, $zero, $zero
## no "MC" and auto-format on: the format's result
        addu    $a0, $s0, $zero
        lw      $ra, 28($sp)
        lw      $s0, 16($sp)
        lw      $s1, 20($sp)
        lw      $s2, 24($sp)
        j       0xBFC006C8
        addiu   $sp, $sp, 32
## flag 3: the loader's result
B_pc_reload:
        addu    $a0, $s0, $zero
        lw      $ra, 28($sp)
        lw      $s0, 16($sp)
        lw      $s1, 20($sp)
        lw      $s2, 24($sp)
        j       0xBFC00894
        addiu   $sp, $sp, 32
B_pc_out:
        lw      $ra, 28($sp)
        lw      $s0, 16($sp)
        lw      $s1, 20($sp)
        lw      $s2, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 32

        .org    0x19B4 - 0x16C0
## Format entry: a0 = descriptor; 0 and error 0 when the card was formatted,
## 1 and error 16 when the port is busy or the format failed.
F_format_entry:
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        sw      $s0, 16($sp)
        addu    $s0, $a0, $zero
        lw      $t0, 4($a0)
        nop
        sra     $t1, $t0, 31
        srl     $t1, $t1, 28
        addu    $t1, $t0, $t1
        sra     $t1, $t1, 4
        sll     $t1, $t1, 2
        lw      $t1, bios_card_op_state($t1)
        nop
        bne     $t1, $zero, B_fe_fail
        nop
        jal     0xBFC07578
        nop
        lw      $a0, 4($s0)
        jal     0xBFC006C8
        nop
        bne     $v0, $zero, B_fe_ok
        nop
## busy or failed: error 16
B_fe_fail:
        addiu   $t0, $zero, 16
        sw      $t0, 0x18($s0)
        b       B_fe_out
        addiu   $v0, $zero, 1
B_fe_ok:
        sw      $zero, 0x18($s0)
        addu    $v0, $zero, $zero
B_fe_out:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
