# The exit routine, the main routine, the pointer clear and the boot main,
# 0xBFC00084-0xBFC0039B; linked at 0xBFC00084.
        .set noreorder
        .set noat
        .text
exit:                                   # 0xBFC00084
        addiu   $sp, $sp, -40
        sw      $s2, 28($sp)
        sw      $s1, 24($sp)
        sw      $s3, 32($sp)
        sw      $s0, 20($sp)
        sw      $ra, 36($sp)
        sw      $a0, 40($sp)
        addu    $s0, $zero, $zero
        lui     $s1, 0x0001
        addiu   $s1, $s1, -0x4F2C       # 0xB0D4: the exit calls
        lui     $s2, 0x0001
        addiu   $s2, $s2, -0x4FAC       # 0xB054: their arguments
        lui     $s3, 0x0001
exit_next:                              # 0xBFC000B8
        lbu     $v0, -0x4EAC($s3)       # 0xB154: the count
        nop
        sltu    $v0, $s0, $v0
        bne     $v0, $zero, exit_call
        nop
        lui     $s1, 0xBFC0
        addiu   $s1, $s1, 0x84
        lui     $s0, 0xBFC0
        addiu   $s0, $s0, 0x84
        subu    $s0, $s0, $s1
        sra     $s0, $s0, 2
exit_table:                             # 0xBFC000E4
        addiu   $s0, $s0, -1
exit_table_test:                        # 0xBFC000E8
        bgez    $s0, exit_table_call
        sll     $v0, $s0, 2
        lw      $a0, 40($sp)
        jal     0xBFC09108
        nop
exit_call:                              # 0xBFC000FC
        sll     $v0, $s0, 2
        addu    $v1, $s1, $v0
        addu    $v0, $v0, $s2
        lw      $v1, 0($v1)
        lw      $a0, 0($v0)
        jalr    $v1
        addiu   $s0, $s0, 1
        b       exit_next
        andi    $s0, $s0, 0xFF
exit_table_call:                        # 0xBFC00120
        addu    $v0, $v0, $s1
        lw      $v0, 0($v0)
        nop
        beq     $v0, $zero, exit_table
        nop
        jalr    $v0
        addiu   $s0, $s0, -1
        b       exit_table_test
        nop
main:                                   # 0xBFC00144
        lui     $v0, 0
        addiu   $sp, $sp, -24
        addiu   $v0, $v0, 0x60
        addiu   $v1, $zero, 0xFF
        sw      $ra, 20($sp)
        sw      $s0, 16($sp)
        sw      $v1, 8($v0)
        sw      $zero, 4($v0)
        lui     $s0, 0xBF80
        addiu   $v0, $zero, 0x0F
        sb      $v0, 0x2041($s0)
        jal     0xBFC069F4
        nop
        jal     0xBFC0742C
        nop
        addiu   $v0, $zero, 0x0E
        sb      $v0, 0x2041($s0)
        jal     0xBFC07424
        nop
        lui     $v0, 0
        jal     0xBFC07390
        sw      $zero, 0x4C68($v0)
pointer_clear:                          # 0xBFC0019C
        lui     $v0, 0
        lw      $v0, 0x4B88($v0)
        jr      $ra
        sw      $zero, 0($v0)
boot_main:                              # 0xBFC001AC
        lui     $t0, 0x0003
        ori     $t0, $t0, 0x1125
        lui     $at, 0x1F80
        sw      $t0, 0x1020($at)
        lui     $t0, 0x1F00
        lui     $at, 0x1F80
        sw      $t0, 0x1000($at)
        lui     $t0, 0x1F80
        ori     $t0, $t0, 0x2000
        lui     $at, 0x1F80
        sw      $t0, 0x1004($at)
        lui     $t0, 0x0013
        ori     $t0, $t0, 0x243F
        lui     $at, 0x1F80
        sw      $t0, 0x1008($at)
        lui     $t0, 0x2009
        ori     $t0, $t0, 0x31E1
        lui     $at, 0x1F80
        sw      $t0, 0x1014($at)
        lui     $t0, 0x0002
        ori     $t0, $t0, 0x0843
        lui     $at, 0x1F80
        sw      $t0, 0x1018($at)
        addiu   $t0, $zero, 0x3022
        lui     $at, 0x1F80
        sw      $t0, 0x100C($at)
        lui     $t0, 0x0008
        ori     $t0, $t0, 0x0777
        lui     $at, 0x1F80
        sw      $t0, 0x101C($at)
        addu    $at, $zero, $zero       # 0xBFC00224: registers 1-31 cleared
        addu    $v0, $zero, $zero
        addu    $v1, $zero, $zero
        addu    $a0, $zero, $zero
        addu    $a1, $zero, $zero
        addu    $a2, $zero, $zero
        addu    $a3, $zero, $zero
        addu    $t0, $zero, $zero
        addu    $t1, $zero, $zero
        addu    $t2, $zero, $zero
        addu    $t3, $zero, $zero
        addu    $t4, $zero, $zero
        addu    $t5, $zero, $zero
        addu    $t6, $zero, $zero
        addu    $t7, $zero, $zero
        addu    $s0, $zero, $zero
        addu    $s1, $zero, $zero
        addu    $s2, $zero, $zero
        addu    $s3, $zero, $zero
        addu    $s4, $zero, $zero
        addu    $s5, $zero, $zero
        addu    $s6, $zero, $zero
        addu    $s7, $zero, $zero
        addu    $t8, $zero, $zero
        addu    $t9, $zero, $zero
        addu    $k0, $zero, $zero
        addu    $k1, $zero, $zero
        addu    $gp, $zero, $zero
        addu    $sp, $zero, $zero
        addu    $fp, $zero, $zero
        addu    $ra, $zero, $zero
        jal     0xBFC057F0
        nop
        mtc0    $zero, $7
        nop
        mtc0    $zero, $3
        nop
        mtc0    $zero, $5
        nop
        mtc0    $zero, $6
        nop
        mtc0    $zero, $9
        nop
        mtc0    $zero, $11
        nop
        mtc0    $zero, $12
        nop
        mtc0    $zero, $13
        nop
        lui     $t0, 0x4000
        mtc0    $t0, $12
        nop
        lui     $t0, 0
        addiu   $t0, $t0, 0x0500
        lui     $t1, 0
        addiu   $t1, $t1, 0x4BA0
        lui     $t2, 0xBFC2
        addiu   $t2, $t2, -0x1B2C
        beq     $t0, $t1, copied
        nop
copy:                                   # 0xBFC00314
        lw      $t3, 0($t2)
        nop
        sw      $t3, 0($t0)
        addiu   $t0, $t0, 4
        addiu   $t2, $t2, 4
        bne     $t0, $t1, copy
        nop
copied:                                 # 0xBFC00330
        lui     $t0, 0
        addiu   $t0, $t0, 0x4BA0
        lui     $t1, 0x0001
        addiu   $t1, $t1, -0x4EA4
        beq     $t0, $t1, cleared
        nop
clear:                                  # 0xBFC00348
        sw      $zero, 0($t0)
        addiu   $t0, $t0, 4
        bne     $t0, $t1, clear
        nop
cleared:                                # 0xBFC00358
        lui     $sp, 0x8020
        addiu   $sp, $sp, -0x100
        addu    $fp, $sp, $zero
        addiu   $t0, $zero, 0x0B88
        lui     $at, 0x1F80
        sw      $t0, 0x1060($at)
        addiu   $t0, $zero, 2
        sw      $t0, 0x60($zero)
        jal     0xBFC0912C
        nop
        lui     $t0, 0x1F80
        ori     $t0, $t0, 0x2080
        addiu   $t1, $zero, 0x0A
        sb      $t1, 0($t0)
        sb      $t1, 1($t0)
spin:                                   # 0xBFC00394
        b       spin
        nop
