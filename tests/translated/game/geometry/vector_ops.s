# The guest code of the vector sum, difference and projections, rebuilt from their algorithms, as the translation in translated/game/geometry/vector_ops.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F1F04
func_800F1F04:
        lw      $v0, 0($a0)
        lw      $v1, 20($a1)
        nop
        addu    $v0, $v0, $v1
        sw      $v0, 0($a0)
        lw      $v0, 4($a0)
        lw      $v1, 24($a1)
        nop
        addu    $v0, $v0, $v1
        sw      $v0, 4($a0)
        lw      $v0, 8($a0)
        lw      $v1, 28($a1)
        nop
        addu    $v0, $v0, $v1
        jr      $ra
        sw      $v0, 8($a0)
func_800F1F44:
        lw      $v0, 0($a1)
        lw      $v1, 0($a0)
        nop
        subu    $v0, $v0, $v1
        sw      $v0, 0($a2)
        lw      $v0, 4($a1)
        lw      $v1, 4($a0)
        nop
        subu    $v0, $v0, $v1
        sw      $v0, 4($a2)
        lw      $v0, 8($a1)
        lw      $v1, 8($a0)
        nop
        subu    $v0, $v0, $v1
        jr      $ra
        sw      $v0, 8($a2)
func_800F1F84:
        lw      $v0, 0($a0)
        lw      $v1, 4($a0)
        lw      $a3, 8($a0)
        or      $v0, $v0, $v1
        or      $v0, $v0, $a3
        beq     $v0, $zero, func_800F20F8
        nop
b_800F1FA0: # B zero?
        lw      $v0, 0($a1)
        lw      $v1, 4($a1)
        lw      $a3, 8($a1)
        or      $v0, $v0, $v1
        or      $v0, $v0, $a3
        beq     $v0, $zero, func_800F20F8
        nop
b_800F1FBC: # d = B.A
        lw      $v0, 0($a1)
        lw      $v1, 0($a0)
        nop
        mult    $v0, $v1
        mflo    $t0
        lw      $v0, 4($a1)
        lw      $v1, 4($a0)
        nop
        mult    $v0, $v1
        mflo    $v0
        addu    $t0, $t0, $v0
        lw      $v0, 8($a1)
        lw      $v1, 8($a0)
        nop
        mult    $v0, $v1
        mflo    $v0
        addu    $t0, $t0, $v0           # n = A.A
        lw      $t2, 0($a0)
        nop
        mult    $t2, $t2
        mflo    $t1
        lw      $v0, 4($a0)
        nop
        mult    $v0, $v0
        mflo    $v0
        addu    $t1, $t1, $v0
        lw      $v0, 8($a0)
        nop
        mult    $v0, $v0
        mflo    $v0
        addu    $t1, $t1, $v0
        mult    $t0, $t2                # P.x = d * A.x / n
        mflo    $v0
        nop
        div     $zero, $v0, $t1
        bne     $t1, $zero, b_800F2054
        nop
b_800F2050:
        nop                             # break 7
b_800F2054:
        li      $at, -1
        bne     $t1, $at, b_800F206C
        lui     $at, 0x8000
b_800F2060:
        bne     $v0, $at, b_800F206C
        nop
b_800F2068:
        nop                             # break 6
b_800F206C:
        mflo    $v0
        sw      $v0, 0($a2)
        lw      $v1, 4($a0)             # P.y, A.y read again
        nop
        mult    $t0, $v1
        mflo    $v0
        div     $zero, $v0, $t1
        bne     $t1, $zero, b_800F2094
        nop
b_800F2090:
        nop                             # break 7
b_800F2094:
        li      $at, -1
        bne     $t1, $at, b_800F20AC
        lui     $at, 0x8000
b_800F20A0:
        bne     $v0, $at, b_800F20AC
        nop
b_800F20A8:
        nop                             # break 6
b_800F20AC:
        mflo    $v0
        sw      $v0, 4($a2)
        lw      $v1, 8($a0)             # P.z, A.z read again
        nop
        mult    $t0, $v1
        mflo    $v0
        div     $zero, $v0, $t1
        bne     $t1, $zero, b_800F20D4
        nop
b_800F20D0:
        nop                             # break 7
b_800F20D4:
        li      $at, -1
        bne     $t1, $at, b_800F20EC
        lui     $at, 0x8000
b_800F20E0:
        bne     $v0, $at, b_800F20EC
        nop
b_800F20E8:
        nop                             # break 6
b_800F20EC:
        mflo    $v0
        jr      $ra
        sw      $v0, 8($a2)
func_800F20F8: # P = 0, back to the caller of the projection
        sw      $zero, 0($a2)
        sw      $zero, 4($a2)
        jr      $ra
        sw      $zero, 8($a2)
func_800F2108:
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        addu    $s0, $a0, $zero
        sw      $s1, 20($sp)
        addu    $s1, $a1, $zero
        sw      $s2, 24($sp)
        addu    $s2, $a2, $zero
        sw      $ra, 28($sp)
        sw      $zero, 0($s2)           # P = 0 first
        sw      $zero, 4($s2)
        sw      $zero, 8($s2)
        lw      $v0, 0($s0)
        lw      $v1, 4($s0)
        lw      $a0, 8($s0)
        or      $v0, $v0, $v1
        or      $v0, $v0, $a0
        beq     $v0, $zero, b_800F22F4
        addu    $v0, $zero, $zero
b_800F2150: # B zero?
        lw      $v0, 0($s1)
        lw      $v1, 4($s1)
        lw      $a0, 8($s1)
        or      $v0, $v0, $v1
        or      $v0, $v0, $a0
        beq     $v0, $zero, b_800F22F4
        addu    $v0, $zero, $zero
b_800F216C: # L = root of A.A
        lw      $v0, 0($s0)
        lw      $v1, 4($s0)
        mult    $v0, $v0
        lw      $a0, 8($s0)
        mflo    $v0
        mult    $v1, $v1
        mflo    $v1
        mult    $a0, $a0
        addu    $v0, $v0, $v1
        mflo    $a0
        jal     0x8010B10C
        addu    $a0, $v0, $a0
b_800F219C: # d = B.A, A and B read again
        addu    $t7, $v0, $zero
        lw      $t0, 0($s1)
        lw      $t1, 0($s0)
        nop
        mult    $t0, $t1
        lw      $t0, 4($s1)
        lw      $t1, 4($s0)
        mflo    $t4
        nop
        mult    $t0, $t1
        lw      $t0, 8($s1)
        lw      $t1, 8($s0)
        mflo    $v0
        addu    $t4, $t4, $v0
        nop
        mult    $t0, $t1
        nop
        nop
        mflo    $v0
        addu    $t4, $t4, $v0           # t = d / L
        div     $zero, $t4, $t7
        bne     $t7, $zero, b_800F21FC
        nop
b_800F21F8:
        nop                             # break 7
b_800F21FC:
        li      $at, -1
        bne     $t7, $at, b_800F2214
        lui     $at, 0x8000
b_800F2208:
        bne     $t4, $at, b_800F2214
        nop
b_800F2210:
        nop                             # break 6
b_800F2214:
        mflo    $t5
        lw      $v0, 0($s0)             # P.x = t * A.x / L
        nop
        mult    $t5, $v0
        mflo    $v0
        nop
        nop
        div     $zero, $v0, $t7
        bne     $t7, $zero, b_800F2240
        nop
b_800F223C:
        nop                             # break 7
b_800F2240:
        li      $at, -1
        bne     $t7, $at, b_800F2258
        lui     $at, 0x8000
b_800F224C:
        bne     $v0, $at, b_800F2258
        nop
b_800F2254:
        nop                             # break 6
b_800F2258:
        mflo    $v0
        sw      $v0, 0($s2)
        lw      $v0, 4($s0)             # P.y
        nop
        mult    $t5, $v0
        mflo    $v0
        nop
        nop
        div     $zero, $v0, $t7
        bne     $t7, $zero, b_800F2288
        nop
b_800F2284:
        nop                             # break 7
b_800F2288:
        li      $at, -1
        bne     $t7, $at, b_800F22A0
        lui     $at, 0x8000
b_800F2294:
        bne     $v0, $at, b_800F22A0
        nop
b_800F229C:
        nop                             # break 6
b_800F22A0:
        mflo    $v0
        sw      $v0, 4($s2)
        lw      $v0, 8($s0)             # P.z
        nop
        mult    $t5, $v0
        mflo    $v0
        nop
        nop
        div     $zero, $v0, $t7
        bne     $t7, $zero, b_800F22D0
        nop
b_800F22CC:
        nop                             # break 7
b_800F22D0:
        li      $at, -1
        bne     $t7, $at, b_800F22E8
        lui     $at, 0x8000
b_800F22DC:
        bne     $v0, $at, b_800F22E8
        nop
b_800F22E4:
        nop                             # break 6
b_800F22E8:
        mflo    $v0
        sw      $v0, 8($s2)
        addu    $v0, $t5, $zero
b_800F22F4:
        lw      $ra, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
