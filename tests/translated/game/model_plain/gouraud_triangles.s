# The guest code of the gouraud triangle renderers, 0x8011789C-0x80117E43,
# as translated/game/model_plain/gouraud_triangles.cpp reads it; linked at 0x8011789C.
        .set noreorder
        .set noat
        .text
first:
L8011789C:
        lw $t9, 20($sp)
        lw $t7, 16($sp)
        beq $a3, $zero, L801179D8
        lw $t0, 4($t9)
L801178AC:
        lw $t1, 8($t9)
        lw $t3, 16($a0)
        lhu $t4, 20($a0)
        sll $t2, $t3, 16
        srl $t2, $t2, 13
        addu $t2, $a1, $t2
        srl $t3, $t3, 16
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
L801178D8:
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
        lw $t5, 4($a0)
        sll $v1, $v1, 25
        or $t5, $t5, $v1
        mtc2 $t5, $20
        lwc2 $21, 8($a0)
        lwc2 $22, 12($a0)
        addiu $a0, $a0, 24
        lw $t3, 16($a0)
        lhu $t4, 20($a0)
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
        bltz $v0, L801179CC
        nop
L80117954:
        cop2 0x1400006      # NCLIP
        mfc2 $v0, $24
        nop
        blez $v0, L801179CC
        nop
L80117968:
        cop2 0x158002D      # AVSZ3
        mfc2 $t6, $7
        swc2 $20, 4($a2)
        swc2 $21, 12($a2)
        swc2 $22, 20($a2)
        swc2 $12, 8($a2)
        swc2 $13, 16($a2)
        swc2 $14, 24($a2)
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x0600
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a2)
        xor $v0, $t5, $a2
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        addiu $a2, $a2, 28
L801179CC:
        addiu $a3, $a3, -1
        bne $a3, $zero, L801178D8
        nop
L801179D8:
        move $v0, $a2
        jr $ra
        nop
L801179E4:
        lw $t8, 16($sp)
        lw $t7, 20($sp)
        lw $t9, 24($sp)
        beq $t8, $zero, L80117B18
        lw $t0, 4($t9)
L801179F8:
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
L80117A20:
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
        lw $t5, 4($a0)
        sll $v1, $v1, 25
        or $t5, $t5, $v1
        mtc2 $t5, $20
        addiu $a0, $a0, 20
        lhu $t2, 10($a0)
        lhu $t3, 14($a0)
        lhu $t4, 18($a0)
        sll $t2, $t2, 3
        addu $t2, $a1, $t2
        sll $t3, $t3, 3
        addu $t3, $a1, $t3
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        cfc2 $v0, $31
        nop
        bltz $v0, L80117B0C
        nop
L80117A90:
        cop2 0x1400006      # NCLIP
        mfc2 $v0, $24
        nop
        blez $v0, L80117B0C
        nop
L80117AA4:
        cop2 0x158002D      # AVSZ3
        mfc2 $t6, $7
        nop
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x0600
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        swc2 $20, 4($a3)
        swc2 $20, 12($a3)
        swc2 $20, 20($a3)
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        addiu $a3, $a3, 28
L80117B0C:
        addiu $t8, $t8, -1
        bne $t8, $zero, L80117A20
        nop
L80117B18:
        move $v0, $a3
        jr $ra
        nop
L80117B24:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80117CA8
        lw $t0, 4($t9)
L80117B38:
        lw $t1, 8($t9)
L80117B3C:
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
L80117B48:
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
        bltz $v0, L80117C98
        nop
L80117BC0:
        cop2 0x1400006      # NCLIP
        lui $v1, 0x801B
        lw $v1, -12868($v1)
        lw $t5, 4($a0)
        sll $v1, $v1, 25
        or $t5, $t5, $v1
        mtc2 $t5, $6
        mfc2 $v0, $24
        nop
        blez $v0, L80117C98
        nop
L80117BEC:
        cop2 0x158002D      # AVSZ3
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        mfc2 $t6, $7
        nop
        cop2 0x118043F      # NCCT
        addiu $a0, $a0, 20
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x0600
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        swc2 $20, 4($a3)
        swc2 $21, 12($a3)
        swc2 $22, 20($a3)
        addiu $a3, $a3, 28
        addiu $t8, $t8, -1
        bne $t8, $zero, L80117B48
        nop
L80117C90:
        j L80117CA8
        nop
L80117C98:
        addiu $a0, $a0, 20
        addiu $t8, $t8, -1
        bne $t8, $zero, L80117B3C
        nop
L80117CA8:
        move $v0, $a3
        jr $ra
        nop
L80117CB4:
        lw $t8, 16($sp)
        lw $t9, 24($sp)
        lw $t7, 20($sp)
        beq $t8, $zero, L80117E38
        lw $t0, 4($t9)
L80117CC8:
        lw $t1, 8($t9)
L80117CCC:
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
L80117CD8:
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
        bltz $v0, L80117E28
        nop
L80117D50:
        cop2 0x1400006      # NCLIP
        lui $v1, 0x801B
        lw $v1, -12868($v1)
        lw $t5, 4($a0)
        sll $v1, $v1, 25
        or $t5, $t5, $v1
        mtc2 $t5, $6
        mfc2 $v0, $24
        nop
        blez $v0, L80117E28
        nop
L80117D7C:
        cop2 0x158002D      # AVSZ3
        lwc2 $0, 0($t2)
        lwc2 $1, 4($t2)
        lwc2 $2, 0($t3)
        lwc2 $3, 4($t3)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        mfc2 $t6, $7
        nop
        cop2 0xF80416      # NCDT
        addiu $a0, $a0, 20
        subu $t6, $t6, $t1
        srlv $t6, $t6, $t7
        andi $t6, $t6, 65535
        sll $t6, $t6, 2
        addu $t6, $t6, $t0
        lw $t5, 0($t6)
        lui $v1, 0x0600
        sll $v0, $t5, 8
        srl $v0, $v0, 8
        or $v0, $v0, $v1
        sw $v0, 0($a3)
        xor $v0, $t5, $a3
        sll $v0, $v0, 8
        srl $v0, $v0, 8
        xor $v0, $t5, $v0
        sw $v0, 0($t6)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        lw $t4, 16($a0)
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        swc2 $20, 4($a3)
        swc2 $21, 12($a3)
        swc2 $22, 20($a3)
        addiu $a3, $a3, 28
        addiu $t8, $t8, -1
        bne $t8, $zero, L80117CD8
        nop
L80117E20:
        j L80117E38
        nop
L80117E28:
        addiu $a0, $a0, 20
        addiu $t8, $t8, -1
        bne $t8, $zero, L80117CCC
        nop
L80117E38:
        move $v0, $a3
        jr $ra
        nop
