# The guest code of the flat-textured triangle renderers, 0x8011850C-0x80118ABB,
# as translated/game/model_plain/flat_textured_triangles.cpp reads it; linked at 0x8011850C.
        .set noreorder
        .set noat
        .text
first:
L8011850C:
        lw $t9, 20($sp)
        lw $t7, 16($sp)
        beq $a3, $zero, L8011866C
        lw $t0, 4($t9)
L8011851C:
        lw $t1, 8($t9)
        lw $t2, 20($a0)
        lhu $t4, 24($a0)
        srl $t3, $t2, 16
        sll $t2, $t2, 16
        srl $t2, $t2, 13
        sll $t3, $t3, 3
        sll $t4, $t4, 3
        addu $t2, $a1, $t2
        addu $t3, $a1, $t3
        addu $t4, $a1, $t4
L80118548:
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cop2 0x280030      # RTPT
        lw $v0, 16($a0)
        lui $t3, 0x801B
        lw $t3, -12868($t3)
        lb $t2, 3($a0)
        sll $t3, $t3, 1
        or $t2, $t2, $t3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        srl $t2, $t2, 1
        sll $t2, $t2, 25
        or $t2, $t2, $v0
        mtc2 $t2, $22
        lw $t2, 4($a0)
        lw $t3, 8($a0)
        lw $t4, 12($a0)
        sw $t2, 12($a2)
        sw $t3, 20($a2)
        sw $t4, 28($a2)
        addiu $a0, $a0, 28
        lw $t2, 20($a0)
        lhu $t4, 24($a0)
        srl $t3, $t2, 16
        sll $t2, $t2, 16
        srl $t2, $t2, 13
        sll $t3, $t3, 3
        sll $t4, $t4, 3
        addu $t2, $a1, $t2
        addu $t3, $a1, $t3
        addu $t4, $a1, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L80118660
        nop
L801185EC:
        cop2 0x1400006      # NCLIP
        mfc2 $v0, $24
        nop
        blez $v0, L80118660
        nop
L80118600:
        cop2 0x158002D      # AVSZ3
        mfc2 $t6, $7
        nop
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        sll $v1, $t5, 8
        srl $v1, $v1, 8
        lui $v0, 0x0700
        or $v0, $v1, $v0
        sw $v0, 0($a2)
        xor $v0, $t5, $a2
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $v0, $t5
        sw $v1, 0($t6)
        swc2 $22, 4($a2)
        swc2 $12, 8($a2)
        swc2 $13, 16($a2)
        swc2 $14, 24($a2)
        addiu $a2, $a2, 32
L80118660:
        addiu $a3, $a3, -1
        bne $a3, $zero, L80118548
        nop
L8011866C:
        move $v0, $a2
        jr $ra
        nop
L80118678:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L801187D0
        lw $t0, 4($t9)
L8011868C:
        lw $t1, 8($t9)
        lw $t3, 20($a0)
        lhu $t2, 18($a0)
        srl $t4, $t3, 16
        sll $t3, $t3, 16
        srl $t3, $t3, 13
        sll $t2, $t2, 3
        sll $t4, $t4, 3
        addu $t2, $a1, $t2
        addu $t3, $a1, $t3
        addu $t4, $a1, $t4
L801186B8:
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cop2 0x280030      # RTPT
        lui $v0, 0x0080
        ori $v0, $v0, 0x8080
        lui $t3, 0x801B
        lw $t3, -12868($t3)
        lb $t2, 3($a0)
        sll $t3, $t3, 1
        or $t2, $t2, $t3
        sll $t2, $t2, 24
        or $v0, $v0, $t2
        lw $t2, 4($a0)
        lw $t3, 8($a0)
        lw $t4, 12($a0)
        sw $t2, 12($a3)
        sw $t3, 20($a3)
        sw $t4, 28($a3)
        sw $v0, 4($a3)
        addiu $a0, $a0, 24
        lw $t3, 20($a0)
        lhu $t2, 18($a0)
        srl $t4, $t3, 16
        sll $t3, $t3, 16
        srl $t3, $t3, 13
        sll $t2, $t2, 3
        sll $t4, $t4, 3
        addu $t2, $a1, $t2
        addu $t3, $a1, $t3
        addu $t4, $a1, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L801187C4
        nop
L80118754:
        cop2 0x1400006      # NCLIP
        mfc2 $v0, $24
        nop
        blez $v0, L801187C4
        nop
L80118768:
        cop2 0x158002D      # AVSZ3
        mfc2 $t6, $7
        nop
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        sll $v1, $t5, 8
        srl $v1, $v1, 8
        lui $v0, 0x0700
        or $v0, $v1, $v0
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $v0, $t5
        sw $v1, 0($t6)
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        addiu $a3, $a3, 32
L801187C4:
        addiu $t8, $t8, -1
        bne $t8, $zero, L801186B8
        nop
L801187D0:
        move $v0, $a3
        jr $ra
        nop
L801187DC:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80118940
        lw $t0, 4($t9)
L801187F0:
        lw $t1, 8($t9)
        lw $t2, 16($a0)
        lw $t3, 20($a0)
        srl $t4, $t2, 16
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L80118808:
        lwc2 $0, 0($t4)
        lwc2 $1, 4($t4)
        sll $t5, $t3, 16
        srl $t5, $t5, 13
        addu $t5, $a1, $t5
        lwc2 $2, 0($t5)
        lwc2 $3, 4($t5)
        srl $t5, $t3, 16
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lwc2 $4, 0($t5)
        lwc2 $5, 4($t5)
        nop
        cop2 0x280030      # RTPT
        andi $t5, $t2, 0xFFFF
        sll $t5, $t5, 3
        addu $t5, $a2, $t5
        lui $v0, 0x0080
        ori $v0, $v0, 0x8080
        lui $t3, 0x801B
        lw $t3, -12868($t3)
        lb $t2, 3($a0)
        sll $t3, $t3, 1
        or $t2, $t2, $t3
        sll $t2, $t2, 24
        or $v0, $v0, $t2
        mtc2 $v0, $6
        lw $t2, 4($a0)
        lw $t3, 8($a0)
        lw $t4, 12($a0)
        sw $t2, 12($a3)
        sw $t3, 20($a3)
        sw $t4, 28($a3)
        addiu $a0, $a0, 24
        lw $t2, 16($a0)
        lw $t3, 20($a0)
        srl $t4, $t2, 16
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L80118934
        nop
L801188B4:
        cop2 0x1400006      # NCLIP
        mfc2 $v0, $24
        nop
        blez $v0, L80118934
        nop
L801188C8:
        cop2 0x158002D      # AVSZ3
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        mfc2 $t6, $7
        nop
        cop2 0x108041B      # NCCS
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        sll $v1, $t5, 8
        srl $v1, $v1, 8
        lui $v0, 0x0700
        or $v0, $v1, $v0
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $v0, $t5
        sw $v1, 0($t6)
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        swc2 $22, 4($a3)
        addiu $a3, $a3, 32
L80118934:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80118808
        nop
L80118940:
        move $v0, $a3
        jr $ra
        nop
L8011894C:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80118AB0
        lw $t0, 4($t9)
L80118960:
        lw $t1, 8($t9)
        lw $t2, 16($a0)
        lw $t3, 20($a0)
        srl $t4, $t2, 16
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L80118978:
        lwc2 $0, 0($t4)
        lwc2 $1, 4($t4)
        sll $t5, $t3, 16
        srl $t5, $t5, 13
        addu $t5, $a1, $t5
        lwc2 $2, 0($t5)
        lwc2 $3, 4($t5)
        srl $t5, $t3, 16
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lwc2 $4, 0($t5)
        lwc2 $5, 4($t5)
        nop
        cop2 0x280030      # RTPT
        andi $t5, $t2, 0xFFFF
        sll $t5, $t5, 3
        addu $t5, $a2, $t5
        lui $v0, 0x0080
        ori $v0, $v0, 0x8080
        lui $t3, 0x801B
        lw $t3, -12868($t3)
        lb $t2, 3($a0)
        sll $t3, $t3, 1
        or $t2, $t2, $t3
        sll $t2, $t2, 24
        or $v0, $v0, $t2
        mtc2 $v0, $6
        lw $t2, 4($a0)
        lw $t3, 8($a0)
        lw $t4, 12($a0)
        sw $t2, 12($a3)
        sw $t3, 20($a3)
        sw $t4, 28($a3)
        addiu $a0, $a0, 24
        lw $t2, 16($a0)
        lw $t3, 20($a0)
        srl $t4, $t2, 16
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L80118AA4
        nop
L80118A24:
        cop2 0x1400006      # NCLIP
        mfc2 $v0, $24
        nop
        blez $v0, L80118AA4
        nop
L80118A38:
        cop2 0x158002D      # AVSZ3
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        mfc2 $t6, $7
        nop
        cop2 0xE80413      # NCDS
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        sll $v1, $t5, 8
        srl $v1, $v1, 8
        lui $v0, 0x0700
        or $v0, $v1, $v0
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $v0, $t5
        sw $v1, 0($t6)
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        swc2 $22, 4($a3)
        addiu $a3, $a3, 32
L80118AA4:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80118978
        nop
L80118AB0:
        move $v0, $a3
        jr $ra
        nop
