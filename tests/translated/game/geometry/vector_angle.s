# The guest code of the vector angle, the dominant component and the normalisation, rebuilt from their calls, resume points and algorithms, as the translation in translated/game/geometry/vector_angle.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F1448
func_800F1448:
        addiu   $sp, $sp, -40
        sw      $s0, 32($sp)
        sw      $ra, 36($sp)
        lw      $v0, 0($a0)             # dot = a.b >> 12
        lw      $v1, 0($a1)
        lw      $t0, 4($a0)
        mult    $v0, $v1
        lw      $v1, 4($a1)
        lw      $v0, 8($a0)
        mflo    $t1
        nop
        nop
        mult    $t0, $v1
        lw      $v1, 8($a1)
        mflo    $t0
        addu    $t1, $t1, $t0
        nop
        mult    $v0, $v1
        mflo    $v0
        addu    $t1, $t1, $v0
        sra     $s0, $t1, 12
        jal     0x8010C0F0              # c = (a x b) >> 12
        addiu   $a2, $sp, 16
b_800F14A4: # s = c.c >> 12
        lw      $v0, 16($sp)
        lw      $v1, 20($sp)
        mult    $v0, $v0
        lw      $a0, 24($sp)
        mflo    $v0
        nop
        nop
        mult    $v1, $v1
        mflo    $v1
        nop
        nop
        mult    $a0, $a0
        addu    $v0, $v0, $v1
        mflo    $a0
        addu    $a0, $v0, $a0
        jal     0x8010B44C
        sra     $a0, $a0, 12
b_800F14E8: # the angle of (dot, |c|)
        addu    $a0, $v0, $zero
        jal     0x8011007C
        addu    $a1, $s0, $zero
b_800F14F4:
        lw      $ra, 36($sp)
        lw      $s0, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 40
func_800F1504: # magnitudes |x| v1, |y| a3, |z| t0
        addu    $v1, $a0, $zero
        bgez    $v1, b_800F1514
        addu    $a3, $a1, $zero
b_800F1510:
        subu    $v1, $zero, $v1
b_800F1514:
        bgez    $a3, b_800F1520
        addu    $t0, $a2, $zero
b_800F151C:
        subu    $a3, $zero, $a3
b_800F1520:
        bgez    $t0, b_800F152C
        nop
b_800F1528:
        subu    $t0, $zero, $t0
b_800F152C: # x unless |y| or |z| is larger
        slt     $v0, $v1, $a3
        bne     $v0, $zero, func_800F154C
        nop
b_800F1538:
        slt     $v0, $v1, $t0
        bne     $v0, $zero, func_800F1568
        nop
b_800F1544:
        jr      $ra
        addu    $v0, $a0, $zero
func_800F154C: # y unless |z| is larger
        slt     $v0, $a3, $t0
        beq     $v0, $zero, b_800F1560
        nop
b_800F1558:
        j       func_800F1568
        nop
b_800F1560:
        jr      $ra
        addu    $v0, $a1, $zero
func_800F1568: # z: its magnitude with its sign
        addu    $v0, $t0, $zero
        nop
        bgez    $a2, b_800F157C
        nop
b_800F1578:
        subu    $v0, $zero, $v0
b_800F157C:
        nop
        jr      $ra
        nop
func_800F1588:
        addiu   $sp, $sp, -40
        sw      $s0, 32($sp)
        addu    $s0, $a0, $zero
        sw      $ra, 36($sp)
        lw      $a0, 0($s0)             # the copy at sp+16
        lw      $a1, 4($s0)
        lw      $a2, 8($s0)
        sw      $a0, 16($sp)
        sw      $a1, 20($sp)
        sw      $a2, 24($sp)
        nop
        jal     0x800F1504
        nop
b_800F15BC: # |m|
        bgez    $v0, b_800F15C8
        addu    $a0, $v0, $zero
b_800F15C4:
        subu    $a0, $zero, $v0
b_800F15C8:
        jal     0x8010B10C
        nop
b_800F15D0: # k = 1 for a root of 0
        bne     $v0, $zero, b_800F15DC
        nop
b_800F15D8:
        li      $v0, 1
b_800F15DC: # the copy divided by k, x, y, z in turn
        lw      $v1, 16($sp)
        nop
        div     $zero, $v1, $v0
        bne     $v0, $zero, b_800F15F4
        nop
b_800F15F0:
        nop                             # break 7
b_800F15F4:
        li      $at, -1
        bne     $v0, $at, b_800F160C
        lui     $at, 0x8000
b_800F1600:
        bne     $v1, $at, b_800F160C
        nop
b_800F1608:
        nop                             # break 6
b_800F160C:
        mflo    $v1
        sw      $v1, 16($sp)
        lw      $v1, 20($sp)
        nop
        div     $zero, $v1, $v0
        bne     $v0, $zero, b_800F162C
        nop
b_800F1628:
        nop                             # break 7
b_800F162C:
        li      $at, -1
        bne     $v0, $at, b_800F1644
        lui     $at, 0x8000
b_800F1638:
        bne     $v1, $at, b_800F1644
        nop
b_800F1640:
        nop                             # break 6
b_800F1644:
        mflo    $v1
        sw      $v1, 20($sp)
        lw      $v1, 24($sp)
        nop
        div     $zero, $v1, $v0
        bne     $v0, $zero, b_800F1664
        nop
b_800F1660:
        nop                             # break 7
b_800F1664:
        li      $at, -1
        bne     $v0, $at, b_800F167C
        lui     $at, 0x8000
b_800F1670:
        bne     $v1, $at, b_800F167C
        nop
b_800F1678:
        nop                             # break 6
b_800F167C:
        mflo    $v1
        sw      $v1, 24($sp)
        nop
        addiu   $a0, $sp, 16
        jal     0x8010B23C
        addu    $a1, $s0, $zero
b_800F1694:
        lw      $ra, 36($sp)
        lw      $s0, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 40
