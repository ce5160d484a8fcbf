# The guest code of the three single-axis rotations, 0x8010C4BC-0x8010C993,
# as the translations in translated/game/math/game_axis_rotation.cpp read
# them; linked at 0x8010C4BC.
        .set noreorder
        .set noat
        .text
        addu $t7, $a0, $zero
        addu $v0, $a1, $zero
        bgez $t7, L8010C500
        andi $t9, $t7, 0xFFF
        subu $t7, $zero, $t7
        addu $zero, $t7, $zero
        andi $t7, $t7, 0xFFF
        sll $t8, $t7, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t6, $t9, 16
        sra $t6, $t6, 16
        subu $t1, $zero, $t6
        b L8010C520
        sra $t0, $t9, 16
L8010C500: sll $t8, $t9, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t8, $t9, 16
        sra $t1, $t8, 16
        sra $t0, $t9, 16
L8010C520: lh $t2, 6($a1)
        lh $t5, 12($a1)
        multu $t0, $t2
        lh $t3, 8($a1)
        lh $t6, 14($a1)
        mflo $t8
        lh $t4, 10($a1)
        lh $t7, 16($a1)
        multu $t1, $t5
        nop
        nop
        mflo $t9
        subu $t9, $t8, $t9
        sra $t8, $t9, 12
        multu $t0, $t3
        sh $t8, 6($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t1, $t6
        nop
        nop
        mflo $t9
        subu $t9, $t8, $t9
        sra $t8, $t9, 12
        multu $t0, $t4
        sh $t8, 8($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t1, $t7
        nop
        nop
        mflo $t9
        subu $t9, $t8, $t9
        sra $t8, $t9, 12
        multu $t1, $t2
        sh $t8, 10($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t0, $t5
        nop
        nop
        mflo $t9
        addu $t9, $t9, $t8
        sra $t8, $t9, 12
        multu $t1, $t3
        sh $t8, 12($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t0, $t6
        nop
        nop
        mflo $t9
        addu $t9, $t9, $t8
        sra $t8, $t9, 12
        multu $t1, $t4
        sh $t8, 14($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t0, $t7
        nop
        nop
        mflo $t9
        addu $t9, $t9, $t8
        sra $t8, $t9, 12
        sh $t8, 16($a1)
        jr $ra
        nop
        .org    0x8010C65C - 0x8010C4BC
        addu $t7, $a0, $zero
        addu $v0, $a1, $zero
        bgez $t7, L8010C69C
        andi $t9, $t7, 0xFFF
        subu $t7, $zero, $t7
        addu $zero, $t7, $zero
        andi $t7, $t7, 0xFFF
        sll $t8, $t7, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t6, $t9, 16
        sra $t1, $t6, 16
        b L8010C6C0
        sra $t0, $t9, 16
L8010C69C: sll $t8, $t9, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t8, $t9, 16
        sra $t7, $t8, 16
        subu $t1, $zero, $t7
        sra $t0, $t9, 16
L8010C6C0: lh $t2, 0($a1)
        lh $t5, 12($a1)
        multu $t0, $t2
        lh $t3, 2($a1)
        lh $t6, 14($a1)
        mflo $t8
        lh $t4, 4($a1)
        lh $t7, 16($a1)
        multu $t1, $t5
        nop
        nop
        mflo $t9
        subu $t9, $t8, $t9
        sra $t8, $t9, 12
        multu $t0, $t3
        sh $t8, 0($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t1, $t6
        nop
        nop
        mflo $t9
        subu $t9, $t8, $t9
        sra $t8, $t9, 12
        multu $t0, $t4
        sh $t8, 2($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t1, $t7
        nop
        nop
        mflo $t9
        subu $t9, $t8, $t9
        sra $t8, $t9, 12
        multu $t1, $t2
        sh $t8, 4($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t0, $t5
        nop
        nop
        mflo $t9
        addu $t9, $t9, $t8
        sra $t8, $t9, 12
        multu $t1, $t3
        sh $t8, 12($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t0, $t6
        nop
        nop
        mflo $t9
        addu $t9, $t9, $t8
        sra $t8, $t9, 12
        multu $t1, $t4
        sh $t8, 14($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t0, $t7
        nop
        nop
        mflo $t9
        addu $t9, $t9, $t8
        sra $t8, $t9, 12
        sh $t8, 16($a1)
        jr $ra
        nop
        .org    0x8010C7FC - 0x8010C4BC
        addu $t7, $a0, $zero
        addu $v0, $a1, $zero
        bgez $t7, L8010C840
        andi $t9, $t7, 0xFFF
        subu $t7, $zero, $t7
        addu $zero, $t7, $zero
        andi $t7, $t7, 0xFFF
        sll $t8, $t7, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t6, $t9, 16
        sra $t6, $t6, 16
        subu $t1, $zero, $t6
        b L8010C860
        sra $t0, $t9, 16
L8010C840: sll $t8, $t9, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t8, $t9, 16
        sra $t1, $t8, 16
        sra $t0, $t9, 16
L8010C860: lh $t2, 0($a1)
        lh $t5, 6($a1)
        multu $t0, $t2
        lh $t3, 2($a1)
        lh $t6, 8($a1)
        mflo $t8
        lh $t4, 4($a1)
        lh $t7, 10($a1)
        multu $t1, $t5
        nop
        nop
        mflo $t9
        subu $t9, $t8, $t9
        sra $t8, $t9, 12
        multu $t0, $t3
        sh $t8, 0($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t1, $t6
        nop
        nop
        mflo $t9
        subu $t9, $t8, $t9
        sra $t8, $t9, 12
        multu $t0, $t4
        sh $t8, 2($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t1, $t7
        nop
        nop
        mflo $t9
        subu $t9, $t8, $t9
        sra $t8, $t9, 12
        multu $t1, $t2
        sh $t8, 4($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t0, $t5
        nop
        nop
        mflo $t9
        addu $t9, $t9, $t8
        sra $t8, $t9, 12
        multu $t1, $t3
        sh $t8, 6($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t0, $t6
        nop
        nop
        mflo $t9
        addu $t9, $t9, $t8
        sra $t8, $t9, 12
        multu $t1, $t4
        sh $t8, 8($a1)
        nop
        mflo $t8
        nop
        nop
        multu $t0, $t7
        nop
        nop
        mflo $t9
        addu $t9, $t9, $t8
        sra $t8, $t9, 12
        sh $t8, 10($a1)
        jr $ra
        nop
