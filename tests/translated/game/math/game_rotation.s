# The guest code of the two rotation builders, 0x8010C22C-0x8010C4B7 and
# 0x8010C99C-0x8010CBAB, as the translations in
# translated/game/math/game_rotation.cpp read them; linked at 0x8010C22C.
        .set noreorder
        .set noat
        .text
        lh $t7, 0($a0)
        addu $v0, $a1, $zero
        bgez $t7, L8010C270
        andi $t9, $t7, 0xFFF
        subu $t7, $zero, $t7
        addu $zero, $t7, $zero
        andi $t7, $t7, 0xFFF
        sll $t8, $t7, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t8, $t9, 16
        sra $t8, $t8, 16
        subu $t3, $zero, $t8
        b L8010C290
        sra $t0, $t9, 16
L8010C270: sll $t8, $t9, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t8, $t9, 16
        sra $t3, $t8, 16
        sra $t0, $t9, 16
L8010C290: lh $t7, 2($a0)
        nop
        bgez $t7, L8010C2D4
        andi $t9, $t7, 0xFFF
        subu $t7, $zero, $t7
        addu $zero, $t7, $zero
        andi $t7, $t7, 0xFFF
        sll $t8, $t7, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t4, $t9, 16
        sra $t4, $t4, 16
        subu $t6, $zero, $t4
        b L8010C2F8
        sra $t1, $t9, 16
L8010C2D4: sll $t8, $t9, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t6, $t9, 16
        sra $t6, $t6, 16
        subu $t4, $zero, $t6
        sra $t1, $t9, 16
L8010C2F8: multu $t1, $t3
        lh $t7, 4($a0)
        sh $t6, 4($a1)
        mflo $t8
        subu $t9, $zero, $t8
        sra $t6, $t9, 12
        multu $t1, $t0
        sh $t6, 10($a1)
        bgez $t7, L8010C360
        andi $t9, $t7, 0xFFF
        mflo $t8
        sra $t6, $t8, 12
        sh $t6, 16($a1)
        subu $t7, $zero, $t7
        addu $zero, $t7, $zero
        andi $t7, $t7, 0xFFF
        sll $t8, $t7, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t8, $t9, 16
        sra $t8, $t8, 16
        subu $t5, $zero, $t8
        b L8010C38C
        sra $t2, $t9, 16
L8010C360: mflo $t7
        sra $t6, $t7, 12
        sh $t6, 16($a1)
        sll $t8, $t9, 2
        lui $t9, 0x8013
        addu $t9, $t8, $t9
        lw $t9, 0x4C9C($t9)
        nop
        sll $t8, $t9, 16
        sra $t5, $t8, 16
        sra $t2, $t9, 16
L8010C38C: multu $t2, $t1
        nop
        nop
        mflo $t7
        sra $t6, $t7, 12
        sh $t6, 0($a1)
        multu $t5, $t1
        nop
        nop
        mflo $t7
        subu $t6, $zero, $t7
        sra $t7, $t6, 12
        multu $t2, $t4
        sh $t7, 2($a1)
        nop
        mflo $t7
        sra $t8, $t7, 12
        nop
        multu $t8, $t3
        nop
        nop
        mflo $t7
        sra $t6, $t7, 12
        nop
        multu $t5, $t0
        nop
        nop
        mflo $t7
        sra $t9, $t7, 12
        subu $t7, $t9, $t6
        multu $t8, $t0
        sh $t7, 6($a1)
        nop
        mflo $t6
        sra $t7, $t6, 12
        nop
        multu $t5, $t3
        nop
        nop
        mflo $t6
        sra $t9, $t6, 12
        addu $t6, $t7, $t9
        multu $t5, $t4
        sh $t6, 12($a1)
        nop
        mflo $t7
        sra $t8, $t7, 12
        nop
        multu $t8, $t3
        nop
        nop
        mflo $t7
        sra $t6, $t7, 12
        nop
        multu $t2, $t0
        nop
        nop
        mflo $t7
        sra $t9, $t7, 12
        addu $t7, $t9, $t6
        multu $t8, $t0
        sh $t7, 8($a1)
        nop
        mflo $t6
        sra $t7, $t6, 12
        nop
        multu $t2, $t3
        nop
        nop
        mflo $t6
        sra $t9, $t6, 12
        subu $t6, $t9, $t7
        sh $t6, 14($a1)
        jr $ra
        nop
        .org    0x8010C99C - 0x8010C22C
        addu $v0, $a1, $zero
        lh $t0, 4($a0)
        lui $v1, 0x8013
        addiu $v1, $v1, 0x4C9C
        lw $t4, 0($a0)
        sra $t3, $t0, 31
        addu $t0, $t0, $t3
        xor $t0, $t3, $t0
        sll $t0, $t0, 2
        andi $t0, $t0, 0x3FFC
        addu $t0, $t0, $v1
        lw $a2, 0($t0)
        sra $t0, $t4, 16
        sra $t2, $t0, 31
        addu $t0, $t0, $t2
        xor $t0, $t2, $t0
        sll $t0, $t0, 2
        andi $t0, $t0, 0x3FFC
        addu $t0, $t0, $v1
        lw $a1, 0($t0)
        sll $t0, $t4, 16
        sra $t0, $t0, 16
        sra $t1, $t0, 31
        addu $t0, $t0, $t1
        xor $t0, $t1, $t0
        sll $t0, $t0, 2
        andi $t0, $t0, 0x3FFC
        addu $t0, $t0, $v1
        lw $a0, 0($t0)
        sll $at, $a2, 16
        sra $a2, $a2, 16
        sll $a2, $a2, 16
        addu $at, $at, $t3
        xor $at, $t3, $at
        srl $at, $at, 16
        or $a2, $a2, $at
        sll $at, $a1, 16
        sra $a1, $a1, 16
        sll $a1, $a1, 16
        addu $at, $at, $t2
        xor $at, $t2, $at
        srl $at, $at, 16
        or $a1, $a1, $at
        sll $at, $a0, 16
        sra $a0, $a0, 16
        sll $a0, $a0, 16
        addu $at, $at, $t1
        xor $at, $t1, $at
        srl $at, $at, 16
        or $a0, $at, $a0
        sra $t0, $a0, 16
        mtc2 $t0, $8
        sll $a3, $a1, 16
        sra $a3, $a3, 16
        mtc2 $a3, $9
        sll $v1, $a2, 16
        sra $v1, $v1, 16
        mtc2 $v1, $10
        sra $at, $a2, 16
        mtc2 $at, $11
        nop
        nop
        cop2 0x198003D                # GPF
        sra $at, $a1, 16
        mult $at, $t0
        mfc2 $t0, $9
        mfc2 $t1, $10
        sll $t6, $a0, 16
        mfc2 $t2, $11
        sra $t6, $t6, 16
        mtc2 $t6, $8
        mtc2 $a3, $9
        mtc2 $v1, $10
        sra $at, $a2, 16
        mtc2 $at, $11
        nop
        nop
        cop2 0x198003D                # GPF
        mflo $at
        sra $at, $at, 12
        sh $at, 16($v0)
        mfc2 $t3, $9
        mfc2 $t4, $10
        mfc2 $t5, $11
        sra $at, $a2, 16
        mtc2 $at, $8
        sra $at, $a1, 16
        mtc2 $at, $9
        mult $at, $t6
        mtc2 $t3, $10
        mtc2 $t0, $11
        nop
        nop
        cop2 0x198003D                # GPF
        mfc2 $a0, $9
        mfc2 $a1, $10
        mfc2 $a2, $11
        mtc2 $v1, $8
        mtc2 $at, $9
        mtc2 $t3, $10
        mtc2 $t0, $11
        nop
        nop
        cop2 0x198003D                # GPF
        addu $t1, $t1, $a1
        sll $t1, $t1, 16
        andi $a3, $a3, 0xFFFF
        or $t1, $t1, $a3
        sw $t1, 4($v0)
        mfc2 $at, $9
        andi $a0, $a0, 0xFFFF
        subu $at, $zero, $at
        sll $at, $at, 16
        or $at, $a0, $at
        sw $at, 0($v0)
        mfc2 $t6, $10
        mflo $at
        mfc2 $t7, $11
        subu $t2, $t2, $t6
        sra $at, $at, 12
        subu $at, $zero, $at
        andi $t2, $t2, 0xFFFF
        sll $at, $at, 16
        or $at, $at, $t2
        sw $at, 8($v0)
        subu $t4, $t4, $a2
        andi $t4, $t4, 0xFFFF
        addu $t5, $t7, $t5
        sll $t5, $t5, 16
        or $t4, $t4, $t5
        jr $ra
        sw $t4, 12($v0)
