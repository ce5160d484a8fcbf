# The memory-card layer's card device checks, 0xBFC016C0-0xBFC01A43: the
# format entry, as generated/bios/card_engine/ reads it; linked at
# 0xBFC016C0. The words between them stay empty here.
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
