# The guest code of the gouraud-textured triangle renderers, 0x8011915C-0x80119797,
# as translated/game/model_plain/gouraud_textured_triangles.cpp reads it; linked at 0x8011915C.
        .set noreorder
        .set noat
        .text
first:
L8011915C:
        lw $t9, 20($sp)
        lw $t7, 16($sp)
        beq $a3, $zero, L801192C8
        lw $t0, 4($t9)
L8011916C:
        lw $t1, 8($t9)
        lw $t3, 28($a0)
        lhu $t4, 32($a0)
        sll $t2, $t3, 16
        srl $t2, $t2, 13
        addu $t2, $a1, $t2
        srl $t3, $t3, 16
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L80119198:
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cop2 0x280030      # RTPT
        lui $v1, 0x801B
        lw $v1, -12868($v1)
        lb $v0, 3($a0)
        lw $t5, 16($a0)
        sll $v1, $v1, 1
        or $v1, $v1, $v0
        srl $v1, $v1, 1
        sll $v1, $v1, 25
        sll $t5, $t5, 8
        srl $t5, $t5, 8
        or $t5, $t5, $v1
        mtc2 $t5, $20
        lwc2 $21, 20($a0)
        lwc2 $22, 24($a0)
        lw $v0, 4($a0)
        lw $v1, 8($a0)
        lw $t5, 12($a0)
        sw $v0, 12($a2)
        sw $v1, 24($a2)
        sw $t5, 36($a2)
        addiu $a0, $a0, 36
        lw $t3, 28($a0)
        lhu $t4, 32($a0)
        sll $t2, $t3, 16
        srl $t2, $t2, 13
        addu $t2, $a1, $t2
        srl $t3, $t3, 16
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L801192BC
        nop
L80119244:
        cop2 0x1400006      # NCLIP
        mfc2 $v0, $24
        nop
        blez $v0, L801192BC
        nop
L80119258:
        cop2 0x158002D      # AVSZ3
        mfc2 $t6, $7
        swc2 $12, 8($a2)
        swc2 $13, 20($a2)
        swc2 $14, 32($a2)
        swc2 $20, 4($a2)
        swc2 $21, 16($a2)
        swc2 $22, 28($a2)
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x900
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a2)
        xor $v0, $t5, $a2
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        addiu $a2, $a2, 40
L801192BC:
        addiu $a3, $a3, -1
        bne $a3, $zero, L80119198
        nop
L801192C8:
        move $v0, $a2
        jr $ra
        nop
L801192D4:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80119424
        lw $t0, 4($t9)
L801192E8:
        lw $t1, 8($t9)
        lhu $t2, 18($a0)
        lhu $t3, 22($a0)
        lhu $t4, 26($a0)
        sll $t2, $t2, 3
        addu $t2, $a1, $t2
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L80119310:
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cop2 0x280030      # RTPT
        lwc2 $20, 4($a0)
        lwc2 $21, 8($a0)
        lwc2 $22, 12($a0)
        lb $t5, 3($a0)
        lui $v1, 0x801B
        lw $v1, -12868($v1)
        andi $t5, $t5, 2
        sll $v1, $v1, 1
        or $t5, $t5, $v1
        sll $t5, $t5, 24
        lui $v1, 0x2580
        ori $v1, $v1, 32896
        or $t5, $t5, $v1
        sw $t5, 4($a3)
        addiu $a0, $a0, 28
        lhu $t2, 18($a0)
        lhu $t3, 22($a0)
        lhu $t4, 26($a0)
        sll $t2, $t2, 3
        addu $t2, $a1, $t2
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L80119418
        nop
L801193A0:
        cop2 0x1400006      # NCLIP
        mfc2 $v0, $24
        nop
        blez $v0, L80119418
        nop
L801193B4:
        cop2 0x158002D      # AVSZ3
        mfc2 $t6, $7
        swc2 $20, 12($a3)
        swc2 $21, 20($a3)
        swc2 $22, 28($a3)
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x700
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        addiu $a3, $a3, 32
L80119418:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80119310
        nop
L80119424:
        move $v0, $a3
        jr $ra
        nop
L80119430:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L801195D8
        lw $t0, 4($t9)
L80119444:
        lw $t1, 8($t9)
L80119448:
        lw $t2, 16($a0)
        lw $t3, 20($a0)
        lw $t4, 24($a0)
L80119454:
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
        nop
        cop2 0x280030      # RTPT
        lui $v1, 0x801B
        lw $v1, -12868($v1)
        lb $v0, 3($a0)
        sll $v1, $v1, 1
        or $v1, $v1, $v0
        sll $v1, $v1, 24
        lui $t5, 0x80
        ori $t5, $t5, 32896
        or $t5, $t5, $v1
        mtc2 $t5, $6
        sll $t2, $t2, 16
        srl $t2, $t2, 13
        addu $t2, $a2, $t2
        sll $t3, $t3, 16
        srl $t3, $t3, 13
        addu $t3, $a2, $t3
        sll $t4, $t4, 16
        srl $t4, $t4, 13
        addu $t4, $a2, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L801195C8
        nop
L801194F4:
        cop2 0x1400006      # NCLIP
        mfc2 $v0, $24
        nop
        blez $v0, L801195C8
        nop
L80119508:
        cop2 0x158002D      # AVSZ3
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        mfc2 $t6, $7
        cop2 0x118043F      # NCCT
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x900
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        lw $v0, 4($a0)
        lw $v1, 8($a0)
        lw $t5, 12($a0)
        sw $v0, 12($a3)
        sw $v1, 24($a3)
        sw $t5, 36($a3)
        swc2 $12, 8($a3)
        swc2 $13, 20($a3)
        swc2 $14, 32($a3)
        swc2 $20, 4($a3)
        swc2 $21, 16($a3)
        swc2 $22, 28($a3)
        addiu $a0, $a0, 28
        lw $t2, 16($a0)
        lw $t3, 20($a0)
        lw $t4, 24($a0)
        addiu $a3, $a3, 40
        addiu $t8, $t8, -1
        bne $t8, $zero, L80119454
        nop
L801195C0:
        j L801195D8
        nop
L801195C8:
        addiu $a0, $a0, 28
        addiu $t8, $t8, -1
        bne $t8, $zero, L80119448
        nop
L801195D8:
        move $v0, $a3
        jr $ra
        nop
L801195E4:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L8011978C
        lw $t0, 4($t9)
L801195F8:
        lw $t1, 8($t9)
L801195FC:
        lw $t2, 16($a0)
        lw $t3, 20($a0)
        lw $t4, 24($a0)
L80119608:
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
        nop
        cop2 0x280030      # RTPT
        lui $v1, 0x801B
        lw $v1, -12868($v1)
        lb $v0, 3($a0)
        sll $v1, $v1, 1
        or $v1, $v1, $v0
        sll $v1, $v1, 24
        lui $t5, 0x80
        ori $t5, $t5, 32896
        or $t5, $t5, $v1
        mtc2 $t5, $6
        sll $t2, $t2, 16
        srl $t2, $t2, 13
        addu $t2, $a2, $t2
        sll $t3, $t3, 16
        srl $t3, $t3, 13
        addu $t3, $a2, $t3
        sll $t4, $t4, 16
        srl $t4, $t4, 13
        addu $t4, $a2, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L8011977C
        nop
L801196A8:
        cop2 0x1400006      # NCLIP
        mfc2 $v0, $24
        nop
        blez $v0, L8011977C
        nop
L801196BC:
        cop2 0x158002D      # AVSZ3
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        mfc2 $t6, $7
        cop2 0xF80416      # NCDT
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x900
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        lw $v0, 4($a0)
        lw $v1, 8($a0)
        lw $t5, 12($a0)
        sw $v0, 12($a3)
        sw $v1, 24($a3)
        sw $t5, 36($a3)
        swc2 $12, 8($a3)
        swc2 $13, 20($a3)
        swc2 $14, 32($a3)
        swc2 $20, 4($a3)
        swc2 $21, 16($a3)
        swc2 $22, 28($a3)
        addiu $a0, $a0, 28
        lw $t2, 16($a0)
        lw $t3, 20($a0)
        lw $t4, 24($a0)
        addiu $a3, $a3, 40
        addiu $t8, $t8, -1
        bne $t8, $zero, L80119608
        nop
L80119774:
        j L8011978C
        nop
L8011977C:
        addiu $a0, $a0, 28
        addiu $t8, $t8, -1
        bne $t8, $zero, L801195FC
        nop
L8011978C:
        move $v0, $a3
        jr $ra
        nop
