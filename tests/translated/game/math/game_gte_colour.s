# The guest code of the lighting and colour wrappers, 0x8010BDCC-0x8010C05B,
# as the translations in translated/game/math/game_gte_colour.cpp read them;
# linked at 0x8010BDCC.
        .set noreorder
        .set noat
        .text
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        nop
        cop2 0x4A6412                # MVMVA
        swc2 $9, 0($a1)
        swc2 $10, 4($a1)
        swc2 $11, 8($a1)
        jr $ra
        nop
        lwc2 $6, 0($a0)
        mtc2 $a1, $8
        nop
        cop2 0x780010                # DPCS
        swc2 $22, 0($a2)
        jr $ra
        nop
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        nop
        cop2 0xC8041E                # NCS
        swc2 $22, 0($a1)
        jr $ra
        nop
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        lwc2 $2, 0($a1)
        lwc2 $3, 4($a1)
        lwc2 $4, 0($a2)
        lwc2 $5, 4($a2)
        nop
        cop2 0xD80420                # NCT
        lw $t0, 16($sp)
        lw $t1, 20($sp)
        swc2 $20, 0($a3)
        swc2 $21, 0($t0)
        swc2 $22, 0($t1)
        jr $ra
        nop
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        lwc2 $6, 0($a1)
        mtc2 $a2, $8
        nop
        cop2 0xE80413                # NCDS
        swc2 $22, 0($a3)
        jr $ra
        nop
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        lwc2 $2, 0($a1)
        lwc2 $3, 4($a1)
        lwc2 $4, 0($a2)
        lwc2 $5, 4($a2)
        lwc2 $6, 0($a3)
        lwc2 $8, 16($sp)
        nop
        cop2 0xF80416                # NCDT
        lw $t0, 20($sp)
        lw $t1, 24($sp)
        lw $t2, 28($sp)
        swc2 $20, 0($t0)
        swc2 $21, 0($t1)
        swc2 $22, 0($t2)
        jr $ra
        nop
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        lwc2 $6, 0($a1)
        nop
        cop2 0x108041B                # NCCS
        swc2 $22, 0($a2)
        jr $ra
        nop
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        lwc2 $2, 0($a1)
        lwc2 $3, 4($a1)
        lwc2 $4, 0($a2)
        lwc2 $5, 4($a2)
        lwc2 $6, 0($a3)
        nop
        cop2 0x118043F                # NCCT
        lw $t0, 16($sp)
        lw $t1, 20($sp)
        lw $t2, 24($sp)
        swc2 $20, 0($t0)
        swc2 $21, 0($t1)
        swc2 $22, 0($t2)
        jr $ra
        nop
        lwc2 $9, 0($a0)
        lwc2 $10, 4($a0)
        lwc2 $11, 8($a0)
        lwc2 $6, 0($a1)
        mtc2 $a2, $8
        nop
        cop2 0x1280414                # CDP
        swc2 $22, 0($a3)
        jr $ra
        nop
        lwc2 $9, 0($a0)
        lwc2 $10, 4($a0)
        lwc2 $11, 8($a0)
        lwc2 $6, 0($a1)
        nop
        cop2 0x138041C                # CC
        swc2 $22, 0($a2)
        jr $ra
        nop
        cop2 0x158002D                # AVSZ3
        mfc2 $v0, $7
        jr $ra
        nop
        cop2 0x168002E                # AVSZ4
        mfc2 $v0, $7
        jr $ra
        nop
        .org    0x8010BFAC - 0x8010BDCC
        lwc2 $9, 0($a0)
        lwc2 $10, 4($a0)
        lwc2 $11, 8($a0)
        nop
        cop2 0x4DA412                # MVMVA
        swc2 $9, 0($a1)
        swc2 $10, 4($a1)
        swc2 $11, 8($a1)
        jr $ra
        nop
        lwc2 $9, 0($a0)
        lwc2 $10, 4($a0)
        lwc2 $11, 8($a0)
        lwc2 $6, 0($a1)
        mtc2 $a2, $8
        nop
        cop2 0x680029                # DCPL
        swc2 $22, 0($a3)
        jr $ra
        nop
        lwc2 $20, 0($a0)
        lwc2 $21, 0($a1)
        lwc2 $22, 0($a2)
        lwc2 $6, 0($a2)
        mtc2 $a3, $8
        nop
        cop2 0xF8002A                # DPCT
        lw $t0, 16($sp)
        lw $t1, 20($sp)
        lw $t2, 24($sp)
        swc2 $20, 0($t0)
        swc2 $21, 0($t1)
        swc2 $22, 0($t2)
        jr $ra
        nop
        lwc2 $9, 0($a0)
        lwc2 $10, 4($a0)
        lwc2 $11, 8($a0)
        mtc2 $a1, $8
        nop
        cop2 0x980011                # INTPL
        swc2 $22, 0($a2)
        jr $ra
        nop
