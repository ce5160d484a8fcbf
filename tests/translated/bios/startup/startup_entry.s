# The boot entry, the configuration words, the empty routine, the two
# expansion hooks and the shell hand-off, 0xBFC07390-0xBFC07577, as
# translated/bios/startup/ reads them; linked at 0xBFC07390.
        .set noreorder
        .set noat
        .text
boot_entry:                             # 0xBFC07390
        addiu   $sp, $sp, -0xB8
        sw      $ra, 0xB4($sp)
        lui     $v1, 0xBFC1             # the ROM texts; the copy leaves v1 alone
        addiu   $a1, $v1, -0x63E4       # 0xBFC09C1C, the device prefix
        jal     0xBFC06A8C
        addiu   $a0, $sp, 0x10
        addiu   $a1, $v1, -0x63DC       # 0xBFC09C24, the configuration file
        jal     0xBFC06AA8
        addiu   $a0, $sp, 0x10
        lui     $a1, 0xBFC1
        addiu   $a1, $a1, -0x63E4
        jal     0xBFC06A8C
        addiu   $a0, $sp, 0x60
        lui     $a1, 0xBFC1
        addiu   $a1, $a1, -0x63CC       # 0xBFC09C34, the default executable
        jal     0xBFC06AA8
        addiu   $a0, $sp, 0x60
        addiu   $a0, $sp, 0x10
        jal     0xBFC06C7C              # the start-up sequence, for good
        addiu   $a1, $sp, 0x60
set_words:                              # 0xBFC073E0
        lui     $v0, 1
        addiu   $v0, $v0, -0x5178       # 0xAE88
        sw      $a1, 0($v0)             # thread count
        sw      $a0, 4($v0)             # event count
        jr      $ra
        sw      $a2, 8($v0)             # stack address
get_words:                              # 0xBFC073F8
        lui     $v0, 1
        lw      $v1, -0x5170($v0)
        nop
        sw      $v1, 0($a2)
        lw      $v1, -0x5174($v0)
        nop
        sw      $v1, 0($a0)
        lw      $v1, -0x5178($v0)
        nop
        jr      $ra
        sw      $v1, 0($a1)
        jr      $ra                     # 0xBFC07424
        nop
preboot:                                # 0xBFC0742C
        lui     $v1, 0xBFC0
        lw      $v0, 0($v1)
        nop
        bne     $v0, $v1, preboot_none
        lui     $a0, 0x1F00
        addiu   $a0, $a0, 0x84
        lui     $a1, 0xBFC1
        addiu   $a1, $a1, -0x63C0       # 0xBFC09C40
preboot_next:
        lb      $v0, 0($a0)
        lb      $v1, 0($a1)
        addiu   $a0, $a0, 1
        bne     $v0, $v1, preboot_none
        addiu   $a1, $a1, 1
        bne     $v0, $zero, preboot_next
        nop
        lui     $v0, 0x1F00
        lw      $v0, 0x80($v0)
        nop
        jr      $v0
        nop
preboot_none:
        jr      $ra
        nop
postshell:                              # 0xBFC07484
        lui     $v1, 0xBFC0
        lw      $v0, 0($v1)
        nop
        bne     $v0, $v1, postshell_none
        lui     $a0, 0x1F00
        addiu   $a0, $a0, 0x04
        lui     $a1, 0xBFC1
        addiu   $a1, $a1, -0x63C0
postshell_next:
        lb      $v0, 0($a0)
        lb      $v1, 0($a1)
        addiu   $a0, $a0, 1
        bne     $v0, $v1, postshell_none
        addiu   $a1, $a1, 1
        bne     $v0, $zero, postshell_next
        nop
        lui     $v0, 0x1F00
        lw      $v0, 0x00($v0)
        nop
        jr      $v0
        nop
postshell_none:
        jr      $ra
        nop
handoff:                                # 0xBFC074DC
        addiu   $sp, $sp, -0x30
        sw      $s0, 0x20($sp)
        sw      $s2, 0x28($sp)
        sw      $s1, 0x24($sp)
        sw      $ra, 0x2C($sp)
        addu    $s2, $a0, $zero
        lui     $a1, 0xBFC1
        addiu   $a1, $a1, -0x5B00       # 0xBFC0A500, the shell image
        lui     $s0, 0xBFC2
        addiu   $s0, $s0, -0x1DBC       # 0xBFC1E244, its end
        subu    $s0, $s0, $a1
        lui     $a0, 0x8003
        ori     $s1, $zero, 0x8000      # the largest piece
handoff_piece:
        sltu    $v0, $s1, $s0
        beq     $v0, $zero, handoff_copy
        addu    $a2, $s0, $zero
        addu    $a2, $s1, $zero
handoff_copy:
        sw      $a2, 0x18($sp)
        sw      $a1, 0x14($sp)
        sw      $a0, 0x10($sp)
        jal     0xBFC085D8
        nop
        lw      $a2, 0x18($sp)
        lw      $a0, 0x10($sp)
        lw      $a1, 0x14($sp)
        subu    $s0, $s0, $a2
        addu    $a0, $a0, $a2
        bne     $s0, $zero, handoff_piece
        addu    $a1, $a1, $a2
        jal     0xBFC057F0
        nop
        lw      $ra, 0x2C($sp)
        lw      $s1, 0x24($sp)
        lw      $s0, 0x20($sp)
        addu    $a0, $s2, $zero
        lw      $s2, 0x28($sp)
        lui     $v0, 0x8003
        jr      $v0                     # the shell returns to our caller
        addiu   $sp, $sp, 0x30
