# The guest code of the flat quad renderers, 0x801172CC-0x8011788F,
# as translated/game/model_plain/flat_quads.cpp reads it; linked at 0x801172CC.
        .set noreorder
        .set noat
        .text
first:
L801172CC:
        lw $t9, 20($sp)
        lw $t7, 16($sp)
        lw $t0, 4($t9)
        beq $a3, $zero, L8011742C
        nop
L801172E0:
        lw $t1, 8($t9)
        lw $t2, 8($a0)
        lhu $t3, 12($a0)
        sll $v1, $t2, 16
        srl $v1, $v1, 13
        addu $v1, $a1, $v1
        srl $t2, $t2, 16
        sll $t2, $t2, 3
        addu $t2, $a1, $t2
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
L8011730C:
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        lwc2 $2, 0($t2)
        lwc2 $3, 4($t2)
        lwc2 $4, 0($t3)
        lwc2 $5, 4($t3)
        cop2 0x280030      # RTPT
        lhu $v0, 14($a0)
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        lui $t4, 0x801B
        lw $t4, -12868($t4)
        lw $t5, 4($a0)
        sll $t4, $t4, 25
        or $t5, $t5, $t4
        mtc2 $t5, $22
        addiu $a0, $a0, 16
        lw $t2, 8($a0)
        lhu $t3, 12($a0)
        sll $v1, $t2, 16
        srl $v1, $v1, 13
        addu $v1, $a1, $v1
        srl $t2, $t2, 16
        sll $t2, $t2, 3
        addu $t2, $a1, $t2
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        cfc2 $t4, $31
        nop
        bltz $t4, L80117420
        nop
L80117388:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        mfc2 $t4, $24
        nop
        blez $t4, L80117420
        nop
L801173A4:
        swc2 $22, 4($a2)
        swc2 $12, 8($a2)
        swc2 $13, 12($a2)
        swc2 $14, 16($a2)
        cop2 0x180001      # RTPS
        cfc2 $t4, $31
        nop
        bltz $t4, L80117420
        nop
L801173C8:
        cop2 0x168002E      # AVSZ4
        nop
        mfc2 $t6, $7
        nop
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $t4, 0x500
        swc2 $14, 20($a2)
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $t4
        sw $v0, 0($a2)
        xor $v0, $t5, $a2
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        addiu $a2, $a2, 24
L80117420:
        addiu $a3, $a3, -1
        bne $a3, $zero, L8011730C
        nop
L8011742C:
        jr $ra
        move $v0, $a2
L80117434:
        lw $t8, 16($sp)
        lw $t7, 20($sp)
        lw $t9, 24($sp)
        lw $t0, 4($t9)
        beq $t8, $zero, L80117598
        nop
L8011744C:
        lw $t1, 8($t9)
        lhu $v1, 10($a0)
        lw $t3, 12($a0)
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        sll $t2, $t3, 16
        srl $t2, $t2, 13
        addu $t2, $a1, $t2
        srl $t3, $t3, 16
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
L80117478:
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        lwc2 $2, 0($t2)
        lwc2 $3, 4($t2)
        lwc2 $4, 0($t3)
        lwc2 $5, 4($t3)
        cop2 0x280030      # RTPT
        lhu $v0, 16($a0)
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        lui $t4, 0x801B
        lw $t4, -12868($t4)
        lw $t5, 4($a0)
        sll $t4, $t4, 25
        or $t5, $t5, $t4
        mtc2 $t5, $22
        addiu $a0, $a0, 20
        lhu $v1, 10($a0)
        lw $t3, 12($a0)
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        sll $t2, $t3, 16
        srl $t2, $t2, 13
        addu $t2, $a1, $t2
        srl $t3, $t3, 16
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        cfc2 $t4, $31
        nop
        bltz $t4, L8011758C
        nop
L801174F4:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        mfc2 $t4, $24
        nop
        blez $t4, L8011758C
        nop
L80117510:
        swc2 $22, 4($a3)
        swc2 $12, 8($a3)
        swc2 $13, 12($a3)
        swc2 $14, 16($a3)
        cop2 0x180001      # RTPS
        cfc2 $t4, $31
        nop
        bltz $t4, L8011758C
        nop
L80117534:
        cop2 0x168002E      # AVSZ4
        nop
        mfc2 $t6, $7
        nop
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $t4, 0x500
        swc2 $14, 20($a3)
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $t4
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        addiu $a3, $a3, 24
L8011758C:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80117478
        nop
L80117598:
        jr $ra
        move $v0, $a3
L801175A0:
        lw $t8, 16($sp)
        lw $t7, 20($sp)
        lw $t9, 24($sp)
        lw $t0, 4($t9)
        beq $t8, $zero, L80117710
        nop
L801175B8:
        lw $t1, 8($t9)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        srl $v1, $t2, 16
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
L801175D0:
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        sll $v0, $t3, 16
        srl $v0, $v0, 13
        addu $v0, $a1, $v0
        lwc2 $2, 0($v0)
        lwc2 $3, 4($v0)
        srl $v0, $t3, 16
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        lwc2 $4, 0($v0)
        lwc2 $5, 4($v0)
        cop2 0x280030      # RTPT
        andi $t6, $t2, 0xFFFF
        sll $t6, $t6, 3
        addu $t6, $a2, $t6
        lhu $v0, 16($a0)
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        lui $t4, 0x801B
        lw $t4, -12868($t4)
        lw $t5, 4($a0)
        sll $t4, $t4, 25
        or $t5, $t5, $t4
        mtc2 $t5, $6
        addiu $a0, $a0, 20
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        srl $v1, $t2, 16
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        cfc2 $t4, $31
        nop
        bltz $t4, L80117704
        nop
L8011765C:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        mfc2 $t4, $24
        nop
        blez $t4, L80117704
        nop
L80117678:
        nop
        swc2 $12, 8($a3)
        swc2 $13, 12($a3)
        swc2 $14, 16($a3)
        cop2 0x180001      # RTPS
        cfc2 $t4, $31
        nop
        bltz $t4, L80117704
        nop
L8011769C:
        cop2 0x168002E      # AVSZ4
        lwc2 $0, 0($t6)
        lwc2 $1, 4($t6)
        nop
        mfc2 $t6, $7
        nop
        cop2 0x108041B      # NCCS
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $t4, 0x500
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $t4
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        swc2 $14, 20($a3)
        swc2 $22, 4($a3)
        addiu $a3, $a3, 24
L80117704:
        addiu $t8, $t8, -1
        bne $t8, $zero, L801175D0
        nop
L80117710:
        jr $ra
        move $v0, $a3
L80117718:
        lw $t8, 16($sp)
        lw $t7, 20($sp)
        lw $t9, 24($sp)
        lw $t0, 4($t9)
        beq $t8, $zero, L80117888
        nop
L80117730:
        lw $t1, 8($t9)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        srl $v1, $t2, 16
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
L80117748:
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        sll $v0, $t3, 16
        srl $v0, $v0, 13
        addu $v0, $a1, $v0
        lwc2 $2, 0($v0)
        lwc2 $3, 4($v0)
        srl $v0, $t3, 16
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        lwc2 $4, 0($v0)
        lwc2 $5, 4($v0)
        cop2 0x280030      # RTPT
        andi $t6, $t2, 0xFFFF
        sll $t6, $t6, 3
        addu $t6, $a2, $t6
        lhu $v0, 16($a0)
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        lui $t4, 0x801B
        lw $t4, -12868($t4)
        lw $t5, 4($a0)
        sll $t4, $t4, 25
        or $t5, $t5, $t4
        mtc2 $t5, $6
        addiu $a0, $a0, 20
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        srl $v1, $t2, 16
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        cfc2 $t4, $31
        nop
        bltz $t4, L8011787C
        nop
L801177D4:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        mfc2 $t4, $24
        nop
        blez $t4, L8011787C
        nop
L801177F0:
        nop
        swc2 $12, 8($a3)
        swc2 $13, 12($a3)
        swc2 $14, 16($a3)
        cop2 0x180001      # RTPS
        cfc2 $t4, $31
        nop
        bltz $t4, L8011787C
        nop
L80117814:
        cop2 0x168002E      # AVSZ4
        lwc2 $0, 0($t6)
        lwc2 $1, 4($t6)
        nop
        mfc2 $t6, $7
        nop
        cop2 0xE80413      # NCDS
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $t4, 0x500
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $t4
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        swc2 $14, 20($a3)
        swc2 $22, 4($a3)
        addiu $a3, $a3, 24
L8011787C:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80117748
        nop
L80117888:
        jr $ra
        move $v0, $a3
