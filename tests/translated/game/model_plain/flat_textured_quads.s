# The guest code of the flat-textured quad renderers, 0x80118ABC-0x8011914F,
# as translated/game/model_plain/flat_textured_quads.cpp reads it; linked at 0x80118ABC.
        .set noreorder
        .set noat
        .text
first:
L80118ABC:
        lw $t9, 20($sp)
        lw $t7, 16($sp)
        beq $a3, $zero, L80118C50
        lw $t0, 4($t9)
L80118ACC:
        lw $t1, 8($t9)
        lw $t2, 24($a0)
        lhu $t4, 28($a0)
        srl $t3, $t2, 16
        sll $t2, $t2, 16
        srl $t2, $t2, 13
        sll $t3, $t3, 3
        sll $t4, $t4, 3
        addu $t2, $a1, $t2
        addu $t3, $a1, $t3
        addu $t4, $a1, $t4
L80118AF8:
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        cop2 0x280030      # RTPT
        nop
        lw $v0, 20($a0)
        lhu $v1, 30($a0)
        lui $t3, 0x801B
        lw $t3, -12868($t3)
        lb $t2, 3($a0)
        sll $t3, $t3, 1
        or $t2, $t2, $t3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        srl $t2, $t2, 1
        sll $t2, $t2, 25
        or $v0, $t2, $v0
        sw $v0, 4($a2)
        addiu $a0, $a0, 32
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        lw $t2, 24($a0)
        lhu $t4, 28($a0)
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
        bltz $v0, L80118C44
        nop
L80118B90:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        mfc2 $v0, $24
        nop
        blez $v0, L80118C44
        nop
L80118BAC:
        swc2 $12, 8($a2)
        swc2 $13, 16($a2)
        swc2 $14, 24($a2)
        cop2 0x180001      # RTPS
        nop
        addiu $v0, $a0, -32
        lw $v1, 4($v0)
        lw $t6, 8($v0)
        sw $v1, 12($a2)
        sw $t6, 20($a2)
        lw $v1, 12($v0)
        lw $t6, 16($v0)
        sw $v1, 28($a2)
        sw $t6, 36($a2)
        cfc2 $v0, $31
        nop
        bltz $v0, L80118C44
        nop
L80118BF4:
        cop2 0x168002E      # AVSZ4
        mfc2 $t6, $7
        swc2 $14, 32($a2)
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v0, 0x900
        sll $v1, $t5, 8
        srl $v1, $v1, 8
        or $v0, $v1, $v0
        sw $v0, 0($a2)
        xor $v0, $t5, $a2
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $v0, $t5
        sw $v1, 0($t6)
        addiu $a2, $a2, 40
L80118C44:
        addiu $a3, $a3, -1
        bne $a3, $zero, L80118AF8
        nop
L80118C50:
        move $v0, $a2
        jr $ra
        nop
L80118C5C:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80118DEC
        lw $t0, 4($t9)
L80118C70:
        lw $t1, 8($t9)
        lw $t3, 24($a0)
        lhu $t2, 22($a0)
        srl $t4, $t3, 16
        sll $t3, $t3, 16
        srl $t3, $t3, 13
        sll $t2, $t2, 3
        sll $t4, $t4, 3
        addu $t2, $a1, $t2
        addu $t3, $a1, $t3
        addu $t4, $a1, $t4
L80118C9C:
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        cop2 0x280030      # RTPT
        nop
        lhu $v1, 28($a0)
        addiu $a0, $a0, 32
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        lw $t3, 24($a0)
        lhu $t2, 22($a0)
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
        bltz $v0, L80118DE0
        nop
L80118D04:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        mfc2 $v0, $24
        nop
        blez $v0, L80118DE0
        nop
L80118D20:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        cop2 0x180001      # RTPS
        nop
        addiu $v0, $a0, -32
        lw $v1, 4($v0)
        lw $t6, 8($v0)
        sw $v1, 12($a3)
        sw $t6, 20($a3)
        lw $v1, 12($v0)
        lw $t6, 16($v0)
        sw $v1, 28($a3)
        sw $t6, 36($a3)
        lui $t6, 0x801B
        lw $t6, -12868($t6)
        lb $v1, 3($v0)
        sll $t6, $t6, 1
        or $v1, $v1, $t6
        sll $v1, $v1, 24
        lui $t6, 0x80
        ori $t6, $t6, 0x8080
        or $v1, $t6, $v1
        sw $v1, 4($a3)
        cfc2 $v0, $31
        nop
        bltz $v0, L80118DE0
        nop
L80118D90:
        cop2 0x168002E      # AVSZ4
        mfc2 $t6, $7
        swc2 $14, 32($a3)
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v0, 0x900
        sll $v1, $t5, 8
        srl $v1, $v1, 8
        or $v0, $v1, $v0
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $v0, $t5
        sw $v1, 0($t6)
        addiu $a3, $a3, 40
L80118DE0:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80118C9C
        nop
L80118DEC:
        move $v0, $a3
        jr $ra
        nop
L80118DF8:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80118F98
        lw $t0, 4($t9)
L80118E0C:
        lw $t1, 8($t9)
        lw $t2, 20($a0)
        lw $t3, 24($a0)
        srl $t4, $t2, 16
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L80118E24:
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
        cop2 0x280030      # RTPT
        nop
        lui $t6, 0x801B
        lw $t6, -12868($t6)
        lb $v1, 3($a0)
        sll $t6, $t6, 1
        or $v1, $v1, $t6
        sll $v1, $v1, 24
        lui $t6, 0x80
        ori $t6, $t6, 0x8080
        or $v1, $v1, $t6
        mtc2 $v1, $6
        andi $t5, $t2, 0xFFFF
        sll $t5, $t5, 3
        addu $t5, $a2, $t5
        lhu $v1, 28($a0)
        addiu $a0, $a0, 32
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        lw $t2, 20($a0)
        lw $t3, 24($a0)
        srl $t4, $t2, 16
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L80118F8C
        nop
L80118EC4:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        mfc2 $v0, $24
        nop
        blez $v0, L80118F8C
        nop
L80118EE0:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        cop2 0x180001      # RTPS
        nop
        addiu $v0, $a0, -32
        lw $v1, 4($v0)
        lw $t6, 8($v0)
        sw $v1, 12($a3)
        sw $t6, 20($a3)
        lw $v1, 12($v0)
        lw $t6, 16($v0)
        sw $v1, 28($a3)
        sw $t6, 36($a3)
        cfc2 $v0, $31
        nop
        bltz $v0, L80118F8C
        nop
L80118F28:
        cop2 0x168002E      # AVSZ4
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        nop
        mfc2 $t6, $7
        cop2 0x108041B      # NCCS
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v0, 0x900
        sll $v1, $t5, 8
        srl $v1, $v1, 8
        or $v0, $v1, $v0
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $v0, $t5
        sw $v1, 0($t6)
        swc2 $14, 32($a3)
        swc2 $22, 4($a3)
        addiu $a3, $a3, 40
L80118F8C:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80118E24
        nop
L80118F98:
        move $v0, $a3
        jr $ra
        nop
L80118FA4:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80119144
        lw $t0, 4($t9)
L80118FB8:
        lw $t1, 8($t9)
        lw $t2, 20($a0)
        lw $t3, 24($a0)
        srl $t4, $t2, 16
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L80118FD0:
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
        cop2 0x280030      # RTPT
        nop
        lui $t6, 0x801B
        lw $t6, -12868($t6)
        lb $v1, 3($a0)
        sll $t6, $t6, 1
        or $v1, $v1, $t6
        sll $v1, $v1, 24
        lui $t6, 0x80
        ori $t6, $t6, 0x8080
        or $v1, $v1, $t6
        mtc2 $v1, $6
        andi $t5, $t2, 0xFFFF
        sll $t5, $t5, 3
        addu $t5, $a2, $t5
        lhu $v1, 28($a0)
        addiu $a0, $a0, 32
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        lw $t2, 20($a0)
        lw $t3, 24($a0)
        srl $t4, $t2, 16
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L80119138
        nop
L80119070:
        cop2 0x1400006      # NCLIP
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        mfc2 $v0, $24
        nop
        blez $v0, L80119138
        nop
L8011908C:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        cop2 0x180001      # RTPS
        nop
        addiu $v0, $a0, -32
        lw $v1, 4($v0)
        lw $t6, 8($v0)
        sw $v1, 12($a3)
        sw $t6, 20($a3)
        lw $v1, 12($v0)
        lw $t6, 16($v0)
        sw $v1, 28($a3)
        sw $t6, 36($a3)
        cfc2 $v0, $31
        nop
        bltz $v0, L80119138
        nop
L801190D4:
        cop2 0x168002E      # AVSZ4
        lwc2 $0, 0($t5)
        lwc2 $1, 4($t5)
        nop
        mfc2 $t6, $7
        cop2 0xE80413      # NCDS
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 0xFFFF
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v0, 0x900
        sll $v1, $t5, 8
        srl $v1, $v1, 8
        or $v0, $v1, $v0
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v1, $v0, $t5
        sw $v1, 0($t6)
        swc2 $14, 32($a3)
        swc2 $22, 4($a3)
        addiu $a3, $a3, 40
L80119138:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80118FD0
        nop
L80119144:
        move $v0, $a3
        jr $ra
        nop
