# The guest code of the two ground-height lookups, rebuilt from their calls, resume points and algorithm, as the translation in translated/game/geometry/ground_height.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F0BA8
func_800F0BA8:
        addiu   $sp, $sp, -192
        sw      $s0, 160($sp)
        sw      $s1, 164($sp)
        sw      $s2, 168($sp)
        sw      $s3, 172($sp)
        sw      $s4, 176($sp)
        sw      $s5, 180($sp)
        sw      $s6, 184($sp)
        sw      $ra, 188($sp)
        addu    $s0, $a0, $zero         # the position
        addu    $s1, $a1, $zero         # the normal output
        addu    $s2, $a2, $zero         # the outside flag
        sw      $zero, 0($s2)
        lui     $v1, 0x8018
        addiu   $v1, $v1, -0x06F0       # the grid header
        lw      $v0, 0($s0)
        lh      $a0, 6($v1)
        nop
        addu    $v0, $v0, $a0           # gx
        bltz    $v0, b_800F0DB0
        sll     $v0, $v0, 1
b_800F0BFC: # the column
        lh      $a0, 4($v1)
        nop
        div     $zero, $v0, $a0
        bne     $a0, $zero, b_800F0C14
        nop
b_800F0C10:
        nop                             # break 7
b_800F0C14:
        li      $at, -1
        bne     $a0, $at, b_800F0C2C
        lui     $at, 0x8000
b_800F0C20:
        bne     $v0, $at, b_800F0C2C
        nop
b_800F0C28:
        nop                             # break 6
b_800F0C2C:
        mflo    $a1
        lh      $a0, 0($v1)
        nop
        slt     $v0, $a1, $a0
        beq     $v0, $zero, b_800F0DB0
        nop
b_800F0C44: # gz
        lh      $v0, 8($v1)
        lw      $a2, 8($s0)
        nop
        subu    $v0, $v0, $a2
        bltz    $v0, b_800F0DB0
        sll     $v0, $v0, 1
b_800F0C5C: # the row
        lh      $a2, 4($v1)
        nop
        div     $zero, $v0, $a2
        bne     $a2, $zero, b_800F0C74
        nop
b_800F0C70:
        nop                             # break 7
b_800F0C74:
        li      $at, -1
        bne     $a2, $at, b_800F0C8C
        lui     $at, 0x8000
b_800F0C80:
        bne     $v0, $at, b_800F0C8C
        nop
b_800F0C88:
        nop                             # break 6
b_800F0C8C:
        mflo    $a2
        lh      $v0, 2($v1)
        nop
        slt     $v0, $a2, $v0
        beq     $v0, $zero, b_800F0DB0
        nop
b_800F0CA4: # the cell and its list
        lh      $v0, 0($v1)
        nop
        mult    $a2, $v0
        mflo    $v0
        addu    $s3, $a1, $v0           # cell
        lui     $v0, 0x8014
        lw      $v0, -0x44FC($v0)
        sll     $v1, $s3, 2
        addu    $v0, $v0, $v1
        lh      $a0, 0($v0)             # first
        lh      $s5, 2($v0)             # count
        lui     $v1, 0x8014
        lw      $v1, -0x44F8($v1)
        sll     $a0, $a0, 1
        blez    $s5, b_800F0F90
        addu    $s4, $v1, $a0
b_800F0CE4:
        j       b_800F0DC0
        nop
b_800F0CEC: # height = A.y - (N.x (x - A.x) + N.z (z - A.z)) / N.y
        lw      $v0, 0($s0)
        lh      $v1, 16($sp)
        lw      $a0, 8($s0)
        lh      $a1, 20($sp)
        subu    $v0, $v0, $v1
        subu    $a0, $a0, $a1
        lh      $v1, 40($sp)
        lh      $a1, 44($sp)
        mult    $v1, $v0
        mflo    $v0
        nop
        nop
        mult    $a1, $a0
        mflo    $a0
        lh      $a1, 42($sp)
        addu    $v0, $v0, $a0
        div     $zero, $v0, $a1
        bne     $a1, $zero, b_800F0D3C
        nop
b_800F0D38:
        nop                             # break 7
b_800F0D3C:
        li      $at, -1
        bne     $a1, $at, b_800F0D54
        lui     $at, 0x8000
b_800F0D48:
        bne     $v0, $at, b_800F0D54
        nop
b_800F0D50:
        nop                             # break 6
b_800F0D54:
        mflo    $v0
        lh      $v1, 18($sp)
        nop
        subu    $s6, $v1, $v0
        lh      $v1, 40($sp)            # the normal out
        nop
        sw      $v1, 0($s1)
        lh      $v1, 42($sp)
        nop
        sw      $v1, 4($s1)
        lh      $v1, 44($sp)
        nop
        sw      $v1, 8($s1)
        lui     $v1, 0x8018             # the cell's attribute bytes
        addu    $v1, $v1, $s3
        lbu     $a0, -0x1BE0($v1)
        lui     $a1, 0x8014
        sb      $a0, -0x47AA($a1)
        lbu     $a0, -0x18D0($v1)
        nop
        sb      $a0, -0x47DC($a1)
        j       b_800F0F98
        addu    $v0, $s6, $zero
b_800F0DB0:
        li      $v0, 1
        sw      $v0, 0($s2)
        j       b_800F0F98
        addu    $v0, $zero, $zero
b_800F0DC0: # the triangle of the list entry, its vertices and normal
        lh      $v0, 0($s4)
        lui     $v1, 0x8014
        lw      $v1, -0x47E4($v1)
        sll     $v0, $v0, 4
        addu    $s6, $v1, $v0
        lui     $a3, 0x8014
        lw      $a3, -0x47C8($a3)
        lhu     $v0, 10($s6)
        nop
        sll     $v0, $v0, 3
        addu    $v0, $a3, $v0
        lwl     $t0, 3($v0)
        lwr     $t0, 0($v0)
        lwl     $t1, 7($v0)
        lwr     $t1, 4($v0)
        swl     $t0, 19($sp)
        swr     $t0, 16($sp)
        swl     $t1, 23($sp)
        swr     $t1, 20($sp)
        lhu     $v0, 12($s6)
        nop
        sll     $v0, $v0, 3
        addu    $v0, $a3, $v0
        lwl     $t0, 3($v0)
        lwr     $t0, 0($v0)
        lwl     $t1, 7($v0)
        lwr     $t1, 4($v0)
        swl     $t0, 27($sp)
        swr     $t0, 24($sp)
        swl     $t1, 31($sp)
        swr     $t1, 28($sp)
        lhu     $v0, 14($s6)
        nop
        sll     $v0, $v0, 3
        addu    $v0, $a3, $v0
        lwl     $t0, 3($v0)
        lwr     $t0, 0($v0)
        lwl     $t1, 7($v0)
        lwr     $t1, 4($v0)
        swl     $t0, 35($sp)
        swr     $t0, 32($sp)
        swl     $t1, 39($sp)
        swr     $t1, 36($sp)
        lui     $a3, 0x8014
        lw      $a3, -0x47D8($a3)
        lhu     $v0, 8($s6)
        nop
        sll     $v0, $v0, 3
        addu    $v0, $a3, $v0
        lwl     $t0, 3($v0)
        lwr     $t0, 0($v0)
        lwl     $t1, 7($v0)
        lwr     $t1, 4($v0)
        swl     $t0, 43($sp)
        swr     $t0, 40($sp)
        swl     $t1, 47($sp)
        swr     $t1, 44($sp)
        lh      $t0, 16($sp)            # E: the edges
        lh      $t1, 20($sp)
        lh      $t2, 24($sp)
        lh      $t3, 28($sp)
        lh      $t4, 32($sp)
        lh      $t5, 36($sp)
        subu    $v0, $t3, $t1
        sh      $v0, 64($sp)
        sh      $zero, 66($sp)
        subu    $v0, $t2, $t0
        sh      $v0, 68($sp)
        subu    $v0, $t5, $t3
        sh      $v0, 70($sp)
        sh      $zero, 72($sp)
        subu    $v0, $t4, $t2
        sh      $v0, 74($sp)
        subu    $v0, $t1, $t5
        sh      $v0, 76($sp)
        sh      $zero, 78($sp)
        subu    $v0, $t0, $t4
        sh      $v0, 80($sp)
        lh      $a0, 0($s0)             # D: the point offsets
        lh      $a1, 8($s0)
        subu    $v0, $a0, $t0
        sh      $v0, 96($sp)
        subu    $v0, $a0, $t2
        sh      $v0, 98($sp)
        subu    $v0, $a0, $t4
        sh      $v0, 100($sp)
        sh      $zero, 102($sp)
        sh      $zero, 104($sp)
        sh      $zero, 106($sp)
        subu    $v0, $t1, $a1
        sh      $v0, 108($sp)
        subu    $v0, $t3, $a1
        sh      $v0, 110($sp)
        subu    $v0, $t5, $a1
        sh      $v0, 112($sp)
        nop
        nop
        nop
        addiu   $a0, $sp, 64
        addiu   $a1, $sp, 96
        jal     0x8010B4EC
        addiu   $a2, $sp, 128
b_800F0F58: # inside when the whole diagonal is not negative
        lh      $v0, 128($sp)
        lh      $v1, 136($sp)
        lh      $a0, 144($sp)
        sw      $v0, 48($sp)
        sw      $v1, 52($sp)
        bltz    $v0, b_800F0F84
        sw      $a0, 56($sp)
b_800F0F74:
        bltz    $v1, b_800F0F84
        nop
b_800F0F7C:
        bgez    $a0, b_800F0CEC
        nop
b_800F0F84:
        addiu   $s5, $s5, -1
        bgtz    $s5, b_800F0DC0
        addiu   $s4, $s4, 2
b_800F0F90: # no triangle contains the point
        addu    $v0, $zero, $zero
        nop
b_800F0F98:
        lw      $ra, 188($sp)
        lw      $s6, 184($sp)
        lw      $s5, 180($sp)
        lw      $s4, 176($sp)
        lw      $s3, 172($sp)
        lw      $s2, 168($sp)
        lw      $s1, 164($sp)
        lw      $s0, 160($sp)
        jr      $ra
        addiu   $sp, $sp, 192
func_800F0FC0:
        addiu   $sp, $sp, -56
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $s4, 32($sp)
        sw      $s5, 36($sp)
        sw      $s6, 40($sp)
        sw      $s7, 44($sp)
        sw      $fp, 48($sp)
        sw      $ra, 52($sp)
        addu    $s0, $a0, $zero
        addu    $s1, $a1, $zero
        addu    $s2, $a2, $zero
        lui     $s7, 0x8014
        addiu   $s7, $s7, -0x4448       # the work block
        lui     $fp, 0x8018
        addiu   $fp, $fp, 0x4728        # diagonal, E, D, product
        sw      $zero, 0($s2)
        sw      $zero, 28($s7)          # the result word
        lui     $s3, 0x8018
        addiu   $s3, $s3, -0x06F0       # the grid header
        lw      $v0, 0($s0)
        lh      $v1, 6($s3)
        nop
        nop
        nop
        nop
        nop
        nop
        addu    $v0, $v0, $v1
        sw      $v0, 0($s7)             # gx, then the column
        bltz    $v0, b_800F121C
        sll     $v0, $v0, 1
b_800F1048:
        lh      $v1, 4($s3)
        nop
        div     $zero, $v0, $v1
        bne     $v1, $zero, b_800F1060
        nop
b_800F105C:
        nop                             # break 7
b_800F1060:
        li      $at, -1
        bne     $v1, $at, b_800F1078
        lui     $at, 0x8000
b_800F106C:
        bne     $v0, $at, b_800F1078
        nop
b_800F1074:
        nop                             # break 6
b_800F1078:
        mflo    $v0
        sw      $v0, 0($s7)
        lh      $v1, 0($s3)
        nop
        slt     $v1, $v0, $v1
        beq     $v1, $zero, b_800F121C
        nop
b_800F1094:
        lh      $v0, 8($s3)
        lw      $v1, 8($s0)
        nop
        subu    $v0, $v0, $v1
        sw      $v0, 4($s7)             # gz, then the row
        bltz    $v0, b_800F121C
        sll     $v0, $v0, 1
b_800F10B0:
        lh      $v1, 4($s3)
        nop
        div     $zero, $v0, $v1
        bne     $v1, $zero, b_800F10C8
        nop
b_800F10C4:
        nop                             # break 7
b_800F10C8:
        li      $at, -1
        bne     $v1, $at, b_800F10E0
        lui     $at, 0x8000
b_800F10D4:
        bne     $v0, $at, b_800F10E0
        nop
b_800F10DC:
        nop                             # break 6
b_800F10E0:
        mflo    $v0
        sw      $v0, 4($s7)
        lh      $v1, 2($s3)
        nop
        slt     $v1, $v0, $v1
        beq     $v1, $zero, b_800F121C
        nop
b_800F10FC: # the cell, its record, first, count and list pointer
        lw      $v0, 4($s7)
        lh      $v1, 0($s3)
        nop
        mult    $v0, $v1
        lw      $a0, 0($s7)
        mflo    $v0
        addu    $v0, $a0, $v0
        sw      $v0, 8($s7)
        lui     $v1, 0x8014
        lw      $v1, -0x44FC($v1)
        nop
        sll     $a0, $v0, 2
        addu    $v1, $v1, $a0
        sw      $v1, 32($s7)
        lh      $a0, 0($v1)
        lh      $a1, 2($v1)
        sw      $a0, 16($s7)
        sw      $a1, 12($s7)
        lui     $v1, 0x8014
        lw      $v1, -0x44F8($v1)
        nop
        sll     $a0, $a0, 1
        addu    $s5, $v1, $a0
        sw      $s5, 36($s7)
        blez    $a1, b_800F1400
        addu    $s4, $a1, $zero
b_800F1164:
        j       b_800F1228
        nop
b_800F116C: # the height into the result word
        lw      $v0, 0($s0)
        lh      $v1, 48($s7)
        lw      $a0, 8($s0)
        lh      $a1, 52($s7)
        subu    $v0, $v0, $v1
        subu    $a0, $a0, $a1
        sw      $v0, 20($s7)
        sw      $a0, 24($s7)
        lh      $v1, 72($s7)
        lh      $a1, 76($s7)
        mult    $v1, $v0
        mflo    $v0
        nop
        nop
        mult    $a1, $a0
        mflo    $a0
        lh      $a1, 74($s7)
        addu    $v0, $v0, $a0
        div     $zero, $v0, $a1
        bne     $a1, $zero, b_800F11C4
        nop
b_800F11C0:
        nop                             # break 7
b_800F11C4:
        li      $at, -1
        bne     $a1, $at, b_800F11DC
        lui     $at, 0x8000
b_800F11D0:
        bne     $v0, $at, b_800F11DC
        nop
b_800F11D8:
        nop                             # break 6
b_800F11DC:
        mflo    $v0
        lh      $v1, 50($s7)
        nop
        subu    $v0, $v1, $v0
        sw      $v0, 28($s7)
        lh      $v1, 72($s7)            # the normal out
        nop
        sw      $v1, 0($s1)
        lh      $v1, 74($s7)
        nop
        sw      $v1, 4($s1)
        lh      $v1, 76($s7)
        nop
        sw      $v1, 8($s1)
        j       b_800F1400
        nop
b_800F121C:
        li      $v0, 1
        j       b_800F1400
        sw      $v0, 0($s2)
b_800F1228: # the triangle, its vertices and normal, copied into the work block
        lh      $v0, 0($s5)
        lui     $v1, 0x8014
        lw      $v1, -0x47E4($v1)
        nop
        sll     $v0, $v0, 4
        addu    $s6, $v1, $v0
        sw      $s6, 40($s7)
        lui     $a3, 0x8014
        lw      $a3, -0x47C8($a3)
        nop
        lhu     $v0, 10($s6)
        nop
        sll     $v0, $v0, 3
        addu    $v0, $a3, $v0
        lwl     $t0, 3($v0)
        lwr     $t0, 0($v0)
        lwl     $t1, 7($v0)
        lwr     $t1, 4($v0)
        swl     $t0, 51($s7)
        swr     $t0, 48($s7)
        swl     $t1, 55($s7)
        swr     $t1, 52($s7)
        lhu     $v0, 12($s6)
        nop
        sll     $v0, $v0, 3
        addu    $v0, $a3, $v0
        lwl     $t0, 3($v0)
        lwr     $t0, 0($v0)
        lwl     $t1, 7($v0)
        lwr     $t1, 4($v0)
        swl     $t0, 59($s7)
        swr     $t0, 56($s7)
        swl     $t1, 63($s7)
        swr     $t1, 60($s7)
        lhu     $v0, 14($s6)
        nop
        sll     $v0, $v0, 3
        addu    $v0, $a3, $v0
        lwl     $t0, 3($v0)
        lwr     $t0, 0($v0)
        lwl     $t1, 7($v0)
        lwr     $t1, 4($v0)
        swl     $t0, 67($s7)
        swr     $t0, 64($s7)
        swl     $t1, 71($s7)
        swr     $t1, 68($s7)
        lui     $a3, 0x8014
        lw      $a3, -0x47D8($a3)
        nop
        lhu     $v0, 8($s6)
        nop
        sll     $v0, $v0, 3
        addu    $v0, $a3, $v0
        lwl     $t0, 3($v0)
        lwr     $t0, 0($v0)
        lwl     $t1, 7($v0)
        lwr     $t1, 4($v0)
        swl     $t0, 75($s7)
        swr     $t0, 72($s7)
        swl     $t1, 79($s7)
        swr     $t1, 76($s7)
        lh      $t0, 48($s7)            # E
        lh      $t1, 52($s7)
        lh      $t2, 56($s7)
        lh      $t3, 60($s7)
        lh      $t4, 64($s7)
        lh      $t5, 68($s7)
        subu    $v0, $t3, $t1
        sh      $v0, 16($fp)
        sh      $zero, 18($fp)
        subu    $v0, $t2, $t0
        sh      $v0, 20($fp)
        subu    $v0, $t5, $t3
        sh      $v0, 22($fp)
        sh      $zero, 24($fp)
        subu    $v0, $t4, $t2
        sh      $v0, 26($fp)
        subu    $v0, $t1, $t5
        sh      $v0, 28($fp)
        sh      $zero, 30($fp)
        subu    $v0, $t0, $t4
        sh      $v0, 32($fp)
        lh      $a0, 0($s0)             # D
        lh      $a1, 8($s0)
        subu    $v0, $a0, $t0
        sh      $v0, 48($fp)
        subu    $v0, $a0, $t2
        sh      $v0, 50($fp)
        subu    $v0, $a0, $t4
        sh      $v0, 52($fp)
        sh      $zero, 54($fp)
        sh      $zero, 56($fp)
        sh      $zero, 58($fp)
        subu    $v0, $t1, $a1
        sh      $v0, 60($fp)
        subu    $v0, $t3, $a1
        sh      $v0, 62($fp)
        subu    $v0, $t5, $a1
        sh      $v0, 64($fp)
        addiu   $a0, $fp, 16
        addiu   $a1, $fp, 48
        jal     0x8010B4EC
        addiu   $a2, $fp, 80
b_800F13C4: # the diagonal kept in its block
        lh      $v0, 80($fp)
        lh      $v1, 88($fp)
        lh      $a0, 96($fp)
        sw      $v0, 0($fp)
        sw      $v1, 4($fp)
        bltz    $v0, b_800F13F0
        sw      $a0, 8($fp)
b_800F13E0:
        bltz    $v1, b_800F13F0
        nop
b_800F13E8:
        bgez    $a0, b_800F116C
        nop
b_800F13F0: # the list pointer advances past a miss
        addiu   $s4, $s4, -1
        addiu   $s5, $s5, 2
        bgtz    $s4, b_800F1228
        sw      $s5, 36($s7)
b_800F1400: # the result word
        lw      $v0, 28($s7)
        nop
        nop
        nop
        nop
        nop
        lw      $ra, 52($sp)
        lw      $fp, 48($sp)
        lw      $s7, 44($sp)
        lw      $s6, 40($sp)
        lw      $s5, 36($sp)
        lw      $s4, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 56
