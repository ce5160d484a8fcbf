# The guest code of the matrix products and the composition, 0x8010B4EC-
# 0x8010B75B and 0x8010B8EC-0x8010B9F7, as the translations in
# generated/game/math/game_matrix_product.cpp read them; linked at 0x8010B4EC.
# The transforms between them are another listing's.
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
        .org    0x8010B8EC - 0x8010B4EC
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
