# The guest code of the gouraud-textured quad renderers, 0x8011979C-0x80119F07,
# as translated/game/model_plain/gouraud_textured_quads.cpp reads it; linked at 0x8011979C.
        .set noreorder
        .set noat
        .text
first:
L8011979C:
        lw $t9, 20($sp)
        lw $t7, 16($sp)
        beq $a3, $zero, L8011994C
        lw $t0, 4($t9)
L801197AC:
        lw $t1, 8($t9)
        lw $t3, 36($a0)
        lhu $t4, 40($a0)
        sll $t2, $t3, 16
        srl $t2, $t2, 13
        addu $t2, $a1, $t2
        srl $t3, $t3, 16
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L801197D8:
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        cop2 0x280030      # RTPT
        lui $t5, 0x801B
        lw $t5, -12868($t5)
        lb $t6, 3($a0)
        lw $v0, 20($a0)
        sll $t5, $t5, 1
        or $t6, $t6, $t5
        srl $t6, $t6, 1
        sll $t6, $t6, 25
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        or $v0, $v0, $t6
        mtc2 $v0, $20
        lwc2 $21, 24($a0)
        lwc2 $22, 28($a0)
        lwc2 $6, 32($a0)
        lhu $t5, 42($a0)
        move $v1, $a0
        addiu $a0, $a0, 44
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lw $t3, 36($a0)
        lhu $t4, 40($a0)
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
        bltz $v0, L80119940
        nop
L80119880:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        mfc2 $v0, $24
        nop
        blez $v0, L80119940
        nop
L8011989C:
        swc2 $12, 8($a2)
        swc2 $13, 20($a2)
        swc2 $14, 32($a2)
        cop2 0x180001      # RTPS
        lw $t5, 4($v1)
        lw $t6, 8($v1)
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L80119940
        nop
L801198C8:
        cop2 0x168002E      # AVSZ4
        lw $v0, 12($v1)
        sw $t5, 12($a2)
        sw $t6, 24($a2)
        sw $v0, 36($a2)
        lw $t5, 16($v1)
        mfc2 $t6, $7
        sw $t5, 48($a2)
        swc2 $14, 44($a2)
        swc2 $20, 4($a2)
        swc2 $21, 16($a2)
        swc2 $22, 28($a2)
        swc2 $6, 40($a2)
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0xC00
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a2)
        xor $v0, $t5, $a2
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $t5, $v0
        sw $v1, 0($t6)
        addiu $a2, $a2, 52
L80119940:
        addiu $a3, $a3, -1
        bne $a3, $zero, L801197D8
        nop
L8011994C:
        move $v0, $a2
        jr $ra
        nop
L80119958:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80119AE4
        lw $t0, 4($t9)
L8011996C:
        lw $t1, 8($t9)
        lhu $t2, 22($a0)
        lhu $t3, 26($a0)
        lhu $t4, 30($a0)
        sll $t2, $t2, 3
        addu $t2, $a1, $t2
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L80119994:
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        cop2 0x280030      # RTPT
        lhu $t5, 34($a0)
        move $v1, $a0
        addiu $a0, $a0, 36
        sll $t5, $t5, 3
        addu $t5, $a1, $t5
        lhu $t2, 22($a0)
        lhu $t3, 26($a0)
        lhu $t4, 30($a0)
        sll $t2, $t2, 3
        addu $t2, $a1, $t2
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L80119AD8
        nop
L801199FC:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        mfc2 $v0, $24
        nop
        blez $v0, L80119AD8
        nop
L80119A18:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        cop2 0x180001      # RTPS
        lb $t5, 3($v1)
        lui $t6, 0x801B
        lw $t6, -12868($t6)
        nop
        andi $t5, $t5, 2
        sll $t6, $t6, 1
        or $t5, $t5, $t6
        sll $t5, $t5, 24
        lui $t6, 0x2D80
        ori $t6, $t6, 32896
        or $t5, $t5, $t6
        sw $t5, 4($a3)
        lw $t5, 4($v1)
        lw $t6, 8($v1)
        cfc2 $v0, $31
        nop
        bltz $v0, L80119AD8
        nop
L80119A70:
        cop2 0x168002E      # AVSZ4
        lw $v0, 12($v1)
        sw $t5, 12($a3)
        sw $t6, 20($a3)
        sw $v0, 28($a3)
        lw $t5, 16($v1)
        mfc2 $t6, $7
        sw $t5, 36($a3)
        swc2 $14, 32($a3)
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
        xor $v1, $t5, $v0
        sw $v1, 0($t6)
        addiu $a3, $a3, 40
L80119AD8:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80119994
        nop
L80119AE4:
        move $v0, $a3
        jr $ra
        nop
L80119AF0:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80119CF0
        lw $t0, 4($t9)
L80119B04:
        lw $t1, 8($t9)
L80119B08:
        lw $t2, 20($a0)
        lw $t3, 24($a0)
        lw $t4, 28($a0)
L80119B14:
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
        lui $t6, 0x801B
        lw $t6, -12868($t6)
        lb $v0, 3($a0)
        lui $v1, 0x80
        sll $t6, $t6, 1
        or $v0, $v0, $t6
        sll $v0, $v0, 24
        ori $v1, $v1, 32896
        or $v0, $v0, $v1
        mtc2 $v0, $6
        lw $t5, 32($a0)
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
        bltz $v0, L80119CE0
        nop
L80119BD0:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        mfc2 $v1, $24
        nop
        blez $v1, L80119CE0
        nop
L80119BEC:
        swc2 $12, 8($a3)
        swc2 $13, 20($a3)
        swc2 $14, 32($a3)
        cop2 0x180001      # RTPS
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L80119CE0
        nop
L80119C20:
        cop2 0x168002E      # AVSZ4
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        mfc2 $t6, $7
        cop2 0x108041B      # NCCS
        lw $v0, 4($a0)
        lw $t3, 8($a0)
        lw $t4, 12($a0)
        lw $t5, 16($a0)
        lwc2 $0, 0($t2)
        sw $v0, 12($a3)
        sw $t3, 24($a3)
        sw $t4, 36($a3)
        sw $t5, 48($a3)
        swc2 $22, 40($a3)
        lwc2 $1, 4($t2)
        cop2 0x118043F      # NCCT
        nop
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0xC00
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $t5, $v0
        sw $v1, 0($t6)
        addiu $a0, $a0, 36
        lw $t2, 20($a0)
        lw $t3, 24($a0)
        lw $t4, 28($a0)
        swc2 $14, 44($a3)
        swc2 $20, 4($a3)
        swc2 $21, 16($a3)
        swc2 $22, 28($a3)
        addiu $a3, $a3, 52
        addiu $t8, $t8, -1
        bne $t8, $zero, L80119B14
        nop
L80119CD8:
        j L80119CF0
        nop
L80119CE0:
        addiu $a0, $a0, 36
        addiu $t8, $t8, -1
        bne $t8, $zero, L80119B08
        nop
L80119CF0:
        move $v0, $a3
        jr $ra
        nop
L80119CFC:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80119EFC
        lw $t0, 4($t9)
L80119D10:
        lw $t1, 8($t9)
L80119D14:
        lw $t2, 20($a0)
        lw $t3, 24($a0)
        lw $t4, 28($a0)
L80119D20:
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
        lui $t6, 0x801B
        lw $t6, -12868($t6)
        lb $v0, 3($a0)
        lui $v1, 0x80
        sll $t6, $t6, 1
        or $v0, $v0, $t6
        sll $v0, $v0, 24
        ori $v1, $v1, 32896
        or $v0, $v0, $v1
        mtc2 $v0, $6
        lw $t5, 32($a0)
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
        bltz $v0, L80119EEC
        nop
L80119DDC:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        mfc2 $v1, $24
        nop
        blez $v1, L80119EEC
        nop
L80119DF8:
        swc2 $12, 8($a3)
        swc2 $13, 20($a3)
        swc2 $14, 32($a3)
        cop2 0x180001      # RTPS
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cfc2 $v0, $31
        nop
        bltz $v0, L80119EEC
        nop
L80119E2C:
        cop2 0x168002E      # AVSZ4
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        mfc2 $t6, $7
        cop2 0xE80413      # NCDS
        lw $v0, 4($a0)
        lw $t3, 8($a0)
        lw $t4, 12($a0)
        lw $t5, 16($a0)
        lwc2 $0, 0($t2)
        sw $v0, 12($a3)
        sw $t3, 24($a3)
        sw $t4, 36($a3)
        sw $t5, 48($a3)
        swc2 $22, 40($a3)
        lwc2 $1, 4($t2)
        cop2 0xF80416      # NCDT
        addiu $a0, $a0, 36
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0xC00
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $t5, $v0
        sw $v1, 0($t6)
        nop
        lw $t2, 20($a0)
        lw $t3, 24($a0)
        lw $t4, 28($a0)
        swc2 $14, 44($a3)
        swc2 $20, 4($a3)
        swc2 $21, 16($a3)
        swc2 $22, 28($a3)
        addiu $a3, $a3, 52
        addiu $t8, $t8, -1
        bne $t8, $zero, L80119D20
        nop
L80119EE4:
        j L80119EFC
        nop
L80119EEC:
        addiu $a0, $a0, 36
        addiu $t8, $t8, -1
        bne $t8, $zero, L80119D14
        nop
L80119EFC:
        move $v0, $a3
        jr $ra
        nop
