# The guest code of the object-sort triangle renderers with indexed vertices,
# 0x80115A5C-0x80115EBB, as translated/game/object_sort/indexed_triangles.cpp
# reads it; linked at 0x80115A5C.
        .set noreorder
        .set noat
        .text
first:
L80115A5C:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 20($sp)
        lw $t2, 16($sp)
        lw $t4, 40($a0)
        lw $t5, 44($a0)
        lw $t6, 48($a0)
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
L80115A84:
        lwc2 $0, 0($t4)
        lwc2 $1, 4($t4)
        lwc2 $2, 0($t5)
        lwc2 $3, 4($t5)
        lwc2 $4, 0($t6)
        lwc2 $5, 4($t6)
        cop2 0x280030      # RTPT
        move $t3, $a0
        addiu $a0, $a0, 52
        lw $t4, 40($a0)
        lw $t5, 44($a0)
        lw $t6, 48($a0)
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
        cfc2 $t7, $31
        nop
        lui $at, 0x6
        and $t7, $t7, $at
        bne $t7, $zero, L80115B54
        nop
L80115AD8:
        bne $t1, $zero, L80115AF4
        nop
L80115AE0:
        cop2 0x1400006      # NCLIP
        mfc2 $t9, $24
        nop
        blez $t9, L80115B54
        nop
L80115AF4:
        beq $t2, $zero, L80115B00
        nop
        addiu $t3, $t3, 20
L80115B00:
        swc2 $12, 8($t3)
        swc2 $13, 12($t3)
        swc2 $14, 16($t3)
        cop2 0x158002D      # AVSZ3
        nop
        mfc2 $t8, $7
        nop
        li $t7, 14
        subu $t7, $t7, $a3
        andi $t7, $t7, 31
        srav $t8, $t8, $t7
        sll $t8, $t8, 2
        addu $t8, $t8, $a2
        lw $t9, 0($t8)
        lui $at, 0xFF
        ori $at, $at, 65535
        and $t3, $t3, $at
        lui $at, 0x400
        or $t9, $t9, $at
        sw $t9, 0($t3)
        sw $t3, 0($t8)
L80115B54:
        slti $at, $t0, 2
        beq $at, $zero, L80115A84
        addiu $t0, $t0, -1
L80115B60:
        jr $ra
        nop
L80115B68:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 20($sp)
        lw $t2, 16($sp)
        lw $t4, 56($a0)
        lw $t5, 60($a0)
        lw $t6, 64($a0)
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
L80115B90:
        lwc2 $0, 0($t4)
        lwc2 $1, 4($t4)
        lwc2 $2, 0($t5)
        lwc2 $3, 4($t5)
        lwc2 $4, 0($t6)
        lwc2 $5, 4($t6)
        cop2 0x280030      # RTPT
        move $t3, $a0
        addiu $a0, $a0, 68
        lw $t4, 56($a0)
        lw $t5, 60($a0)
        lw $t6, 64($a0)
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
        cfc2 $t7, $31
        nop
        lui $at, 0x6
        and $t7, $t7, $at
        bne $t7, $zero, L80115C60
        nop
L80115BE4:
        bne $t1, $zero, L80115C00
        nop
L80115BEC:
        cop2 0x1400006      # NCLIP
        mfc2 $t9, $24
        nop
        blez $t9, L80115C60
        nop
L80115C00:
        beq $t2, $zero, L80115C0C
        nop
        addiu $t3, $t3, 28
L80115C0C:
        swc2 $12, 8($t3)
        swc2 $13, 16($t3)
        swc2 $14, 24($t3)
        cop2 0x158002D      # AVSZ3
        nop
        mfc2 $t8, $7
        nop
        li $t7, 14
        subu $t7, $t7, $a3
        andi $t7, $t7, 31
        srav $t8, $t8, $t7
        sll $t8, $t8, 2
        addu $t8, $t8, $a2
        lw $t9, 0($t8)
        lui $at, 0xFF
        ori $at, $at, 65535
        and $t3, $t3, $at
        lui $at, 0x600
        or $t9, $t9, $at
        sw $t9, 0($t3)
        sw $t3, 0($t8)
L80115C60:
        slti $at, $t0, 2
        beq $at, $zero, L80115B90
        addiu $t0, $t0, -1
L80115C6C:
        jr $ra
        nop
L80115C74:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 20($sp)
        lw $t2, 16($sp)
        lw $t4, 64($a0)
        lw $t5, 68($a0)
        lw $t6, 72($a0)
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
L80115C9C:
        lwc2 $0, 0($t4)
        lwc2 $1, 4($t4)
        lwc2 $2, 0($t5)
        lwc2 $3, 4($t5)
        lwc2 $4, 0($t6)
        lwc2 $5, 4($t6)
        cop2 0x280030      # RTPT
        move $t3, $a0
        addiu $a0, $a0, 76
        lw $t4, 64($a0)
        lw $t5, 68($a0)
        lw $t6, 72($a0)
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
        cfc2 $t7, $31
        nop
        lui $at, 0x6
        and $t7, $t7, $at
        bne $t7, $zero, L80115D84
        nop
L80115CF0:
        cop2 0x1400006      # NCLIP
        beq $t2, $zero, L80115D00
        nop
        addiu $t3, $t3, 32
L80115D00:
        beq $t1, $zero, L80115D20
        nop
L80115D08:
        mfc2 $t9, $24
        nop
        beq $t9, $zero, L80115D84
        nop
L80115D18:
        b L80115D30
        nop
L80115D20:
        mfc2 $t9, $24
        nop
        blez $t9, L80115D84
        nop
L80115D30:
        swc2 $12, 8($t3)
        swc2 $13, 16($t3)
        swc2 $14, 24($t3)
        cop2 0x158002D      # AVSZ3
        nop
        mfc2 $t8, $7
        nop
        li $t7, 14
        subu $t7, $t7, $a3
        andi $t7, $t7, 31
        srav $t8, $t8, $t7
        sll $t8, $t8, 2
        addu $t8, $t8, $a2
        lw $t9, 0($t8)
        lui $at, 0xFF
        ori $at, $at, 65535
        and $t3, $t3, $at
        lui $at, 0x700
        or $t9, $t9, $at
        sw $t9, 0($t3)
        sw $t3, 0($t8)
L80115D84:
        slti $at, $t0, 2
        beq $at, $zero, L80115C9C
        addiu $t0, $t0, -1
L80115D90:
        jr $ra
        nop
L80115D98:
        lhu $t0, 0($a0)
        addiu $a0, $a0, 4
        lw $t1, 20($sp)
        lw $t2, 16($sp)
        lw $t4, 80($a0)
        lw $t5, 84($a0)
        lw $t6, 88($a0)
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
L80115DC0:
        lwc2 $0, 0($t4)
        lwc2 $1, 4($t4)
        lwc2 $2, 0($t5)
        lwc2 $3, 4($t5)
        lwc2 $4, 0($t6)
        lwc2 $5, 4($t6)
        cop2 0x280030      # RTPT
        move $t3, $a0
        addiu $a0, $a0, 92
        lw $t4, 80($a0)
        lw $t5, 84($a0)
        lw $t6, 88($a0)
        addu $t4, $t4, $a1
        addu $t5, $t5, $a1
        addu $t6, $t6, $a1
        cfc2 $t7, $31
        nop
        lui $at, 0x6
        and $t7, $t7, $at
        bne $t7, $zero, L80115EA8
        nop
L80115E14:
        cop2 0x1400006      # NCLIP
        beq $t2, $zero, L80115E24
        nop
        addiu $t3, $t3, 40
L80115E24:
        beq $t1, $zero, L80115E44
        nop
L80115E2C:
        mfc2 $t9, $24
        nop
        beq $t9, $zero, L80115EA8
        nop
L80115E3C:
        b L80115E54
        nop
L80115E44:
        mfc2 $t9, $24
        nop
        blez $t9, L80115EA8
        nop
L80115E54:
        swc2 $12, 8($t3)
        swc2 $13, 20($t3)
        swc2 $14, 32($t3)
        cop2 0x158002D      # AVSZ3
        nop
        mfc2 $t8, $7
        nop
        li $t7, 14
        subu $t7, $t7, $a3
        andi $t7, $t7, 31
        srav $t8, $t8, $t7
        sll $t8, $t8, 2
        addu $t8, $t8, $a2
        lw $t9, 0($t8)
        lui $at, 0xFF
        ori $at, $at, 65535
        and $t3, $t3, $at
        lui $at, 0x900
        or $t9, $t9, $at
        sw $t9, 0($t3)
        sw $t3, 0($t8)
L80115EA8:
        slti $at, $t0, 2
        beq $at, $zero, L80115DC0
        addiu $t0, $t0, -1
L80115EB4:
        jr $ra
        nop
