# The guest code of the collision region test and the push-back, rebuilt from their algorithms, as the translation in translated/game/geometry/collision_region.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F1AEC
func_800F1AEC:
        addiu   $sp, $sp, -48
        sw      $s0, 0($sp)
        sw      $s1, 4($sp)
        sw      $s2, 8($sp)
        sw      $s3, 12($sp)
        sw      $s4, 16($sp)
        sw      $s5, 20($sp)
        sw      $s6, 24($sp)
        sw      $s7, 28($sp)
        sw      $fp, 32($sp)
        addu    $s0, $a0, $zero         # P
        sw      $zero, 0($a1)           # found 0, hit group -1
        li      $v0, -1
        lui     $at, 0x8014
        sw      $v0, -0x45F0($at)
        lui     $v0, 0x8014
        lh      $v0, -0x45B6($v0)       # game state 2 ignores the height
        li      $v1, 2
        beq     $v0, $v1, b_800F1B50
        nop
b_800F1B3C:
        lw      $v0, 4($s0)
        nop
        slti    $v0, $v0, -1500
        bne     $v0, $zero, b_800F1DB4
        nop
b_800F1B50:
        lui     $v0, 0x8014
        lw      $v0, -0x4608($v0)       # the group count
        nop
        blez    $v0, b_800F1DB4
        addu    $s1, $zero, $zero
b_800F1B64: # group g: its kind
        sll     $v0, $s1, 2
        addu    $v0, $v0, $s1
        sll     $v0, $v0, 2
        lui     $v1, 0x8014
        addiu   $v1, $v1, 0x2F30
        addu    $s2, $v1, $v0
        lh      $v0, 0($s2)
        nop
        slti    $v1, $v0, 8
        beq     $v1, $zero, b_800F1D9C
        slti    $v1, $v0, 6
b_800F1B90:
        beq     $v1, $zero, b_800F1C28
        sll     $fp, $s1, 2
b_800F1B98: # below 6: the enable word
        lui     $at, 0x8018
        addu    $at, $at, $fp
        lw      $v1, -0x20F0($at)
        nop
        beq     $v1, $zero, b_800F1D9C
        andi    $v0, $v0, 0xFFFF
b_800F1BB0: # kinds 2 and 3: the state word
        addiu   $v0, $v0, -2
        sltiu   $v0, $v0, 2
        beq     $v0, $zero, b_800F1BD8
        nop
b_800F1BC0:
        lui     $at, 0x8018
        addu    $at, $at, $fp
        lw      $v1, -0x2078($at)
        li      $v0, 1
        bne     $v1, $v0, b_800F1D9C
        nop
b_800F1BD8: # within 1000 of the centre in x or in z
        lh      $v0, 4($s2)
        lw      $v1, 0($s0)
        nop
        subu    $v0, $v1, $v0
        bgez    $v0, b_800F1BF4
        nop
b_800F1BF0:
        subu    $v0, $zero, $v0
b_800F1BF4:
        slti    $v0, $v0, 1001
        bne     $v0, $zero, b_800F1C28
        nop
b_800F1C00:
        lh      $v0, 8($s2)
        lw      $v1, 8($s0)
        nop
        subu    $v0, $v1, $v0
        bgez    $v0, b_800F1C1C
        nop
b_800F1C18:
        subu    $v0, $zero, $v0
b_800F1C1C:
        slti    $v0, $v0, 1001
        beq     $v0, $zero, b_800F1D9C
        nop
b_800F1C28: # the quad count and array
        lui     $at, 0x8018
        sll     $v0, $s1, 1
        addu    $at, $at, $v0
        lh      $s3, -0x06E6($at)
        nop
        blez    $s3, b_800F1D9C
        sll     $v0, $s1, 2
b_800F1C44:
        lui     $at, 0x8014
        addu    $at, $at, $v0
        lw      $s4, -0x4208($at)
        addu    $s5, $zero, $zero
b_800F1C54: # quad k: all four edge values above 0
        lw      $t0, 0($s0)
        lw      $t1, 8($s0)
        lhu     $v0, 0($s4)
        lhu     $v1, 2($s4)
        subu    $v0, $t0, $v0
        subu    $v1, $t1, $v1
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        sll     $v1, $v1, 16
        sra     $v1, $v1, 16
        lh      $a3, 16($s4)
        lh      $t2, 18($s4)
        mult    $a3, $v1
        mflo    $s7
        mult    $t2, $v0
        mflo    $v0
        subu    $s7, $s7, $v0
        blez    $s7, b_800F1D8C
        nop
b_800F1CA0:
        lhu     $v0, 4($s4)
        lhu     $v1, 6($s4)
        subu    $v0, $t0, $v0
        subu    $v1, $t1, $v1
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        sll     $v1, $v1, 16
        sra     $v1, $v1, 16
        lh      $a3, 20($s4)
        lh      $t2, 22($s4)
        mult    $a3, $v1
        mflo    $s6
        mult    $t2, $v0
        mflo    $v0
        subu    $s6, $s6, $v0
        blez    $s6, b_800F1D8C
        nop
b_800F1CE4:
        lhu     $v0, 8($s4)
        lhu     $v1, 10($s4)
        subu    $v0, $t0, $v0
        subu    $v1, $t1, $v1
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        sll     $v1, $v1, 16
        sra     $v1, $v1, 16
        lh      $a3, 24($s4)
        lh      $t2, 26($s4)
        mult    $a3, $v1
        mflo    $s6
        mult    $t2, $v0
        mflo    $v0
        subu    $s6, $s6, $v0
        blez    $s6, b_800F1D8C
        nop
b_800F1D28:
        lhu     $v0, 12($s4)
        lhu     $v1, 14($s4)
        subu    $v0, $t0, $v0
        subu    $v1, $t1, $v1
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        sll     $v1, $v1, 16
        sra     $v1, $v1, 16
        lh      $a3, 28($s4)
        lh      $t2, 30($s4)
        mult    $a3, $v1
        mflo    $s6
        mult    $t2, $v0
        mflo    $v0
        subu    $s6, $s6, $v0
        blez    $s6, b_800F1D8C
        nop
b_800F1D6C: # a hit: found + 1, the quad and the group, c0
        lw      $v0, 0($a1)
        sw      $s5, 0($a2)
        addiu   $v0, $v0, 1
        sw      $v0, 0($a1)
        lui     $at, 0x8014
        sw      $s1, -0x45F0($at)
        j       b_800F1DB8
        addu    $v0, $s7, $zero
b_800F1D8C:
        addiu   $s5, $s5, 1
        slt     $v0, $s5, $s3
        bne     $v0, $zero, b_800F1C54
        addiu   $s4, $s4, 60
b_800F1D9C: # the group count read again
        lui     $v0, 0x8014
        lw      $v0, -0x4608($v0)
        addiu   $s1, $s1, 1
        slt     $v0, $s1, $v0
        bne     $v0, $zero, b_800F1B64
        nop
b_800F1DB4:
        li      $v0, -1
b_800F1DB8:
        lw      $s0, 0($sp)
        lw      $s1, 4($sp)
        lw      $s2, 8($sp)
        lw      $s3, 12($sp)
        lw      $s4, 16($sp)
        lw      $s5, 20($sp)
        lw      $s6, 24($sp)
        lw      $s7, 28($sp)
        lw      $fp, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 48
func_800F1DE4: # the hit quad Q and d = c / L
        lui     $v0, 0x8014
        lw      $v0, -0x45F0($v0)
        lw      $v1, 0($a1)
        sll     $v0, $v0, 2
        lui     $at, 0x8014
        addu    $at, $at, $v0
        lw      $t0, -0x4208($at)
        sll     $v0, $v1, 4
        subu    $v0, $v0, $v1
        sll     $v0, $v0, 2
        addu    $t0, $t0, $v0
        lw      $t1, 56($t0)
        lw      $v0, 0($a2)
        nop
        div     $zero, $v0, $t1
        bne     $t1, $zero, b_800F1E2C
        nop
b_800F1E28:
        nop                             # break 7
b_800F1E2C:
        li      $at, -1
        bne     $t1, $at, b_800F1E44
        lui     $at, 0x8000
b_800F1E38:
        bne     $v0, $at, b_800F1E44
        nop
b_800F1E40:
        nop                             # break 6
b_800F1E44:
        mflo    $t2
        lh      $t3, 48($t0)
        lh      $t4, 50($t0)
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        subu    $v0, $zero, $t3
        mult    $v0, $t2
        mflo    $v0
        bgez    $v0, b_800F1E84
        nop
b_800F1E80:
        addiu   $v0, $v0, 4095
b_800F1E84:
        sra     $t5, $v0, 12
        subu    $v0, $zero, $t4
        mult    $v0, $t2
        mflo    $v0
        bgez    $v0, b_800F1EA0
        nop
b_800F1E9C:
        addiu   $v0, $v0, 4095
b_800F1EA0:
        sra     $t6, $v0, 12
        li      $v1, 170
        mult    $t3, $v1
        mflo    $v0
        bgez    $v0, b_800F1EBC
        nop
b_800F1EB8:
        addiu   $v0, $v0, 4095
b_800F1EBC:
        sra     $t7, $v0, 12
        mult    $t4, $v1
        mflo    $v0
        bgez    $v0, b_800F1ED4
        nop
b_800F1ED0:
        addiu   $v0, $v0, 4095
b_800F1ED4:
        sra     $t8, $v0, 12
        lw      $v0, 0($a0)             # P.x += ox + mx, P.z += oz + mz
        nop
        addu    $v0, $v0, $t5
        addu    $v0, $v0, $t7
        sw      $v0, 0($a0)
        lw      $v0, 8($a0)
        nop
        addu    $v0, $v0, $t6
        addu    $v0, $v0, $t8
        jr      $ra
        sw      $v0, 8($a0)
