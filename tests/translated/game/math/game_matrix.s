# The guest code of the matrix products, the composition and the
# matrix-vector transforms, 0x8010B4EC-0x8010BAAB, as the translations in
# translated/game/math/game_matrix_product.cpp and game_matrix_transform.cpp
# read them; linked at 0x8010B4EC.
        .set noreorder
        .set noat
        .text
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        ctc2 $t0, $0
        ctc2 $t1, $1
        ctc2 $t2, $2
        ctc2 $t3, $3
        ctc2 $t4, $4
        lhu $t0, 0($a1)
        lw $t1, 4($a1)
        lw $t2, 12($a1)
        lui $at, 0xFFFF
        and $t1, $t1, $at
        or $t0, $t0, $t1
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        lhu $t0, 2($a1)
        lw $t1, 8($a1)
        lh $t2, 14($a1)
        sll $t1, $t1, 16
        or $t0, $t0, $t1
        mfc2 $t3, $9
        mfc2 $t4, $10
        mfc2 $t5, $11
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        lhu $t0, 4($a1)
        lw $t1, 8($a1)
        lw $t2, 16($a1)
        lui $at, 0xFFFF
        and $t1, $t1, $at
        or $t0, $t0, $t1
        mfc2 $t6, $9
        mfc2 $t7, $10
        mfc2 $t8, $11
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        andi $t3, $t3, 0xFFFF
        sll $t6, $t6, 16
        or $t6, $t6, $t3
        sw $t6, 0($a2)
        andi $t5, $t5, 0xFFFF
        sll $t8, $t8, 16
        or $t8, $t8, $t5
        sw $t8, 12($a2)
        mfc2 $t0, $9
        mfc2 $t1, $10
        andi $t0, $t0, 0xFFFF
        sll $t4, $t4, 16
        or $t0, $t0, $t4
        sw $t0, 4($a2)
        andi $t7, $t7, 0xFFFF
        sll $t1, $t1, 16
        or $t1, $t1, $t7
        sw $t1, 8($a2)
        swc2 $11, 16($a2)
        addu $v0, $a2, $zero
        jr $ra
        nop
        .org    0x8010B5FC - 0x8010B4EC
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        ctc2 $t0, $0
        ctc2 $t1, $1
        ctc2 $t2, $2
        ctc2 $t3, $3
        ctc2 $t4, $4
        lhu $t0, 0($a1)
        lw $t1, 4($a1)
        lw $t2, 12($a1)
        lui $at, 0xFFFF
        and $t1, $t1, $at
        or $t0, $t0, $t1
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        lhu $t0, 2($a1)
        lw $t1, 8($a1)
        lh $t2, 14($a1)
        sll $t1, $t1, 16
        or $t0, $t0, $t1
        mfc2 $t3, $9
        mfc2 $t4, $10
        mfc2 $t5, $11
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        lhu $t0, 4($a1)
        lw $t1, 8($a1)
        lw $t2, 16($a1)
        lui $at, 0xFFFF
        and $t1, $t1, $at
        or $t0, $t0, $t1
        mfc2 $t6, $9
        mfc2 $t7, $10
        mfc2 $t8, $11
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        andi $t3, $t3, 0xFFFF
        sll $t6, $t6, 16
        or $t6, $t6, $t3
        sw $t6, 0($a2)
        andi $t5, $t5, 0xFFFF
        sll $t8, $t8, 16
        or $t8, $t8, $t5
        sw $t8, 12($a2)
        mfc2 $t0, $9
        mfc2 $t1, $10
        swc2 $11, 16($a2)
        lhu $t5, 20($a1)
        lw $t6, 24($a1)
        lw $t2, 28($a1)
        sll $t6, $t6, 16
        or $t5, $t5, $t6
        mtc2 $t5, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        andi $t0, $t0, 0xFFFF
        sll $t4, $t4, 16
        or $t0, $t0, $t4
        sw $t0, 4($a2)
        andi $t7, $t7, 0xFFFF
        sll $t1, $t1, 16
        or $t1, $t1, $t7
        sw $t1, 8($a2)
        mfc2 $t0, $25
        mfc2 $t1, $26
        mfc2 $t2, $27
        lw $t3, 20($a0)
        lw $t4, 24($a0)
        lw $t5, 28($a0)
        addu $t0, $t0, $t3
        addu $t1, $t1, $t4
        addu $t2, $t2, $t5
        sw $t0, 20($a2)
        sw $t1, 24($a2)
        sw $t2, 28($a2)
        addu $v0, $a2, $zero
        jr $ra
        nop
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        ctc2 $t0, $0
        ctc2 $t1, $1
        ctc2 $t2, $2
        ctc2 $t3, $3
        ctc2 $t4, $4
        lw $t0, 0($a1)
        lw $t1, 4($a1)
        lw $t2, 8($a1)
        bgez $t0, L8010B7B0
        nop
        subu $t0, $zero, $t0
        sra $t3, $t0, 15
        subu $t3, $zero, $t3
        andi $t0, $t0, 0x7FFF
        j L8010B7B8
        subu $t0, $zero, $t0
L8010B7B0: sra $t3, $t0, 15
        andi $t0, $t0, 0x7FFF
L8010B7B8: bgez $t1, L8010B7D8
        nop
        subu $t1, $zero, $t1
        sra $t4, $t1, 15
        subu $t4, $zero, $t4
        andi $t1, $t1, 0x7FFF
        j L8010B7E0
        subu $t1, $zero, $t1
L8010B7D8: sra $t4, $t1, 15
        andi $t1, $t1, 0x7FFF
L8010B7E0: bgez $t2, L8010B800
        nop
        subu $t2, $zero, $t2
        sra $t5, $t2, 15
        subu $t5, $zero, $t5
        andi $t2, $t2, 0x7FFF
        j L8010B808
        subu $t2, $zero, $t2
L8010B800: sra $t5, $t2, 15
        andi $t2, $t2, 0x7FFF
L8010B808: mtc2 $t3, $9
        mtc2 $t4, $10
        mtc2 $t5, $11
        nop
        cop2 0x41E012                # MVMVA
        mfc2 $t3, $25
        mfc2 $t4, $26
        mfc2 $t5, $27
        mtc2 $t0, $9
        mtc2 $t1, $10
        mtc2 $t2, $11
        nop
        cop2 0x49E012                # MVMVA
        bgez $t3, L8010B854
        nop
        subu $t3, $zero, $t3
        sll $t3, $t3, 3
        j L8010B858
        subu $t3, $zero, $t3
L8010B854: sll $t3, $t3, 3
L8010B858: bgez $t4, L8010B870
        nop
        subu $t4, $zero, $t4
        sll $t4, $t4, 3
        j L8010B874
        subu $t4, $zero, $t4
L8010B870: sll $t4, $t4, 3
L8010B874: bgez $t5, L8010B88C
        nop
        subu $t5, $zero, $t5
        sll $t5, $t5, 3
        j L8010B890
        subu $t5, $zero, $t5
L8010B88C: sll $t5, $t5, 3
L8010B890: mfc2 $t0, $25
        mfc2 $t1, $26
        mfc2 $t2, $27
        addu $t0, $t0, $t3
        addu $t1, $t1, $t4
        addu $t2, $t2, $t5
        sw $t0, 0($a2)
        sw $t1, 4($a2)
        sw $t2, 8($a2)
        jr $ra
        addu $v0, $a2, $zero
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        mtc2 $t0, $0
        mtc2 $t1, $1
        nop
        cop2 0x486012                # MVMVA
        swc2 $9, 0($a1)
        swc2 $10, 4($a1)
        swc2 $11, 8($a1)
        addu $v0, $a1, $zero
        jr $ra
        nop
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        ctc2 $t0, $0
        ctc2 $t1, $1
        ctc2 $t2, $2
        ctc2 $t3, $3
        ctc2 $t4, $4
        lhu $t0, 0($a1)
        lw $t1, 4($a1)
        lw $t2, 12($a1)
        lui $at, 0xFFFF
        and $t1, $t1, $at
        or $t0, $t0, $t1
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        lhu $t0, 2($a1)
        lw $t1, 8($a1)
        lh $t2, 14($a1)
        sll $t1, $t1, 16
        or $t0, $t0, $t1
        mfc2 $t3, $9
        mfc2 $t4, $10
        mfc2 $t5, $11
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        lhu $t0, 4($a1)
        lw $t1, 8($a1)
        lw $t2, 16($a1)
        lui $at, 0xFFFF
        and $t1, $t1, $at
        or $t0, $t0, $t1
        mfc2 $t6, $9
        mfc2 $t7, $10
        mfc2 $t8, $11
        mtc2 $t0, $0
        mtc2 $t2, $1
        nop
        cop2 0x486012                # MVMVA
        andi $t3, $t3, 0xFFFF
        sll $t6, $t6, 16
        or $t6, $t6, $t3
        sw $t6, 0($a0)
        andi $t5, $t5, 0xFFFF
        sll $t8, $t8, 16
        or $t8, $t8, $t5
        sw $t8, 12($a0)
        mfc2 $t0, $9
        mfc2 $t1, $10
        andi $t0, $t0, 0xFFFF
        sll $t4, $t4, 16
        or $t0, $t0, $t4
        sw $t0, 4($a0)
        andi $t7, $t7, 0xFFFF
        sll $t1, $t1, 16
        or $t1, $t1, $t7
        sw $t1, 8($a0)
        swc2 $11, 16($a0)
        addu $v0, $a0, $zero
        jr $ra
        nop
        .org    0x8010B9FC - 0x8010B4EC
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        ctc2 $t0, $0
        ctc2 $t1, $1
        ctc2 $t2, $2
        ctc2 $t3, $3
        ctc2 $t4, $4
        lwc2 $0, 0($a1)
        lwc2 $1, 4($a1)
        nop
        cop2 0x486012                # MVMVA
        swc2 $25, 0($a2)
        swc2 $26, 4($a2)
        swc2 $27, 8($a2)
        addu $v0, $a2, $zero
        jr $ra
        nop
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        ctc2 $t0, $0
        ctc2 $t1, $1
        ctc2 $t2, $2
        ctc2 $t3, $3
        ctc2 $t4, $4
        lwc2 $0, 0($a1)
        lwc2 $1, 4($a1)
        nop
        cop2 0x486012                # MVMVA
        mfc2 $t0, $9
        mfc2 $t1, $10
        mfc2 $t2, $11
        sh $t0, 0($a2)
        sh $t1, 2($a2)
        sh $t2, 4($a2)
        addu $v0, $a2, $zero
        jr $ra
        nop
