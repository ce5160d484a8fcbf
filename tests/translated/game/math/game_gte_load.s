# The guest code of the GTE loaders and setters, 0x8010BBEC-0x8010BDCB, as
# the translations in translated/game/math/game_gte_load.cpp read them;
# linked at 0x8010BBEC.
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
        jr $ra
        nop
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        ctc2 $t0, $8
        ctc2 $t1, $9
        ctc2 $t2, $10
        ctc2 $t3, $11
        ctc2 $t4, $12
        jr $ra
        nop
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        ctc2 $t0, $16
        ctc2 $t1, $17
        ctc2 $t2, $18
        ctc2 $t3, $19
        ctc2 $t4, $20
        jr $ra
        nop
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        jr $ra
        nop
        lwc2 $2, 0($a0)
        lwc2 $3, 4($a0)
        jr $ra
        nop
        lwc2 $4, 0($a0)
        lwc2 $5, 4($a0)
        jr $ra
        nop
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        lwc2 $2, 0($a1)
        lwc2 $3, 4($a1)
        lwc2 $4, 0($a2)
        lwc2 $5, 4($a2)
        jr $ra
        nop
        lwc2 $20, 0($a0)
        lwc2 $21, 0($a1)
        lwc2 $22, 0($a2)
        jr $ra
        nop
        mtc2 $a0, $9
        mtc2 $a1, $10
        mtc2 $a2, $11
        jr $ra
        nop
        mtc2 $a0, $8
        jr $ra
        nop
        mtc2 $a0, $17
        mtc2 $a1, $18
        mtc2 $a2, $19
        jr $ra
        nop
        mtc2 $a0, $16
        mtc2 $a1, $17
        mtc2 $a2, $18
        mtc2 $a3, $19
        jr $ra
        nop
        mtc2 $a0, $12
        mtc2 $a1, $13
        mtc2 $a2, $14
        jr $ra
        nop
        ctc2 $a0, $0
        ctc2 $a1, $2
        ctc2 $a2, $4
        jr $ra
        nop
        mtc2 $a0, $25
        mtc2 $a1, $26
        mtc2 $a2, $27
        jr $ra
        nop
        mtc2 $a0, $30
        jr $ra
        nop
        ctc2 $a0, $27
        jr $ra
        nop
        ctc2 $a0, $28
        jr $ra
        nop
        sll $a0, $a0, 4
        sll $a1, $a1, 4
        sll $a2, $a2, 4
        ctc2 $a0, $13
        ctc2 $a1, $14
        ctc2 $a2, $15
        jr $ra
        nop
        sll $a0, $a0, 4
        sll $a1, $a1, 4
        sll $a2, $a2, 4
        ctc2 $a0, $21
        ctc2 $a1, $22
        ctc2 $a2, $23
        jr $ra
        nop
