# The guest code of the geometry wrappers, 0x8010C05C-0x8010C1E7, as the
# translations in translated/game/math/game_gte_geometry.cpp read them;
# linked at 0x8010C05C.
        .set noreorder
        .set noat
        .text
        lwc2 $9, 0($a0)
        lwc2 $10, 4($a0)
        lwc2 $11, 8($a0)
        nop
        cop2 0xA80428                # SQR
        swc2 $25, 0($a1)
        swc2 $26, 4($a1)
        swc2 $27, 8($a1)
        jr $ra
        addu $v0, $a1, $zero
        lwc2 $9, 0($a0)
        lwc2 $10, 4($a0)
        lwc2 $11, 8($a0)
        nop
        cop2 0xA00428                # SQR
        swc2 $25, 0($a1)
        swc2 $26, 4($a1)
        swc2 $27, 8($a1)
        jr $ra
        addu $v0, $a1, $zero
        mtc2 $a0, $17
        mtc2 $a1, $18
        mtc2 $a2, $19
        nop
        cop2 0x158002D                # AVSZ3
        mfc2 $v0, $7
        jr $ra
        nop
        mtc2 $a0, $16
        mtc2 $a1, $17
        mtc2 $a2, $18
        mtc2 $a3, $19
        nop
        cop2 0x168002E                # AVSZ4
        mfc2 $v0, $7
        jr $ra
        nop
        cfc2 $t5, $0
        cfc2 $t6, $2
        cfc2 $t7, $4
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        ctc2 $t0, $0
        ctc2 $t1, $2
        ctc2 $t2, $4
        lwc2 $11, 8($a1)
        lwc2 $9, 0($a1)
        lwc2 $10, 4($a1)
        nop
        cop2 0x178000C                # OP
        swc2 $25, 0($a2)
        swc2 $26, 4($a2)
        swc2 $27, 8($a2)
        ctc2 $t5, $0
        ctc2 $t6, $2
        ctc2 $t7, $4
        jr $ra
        nop
        cfc2 $t5, $0
        cfc2 $t6, $2
        cfc2 $t7, $4
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        ctc2 $t0, $0
        ctc2 $t1, $2
        ctc2 $t2, $4
        lwc2 $11, 8($a1)
        lwc2 $9, 0($a1)
        lwc2 $10, 4($a1)
        nop
        cop2 0x170000C                # OP
        swc2 $25, 0($a2)
        swc2 $26, 4($a2)
        swc2 $27, 8($a2)
        ctc2 $t5, $0
        ctc2 $t6, $2
        ctc2 $t7, $4
        jr $ra
        nop
        mtc2 $a0, $30
        nop
        nop
        mfc2 $v0, $31
        jr $ra
        nop
        .org    0x8010C1BC - 0x8010C05C
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        nop
        cop2 0x180001                # RTPS
        swc2 $14, 0($a1)
        swc2 $8, 0($a2)
        cfc2 $v1, $31
        mfc2 $v0, $19
        sw $v1, 0($a3)
        jr $ra
        sra $v0, $v0, 2
