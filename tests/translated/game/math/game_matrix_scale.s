# The guest code of the column scaling and the transpose, 0x8010BAAC-
# 0x8010BBE3 and 0x8010C1EC-0x8010C22B, as the translations in
# translated/game/math/game_matrix_scale.cpp read them; linked at 0x8010BAAC.
        .set noreorder
        .set noat
        .text
        lw $t3, 0($a1)
        lw $t4, 4($a1)
        lw $t5, 8($a1)
        lw $t0, 0($a0)
        nop
        andi $t1, $t0, 0xFFFF
        sll $t1, $t1, 16
        sra $t1, $t1, 16
        multu $t1, $t3
        mflo $t1
        sra $t1, $t1, 12
        andi $t1, $t1, 0xFFFF
        sra $t2, $t0, 16
        multu $t2, $t4
        mflo $t2
        sra $t2, $t2, 12
        sll $t2, $t2, 16
        or $t1, $t1, $t2
        sw $t1, 0($a0)
        lw $t0, 4($a0)
        nop
        andi $t1, $t0, 0xFFFF
        sll $t1, $t1, 16
        sra $t1, $t1, 16
        multu $t1, $t5
        mflo $t1
        sra $t1, $t1, 12
        andi $t1, $t1, 0xFFFF
        sra $t2, $t0, 16
        multu $t2, $t3
        mflo $t2
        sra $t2, $t2, 12
        sll $t2, $t2, 16
        or $t1, $t1, $t2
        sw $t1, 4($a0)
        lw $t0, 8($a0)
        nop
        andi $t1, $t0, 0xFFFF
        sll $t1, $t1, 16
        sra $t1, $t1, 16
        multu $t1, $t4
        mflo $t1
        sra $t1, $t1, 12
        andi $t1, $t1, 0xFFFF
        sra $t2, $t0, 16
        multu $t2, $t5
        mflo $t2
        sra $t2, $t2, 12
        sll $t2, $t2, 16
        or $t1, $t1, $t2
        sw $t1, 8($a0)
        lw $t0, 12($a0)
        nop
        andi $t1, $t0, 0xFFFF
        sll $t1, $t1, 16
        sra $t1, $t1, 16
        multu $t1, $t3
        mflo $t1
        sra $t1, $t1, 12
        andi $t1, $t1, 0xFFFF
        sra $t2, $t0, 16
        multu $t2, $t4
        mflo $t2
        sra $t2, $t2, 12
        sll $t2, $t2, 16
        or $t1, $t1, $t2
        sw $t1, 12($a0)
        lw $t0, 16($a0)
        nop
        andi $t1, $t0, 0xFFFF
        sll $t1, $t1, 16
        sra $t1, $t1, 16
        multu $t1, $t5
        mflo $t1
        sra $t1, $t1, 12
        sw $t1, 16($a0)
        jr $ra
        addu $v0, $a0, $zero
        .org    0x8010C1EC - 0x8010BAAC
        addu $v0, $a1, $zero
        lw $t1, 0($a0)
        lw $t2, 4($a0)
        sw $t1, 4($a1)
        sw $t2, 0($a1)
        sh $t1, 0($a1)
        lw $t3, 8($a0)
        lw $t1, 12($a0)
        sw $t3, 12($a1)
        sw $t1, 8($a1)
        sh $t2, 12($a1)
        sh $t3, 8($a1)
        lh $t2, 16($a0)
        sh $t1, 4($a1)
        jr $ra
        sh $t2, 16($a1)
