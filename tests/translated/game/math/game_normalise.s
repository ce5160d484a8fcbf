# The guest code of the normalisation core, the basis builder and the 4.12
# square root with its two exits, 0x8010B29C-0x8010B4DF, as the translations
# in translated/game/math/game_normalise.cpp read them; linked at 0x8010B29C.
        .set noreorder
        .set noat
        .text
        mtc2 $t0, $9
        mtc2 $t1, $10
        mtc2 $t2, $11
        nop
        cop2 0xA00428                # SQR
        mfc2 $t3, $25
        mfc2 $t4, $26
        mfc2 $t5, $27
        addu $t3, $t3, $t4
        addu $v0, $t5, $t3
        mtc2 $v0, $30
        nop
        nop
        mfc2 $v1, $31
        addiu $at, $zero, -2
        and $v1, $v1, $at
        addiu $t6, $zero, 31
        subu $t6, $t6, $v1
        sra $t6, $t6, 1
        addiu $t3, $v1, -24
        bltz $t3, L8010B2FC
        nop
        b L8010B308
        sllv $t4, $v0, $t3
L8010B2FC: addiu $t3, $zero, 24
        subu $t3, $t3, $v1
        srav $t4, $v0, $t3
L8010B308: addiu $t4, $t4, -64
        sll $t4, $t4, 1
        lui $t5, 0x8013
        addu $t5, $t5, $t4
        lh $t5, 0x4B10($t5)
        nop
        mtc2 $t5, $8
        mtc2 $t0, $9
        mtc2 $t1, $10
        mtc2 $t2, $11
        nop
        nop
        cop2 0x190003D                # GPF
        mfc2 $t0, $25
        mfc2 $t1, $26
        mfc2 $t2, $27
        srav $t0, $t0, $t6
        srav $t1, $t1, $t6
        srav $t2, $t2, $t6
        jr $ra
        nop
        lh $t0, 0($a0)
        lh $t1, 2($a0)
        lh $t2, 4($a0)
        lh $t3, 6($a0)
        lh $t4, 8($a0)
        lh $t5, 10($a0)
        cfc2 $v0, $0
        cfc2 $v1, $2
        cfc2 $a2, $4
        ctc2 $t0, $0
        ctc2 $t1, $2
        ctc2 $t2, $4
        mtc2 $t5, $11
        mtc2 $t3, $9
        mtc2 $t4, $10
        nop
        cop2 0x178000C                # OP
        mfc2 $t7, $25
        mfc2 $t8, $26
        mfc2 $t9, $27
        ctc2 $t3, $0
        ctc2 $t4, $2
        ctc2 $t5, $4
        nop
        cop2 0x178000C                # OP
        mtc2 $t3, $0
        mtc2 $t4, $1
        mtc2 $t5, $2
        mfc2 $t0, $25
        mfc2 $t1, $26
        mfc2 $t2, $27
        ctc2 $v0, $0
        ctc2 $v1, $2
        ctc2 $a2, $4
        addu $a3, $ra, $zero
        jal 0x8010B29C
        nop
        sh $t0, 0($a1)
        sh $t1, 2($a1)
        sh $t2, 4($a1)
        mfc2 $t0, $0
        mfc2 $t1, $1
        mfc2 $t2, $2
        jal 0x8010B29C
        nop
        sh $t0, 6($a1)
        sh $t1, 8($a1)
        sh $t2, 10($a1)
        addu $t0, $t7, $zero
        addu $t1, $t8, $zero
        jal 0x8010B29C
        addu $t2, $t9, $zero
        sh $t0, 12($a1)
        sh $t1, 14($a1)
        sh $t2, 16($a1)
        addu $ra, $a3, $zero
        jr $ra
        nop
        .org    0x8010B44C - 0x8010B29C
        mtc2 $a0, $30
        nop
        nop
        mfc2 $v0, $31
        addiu $at, $zero, 32
        beq $v0, $at, L8010B4D8
        nop
        andi $t0, $v0, 1
        addiu $at, $zero, -2
        and $t2, $at, $v0
        addiu $t1, $zero, 19
        subu $t1, $t1, $t2
        sra $t1, $t1, 1
        addiu $t3, $t2, -24
        bltz $t3, L8010B494
        nop
        sllv $t4, $a0, $t3
        b L8010B4A0
L8010B494: addiu $t3, $zero, 24
        subu $t3, $t3, $t2
        srav $t4, $a0, $t3
L8010B4A0: addiu $t4, $t4, -64
        sll $t4, $t4, 1
        lui $t5, 0x8013
        addu $t5, $t5, $t4
        lh $t5, 0x497C($t5)
        nop
        bltz $t1, L8010B4CC
        nop
        sllv $v0, $t5, $t1
        jr $ra
        nop
L8010B4CC: subu $t1, $zero, $t1
        jr $ra
        srlv $v0, $t5, $t1
L8010B4D8: jr $ra
        addiu $v0, $zero, 0
