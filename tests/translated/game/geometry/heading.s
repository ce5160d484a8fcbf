# The guest code of the heading direction about a ground normal, rebuilt from its calls, resume points and algorithm, as the translation in translated/game/geometry/heading.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F16A4
func_800F16A4:
        addiu   $sp, $sp, -320
        sw      $s0, 288($sp)
        sw      $s1, 292($sp)
        sw      $s2, 296($sp)
        sw      $s3, 300($sp)
        sw      $s4, 304($sp)
        sw      $s5, 308($sp)
        sw      $ra, 312($sp)
        addu    $s0, $a0, $zero         # n
        addu    $s1, $a1, $zero         # the output
        addu    $s2, $a2, $zero         # h
        lui     $v0, 0x800E             # the two reference directions
        addiu   $v0, $v0, 0x1D10
        lw      $t0, 0($v0)
        lw      $t1, 4($v0)
        lw      $t2, 8($v0)
        lw      $t3, 12($v0)
        sw      $t0, 16($sp)
        sw      $t1, 20($sp)
        sw      $t2, 24($sp)
        sw      $t3, 28($sp)
        lw      $t0, 16($v0)
        lw      $t1, 20($v0)
        lw      $t2, 24($v0)
        lw      $t3, 28($v0)
        sw      $t0, 32($sp)
        sw      $t1, 36($sp)
        sw      $t2, 40($sp)
        sw      $t3, 44($sp)
        sw      $zero, 48($sp)          # P = (0, n.y, n.z)
        lw      $v0, 4($s0)
        lw      $v1, 8($s0)
        nop
        sw      $v0, 52($sp)
        sw      $v1, 56($sp)
        addiu   $s3, $sp, 64            # w
        addiu   $s4, $sp, 80            # the rotated matrix
        addiu   $s5, $sp, 272           # c
        addiu   $a0, $sp, 16
        jal     0x800F1448
        addiu   $a1, $sp, 48
b_800F1748: # t = a when n.z < 0, else -a
        lw      $v1, 8($s0)
        nop
        bltz    $v1, b_800F175C
        addu    $a0, $v0, $zero
b_800F1758:
        subu    $a0, $zero, $v0
b_800F175C: # the default matrix record, rotated about X by t
        lui     $v0, 0x801B
        addiu   $v0, $v0, -0x32C8
        lw      $t0, 0($v0)
        lw      $t1, 4($v0)
        lw      $t2, 8($v0)
        lw      $t3, 12($v0)
        nop
        sw      $t0, 80($sp)
        sw      $t1, 84($sp)
        sw      $t2, 88($sp)
        sw      $t3, 92($sp)
        lw      $t0, 16($v0)
        lw      $t1, 20($v0)
        lw      $t2, 24($v0)
        lw      $t3, 28($v0)
        nop
        sw      $t0, 96($sp)
        sw      $t1, 100($sp)
        sw      $t2, 104($sp)
        sw      $t3, 108($sp)
        jal     0x8010C4BC
        addu    $a1, $s4, $zero
b_800F17B4: # w = matrix x R2
        addu    $a0, $s4, $zero
        addiu   $a1, $sp, 32
        addu    $a2, $s3, $zero
        jal     0x8010B75C
        nop
b_800F17C8:
        jal     0x800F1588
        addu    $a0, $s3, $zero
b_800F17D0: # c = (w x n) >> 12
        addu    $a0, $s3, $zero
        addu    $a1, $s0, $zero
        nop
        jal     0x8010C0F0
        addu    $a2, $s5, $zero
b_800F17E4:
        jal     0x800F1588
        addu    $a0, $s5, $zero
b_800F17EC: # F: columns c, n, w, the low half-words
        lw      $v0, 0($s5)
        lw      $v1, 0($s0)
        lw      $a0, 0($s3)
        sh      $v0, 112($sp)
        sh      $v1, 114($sp)
        sh      $a0, 116($sp)
        lw      $v0, 4($s5)
        lw      $v1, 4($s0)
        lw      $a0, 4($s3)
        sh      $v0, 118($sp)
        sh      $v1, 120($sp)
        sh      $a0, 122($sp)
        lw      $v0, 8($s5)
        lw      $v1, 8($s0)
        lw      $a0, 8($s3)
        sh      $v0, 124($sp)
        sh      $v1, 126($sp)
        sh      $a0, 128($sp)
        addiu   $a0, $sp, 112
        nop
        nop
        jal     0x8010C1EC
        addiu   $a1, $sp, 144
b_800F1848: # Y(h): cos, sin, sin, cos
        jal     0x8010AF5C
        addu    $a0, $s2, $zero
b_800F1850:
        sh      $v0, 176($sp)
        addu    $a0, $s2, $zero
        jal     0x8010AE8C
        sh      $zero, 178($sp)
b_800F1860:
        sh      $v0, 180($sp)
        sh      $zero, 182($sp)
        li      $v1, 4096
        sh      $v1, 184($sp)
        sh      $zero, 186($sp)
        jal     0x8010AE8C
        addu    $a0, $s2, $zero
b_800F187C:
        subu    $v0, $zero, $v0
        sh      $v0, 188($sp)
        sh      $zero, 190($sp)
        jal     0x8010AF5C
        addu    $a0, $s2, $zero
b_800F1890: # F x Y(h)
        sh      $v0, 192($sp)
        addiu   $a0, $sp, 112
        addiu   $a1, $sp, 176
        nop
        jal     0x8010B4EC
        addiu   $a2, $sp, 208
b_800F18A8: # (F x Y(h)) x transpose F
        addiu   $a0, $sp, 208
        addiu   $a1, $sp, 144
        nop
        jal     0x8010B4EC
        addiu   $a2, $sp, 240
b_800F18BC: # the output = that x w
        addiu   $a0, $sp, 240
        addu    $a1, $s3, $zero
        jal     0x8010B75C
        addu    $a2, $s1, $zero
b_800F18CC:
        jal     0x800F1588
        addu    $a0, $s1, $zero
b_800F18D4:
        lw      $ra, 312($sp)
        lw      $s5, 308($sp)
        lw      $s4, 304($sp)
        lw      $s3, 300($sp)
        lw      $s2, 296($sp)
        lw      $s1, 292($sp)
        lw      $s0, 288($sp)
        jr      $ra
        addiu   $sp, $sp, 320
