# The guest code of the gouraud quad renderers, 0x80117E4C-0x801184FF,
# as translated/game/model_plain/gouraud_quads.cpp reads it; linked at 0x80117E4C.
        .set noreorder
        .set noat
        .text
first:
L80117E4C:
        lw $t9, 20($sp)
        lw $t7, 16($sp)
        beq $a3, $zero, L80117FC0
        lw $t0, 4($t9)
L80117E5C:
        lw $t1, 8($t9)
        lw $t3, 20($a0)
        lhu $t4, 24($a0)
        sll $t2, $t3, 16
        srl $t2, $t2, 13
        addu $t2, $a1, $t2
        srl $t3, $t3, 16
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L80117E88:
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        cop2 0x280030      # RTPT
        lhu $t5, 26($a0)
        move $v1, $a0
        addiu $a0, $a0, 28
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lw $t3, 20($a0)
        lhu $t4, 24($a0)
        sll $t2, $t3, 16
        srl $t2, $t2, 13
        addu $t2, $a1, $t2
        srl $t3, $t3, 16
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L80117FB4
        nop
L80117EF4:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        mfc2 $v0, $24
        nop
        blez $v0, L80117FB4
        nop
L80117F10:
        swc2 $12, 8($a2)
        swc2 $13, 16($a2)
        swc2 $14, 24($a2)
        cop2 0x180001      # RTPS
        lui $t6, 0x801B
        lw $t6, -12868($t6)
        lw $t5, 4($v1)
        sll $t6, $t6, 25
        or $t5, $t5, $t6
        lw $t6, 8($v1)
        lw $v0, 12($v1)
        sw $t5, 4($a2)
        sw $t6, 12($a2)
        sw $v0, 20($a2)
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L80117FB4
        nop
L80117F5C:
        cop2 0x168002E      # AVSZ4
        lw $t5, 16($v1)
        mfc2 $t6, $7
        sw $t5, 28($a2)
        swc2 $14, 32($a2)
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x800
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a2)
        xor $v0, $t5, $a2
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $t5, $v0
        sw $v1, 0($t6)
        addiu $a2, $a2, 36
L80117FB4:
        addiu $a3, $a3, -1
        bne $a3, $zero, L80117E88
        nop
L80117FC0:
        move $v0, $a2
        jr $ra
        nop
L80117FCC:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80118134
        lw $t0, 4($t9)
L80117FE0:
        lw $t1, 8($t9)
        lhu $t2, 10($a0)
        lhu $t3, 14($a0)
        lhu $t4, 18($a0)
        sll $t2, $t2, 3
        addu $t2, $a1, $t2
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L80118008:
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        cop2 0x280030      # RTPT
        lui $t3, 0x801B
        lw $t3, -12868($t3)
        lw $t2, 4($a0)
        sll $t3, $t3, 25
        or $t2, $t2, $t3
        mtc2 $t2, $20
        lhu $t5, 22($a0)
        addiu $a0, $a0, 24
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lhu $t2, 10($a0)
        lhu $t3, 14($a0)
        lhu $t4, 18($a0)
        sll $t2, $t2, 3
        addu $t2, $a1, $t2
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L80118128
        nop
L80118084:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        mfc2 $v0, $24
        nop
        blez $v0, L80118128
        nop
L801180A0:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        cop2 0x180001      # RTPS
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L80118128
        nop
L801180C4:
        cop2 0x168002E      # AVSZ4
        mfc2 $t6, $7
        nop
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x800
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $t5, $v0
        sw $v1, 0($t6)
        swc2 $20, 4($a3)
        swc2 $20, 12($a3)
        swc2 $20, 20($a3)
        swc2 $20, 28($a3)
        swc2 $14, 32($a3)
        addiu $a3, $a3, 36
L80118128:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80118008
        nop
L80118134:
        move $v0, $a3
        jr $ra
        nop
L80118140:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80118314
        lw $t0, 4($t9)
L80118154:
        lw $t1, 8($t9)
L80118158:
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
L80118164:
        srl $t5, $t2, 16
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        srl $t5, $t3, 16
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lwc2 $2, 0($t5)
        lwc2 $3, 4($t5)
        srl $t5, $t4, 16
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lwc2 $4, 0($t5)
        lwc2 $5, 4($t5)
        cop2 0x280030      # RTPT
        lw $t5, 20($a0)
        sll $t2, $t2, 16
        srl $t2, $t2, 13
        addu $t2, $a2, $t2
        sll $t3, $t3, 16
        srl $t3, $t3, 13
        addu $t3, $a2, $t3
        sll $t4, $t4, 16
        srl $t4, $t4, 13
        addu $t4, $a2, $t4
        srl $v1, $t5, 16
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        sll $t5, $t5, 16
        srl $t5, $t5, 13
        addu $t5, $a2, $t5
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L80118304
        nop
L801181F8:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        mfc2 $v1, $24
        nop
        blez $v1, L80118304
        nop
L80118214:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        cop2 0x180001      # RTPS
        lui $t6, 0x801B
        lw $t6, -12868($t6)
        lw $v0, 4($a0)
        sll $t6, $t6, 25
        or $v0, $v0, $t6
        mtc2 $v0, $6
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L80118304
        nop
L80118260:
        cop2 0x168002E      # AVSZ4
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        nop
        mfc2 $t6, $7
        nop
        cop2 0x108041B      # NCCS
        swc2 $22, 28($a3)
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        cop2 0x118043F      # NCCT
        addiu $a0, $a0, 24
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x800
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $t5, $v0
        sw $v1, 0($t6)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        swc2 $14, 32($a3)
        swc2 $20, 4($a3)
        swc2 $21, 12($a3)
        swc2 $22, 20($a3)
        addiu $a3, $a3, 36
        addiu $t8, $t8, -1
        bne $t8, $zero, L80118164
        nop
L801182FC:
        j L80118314
        nop
L80118304:
        addiu $a0, $a0, 24
        addiu $t8, $t8, -1
        bne $t8, $zero, L80118158
        nop
L80118314:
        move $v0, $a3
        jr $ra
        nop
L80118320:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L801184F4
        lw $t0, 4($t9)
L80118334:
        lw $t1, 8($t9)
L80118338:
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
L80118344:
        srl $t5, $t2, 16
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        srl $t5, $t3, 16
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lwc2 $2, 0($t5)
        lwc2 $3, 4($t5)
        srl $t5, $t4, 16
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lwc2 $4, 0($t5)
        lwc2 $5, 4($t5)
        cop2 0x280030      # RTPT
        lw $t5, 20($a0)
        sll $t2, $t2, 16
        srl $t2, $t2, 13
        addu $t2, $a2, $t2
        sll $t3, $t3, 16
        srl $t3, $t3, 13
        addu $t3, $a2, $t3
        sll $t4, $t4, 16
        srl $t4, $t4, 13
        addu $t4, $a2, $t4
        srl $v1, $t5, 16
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        sll $t5, $t5, 16
        srl $t5, $t5, 13
        addu $t5, $a2, $t5
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L801184E4
        nop
L801183D8:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        mfc2 $v1, $24
        nop
        blez $v1, L801184E4
        nop
L801183F4:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        cop2 0x180001      # RTPS
        lui $t6, 0x801B
        lw $t6, -12868($t6)
        lw $v0, 4($a0)
        sll $t6, $t6, 25
        or $v0, $v0, $t6
        mtc2 $v0, $6
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L801184E4
        nop
L80118440:
        cop2 0x168002E      # AVSZ4
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        nop
        mfc2 $t6, $7
        nop
        cop2 0xE80413      # NCDS
        swc2 $22, 28($a3)
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        cop2 0xF80416      # NCDT
        addiu $a0, $a0, 24
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x800
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $t5, $v0
        sw $v1, 0($t6)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        swc2 $14, 32($a3)
        swc2 $20, 4($a3)
        swc2 $21, 12($a3)
        swc2 $22, 20($a3)
        addiu $a3, $a3, 36
        addiu $t8, $t8, -1
        bne $t8, $zero, L80118344
        nop
L801184DC:
        j L801184F4
        nop
L801184E4:
        addiu $a0, $a0, 24
        addiu $t8, $t8, -1
        bne $t8, $zero, L80118338
        nop
L801184F4:
        move $v0, $a3
        jr $ra
        nop
