# The triangle entries and transform helpers of the subdivision library,
# 0x8010CBAC-0x8010D2CB, rebuilt from their blocks and steps as
# translated/game/subdivision/ reads them; linked at 0x8010CBAC.
        .set noreorder
        .set noat
        .text
first:
        .org 0x0
L8010CBAC:
        addiu $sp, $sp, -64
        sw $s0, 48($sp)
        lw $s0, 88($sp)
        sw $s1, 52($sp)
        move $s1, $a3
        sw $ra, 56($sp)
        addiu $t0, $s0, 24
        addiu $t1, $s0, 48
        addiu $t2, $s0, 72
        sw $t0, 168($s0)
        sw $t1, 172($s0)
        sw $t2, 176($s0)
        lwl $t3, 3($a0)
        lwr $t3, 0($a0)
        nop
        swl $t3, 27($s0)
        swr $t3, 24($s0)
        lwl $t3, 7($a0)
        lwr $t3, 4($a0)
        nop
        swl $t3, 31($s0)
        swr $t3, 28($s0)
        lwl $t3, 3($a1)
        lwr $t3, 0($a1)
        nop
        swl $t3, 51($s0)
        swr $t3, 48($s0)
        lwl $t3, 7($a1)
        lwr $t3, 4($a1)
        nop
        swl $t3, 55($s0)
        swr $t3, 52($s0)
        lwl $t3, 3($a2)
        lwr $t3, 0($a2)
        nop
        swl $t3, 75($s0)
        swr $t3, 72($s0)
        lwl $t3, 7($a2)
        lwr $t3, 4($a2)
        nop
        swl $t3, 79($s0)
        swr $t3, 76($s0)
        addiu $t5, $s0, 64
        sw $t5, 16($sp)
        addiu $t5, $s0, 88
        sw $t5, 20($sp)
        addiu $t5, $sp, 36
        sw $t5, 24($sp)
        addiu $t5, $sp, 40
        sw $t5, 28($sp)
        addiu $t5, $sp, 44
        sw $t5, 32($sp)
        move $a0, $t0
        move $a1, $t1
        move $a2, $t2
        jal 0x8010CD1C
        addiu $a3, $s0, 40
L8010CC90:
        blez $v0, L8010CCDC
        lw $v0, 80($sp)
L8010CC98:
        addiu $a0, $s0, 44
        addiu $a1, $s0, 68
        jal 0x8010CCFC
        addiu $a2, $s0, 92
L8010CCA8:
        lw $t7, 84($sp)
        nop
        sw $t7, 20($s0)
        lwl $t6, 3($s1)
        lwr $t6, 0($s1)
        nop
        swl $t6, 19($s0)
        swr $t6, 16($s0)
        lw $a0, 80($sp)
        move $a1, $s0
        move $a2, $zero
        jal 0x8010DB54
        addiu $a3, $s0, 96
L8010CCDC:
        lw $ra, 56($sp)
        lw $s1, 52($sp)
        lw $s0, 48($sp)
        jr $ra
        addiu $sp, $sp, 64
        .org 0x150
L8010CCFC:
        swc2 $17, 0($a0)
        swc2 $18, 0($a1)
        swc2 $19, 0($a2)
        jr $ra
        nop
        .org 0x170
L8010CD1C:
        lwc2 $0, 0($a0)
        lwc2 $1, 4($a0)
        lwc2 $2, 0($a1)
        lwc2 $3, 4($a1)
        lwc2 $4, 0($a2)
        lwc2 $5, 4($a2)
        nop
        cop2 0x280030      # RTPT
        lw $t0, 32($sp)
        nop
        cfc2 $t1, $31
        nop
        sw $t1, 0($t0)
        cop2 0x1400006      # NCLIP
        nop
        nop
        mfc2 $v0, $24
        nop
        lw $t0, 16($sp)
        lw $t1, 20($sp)
L8010CD6C:
        blez $v0, L8010CD9C
        nop
L8010CD74:
        lw $t2, 24($sp)
        swc2 $12, 0($a3)
        swc2 $13, 0($t0)
        swc2 $14, 0($t1)
        swc2 $8, 0($t2)
        cop2 0x158002D      # AVSZ3
        lw $t0, 28($sp)
        nop
        nop
        swc2 $7, 0($t0)
L8010CD9C:
        jr $ra
        nop
        .org 0x200
L8010CDAC:
        addiu $sp, $sp, -64
        sw $s0, 48($sp)
        lw $s0, 100($sp)
        sw $s1, 52($sp)
        move $s1, $a3
        sw $ra, 56($sp)
        addiu $t0, $s0, 24
        addiu $t1, $s0, 48
        addiu $t2, $s0, 72
        sw $t0, 168($s0)
        sw $t1, 172($s0)
        sw $t2, 176($s0)
        lwl $t3, 3($a0)
        lwr $t3, 0($a0)
        nop
        swl $t3, 27($s0)
        swr $t3, 24($s0)
        lwl $t3, 7($a0)
        lwr $t3, 4($a0)
        nop
        swl $t3, 31($s0)
        swr $t3, 28($s0)
        lwl $t3, 3($a1)
        lwr $t3, 0($a1)
        nop
        swl $t3, 51($s0)
        swr $t3, 48($s0)
        lwl $t3, 7($a1)
        lwr $t3, 4($a1)
        nop
        swl $t3, 55($s0)
        swr $t3, 52($s0)
        lwl $t3, 3($a2)
        lwr $t3, 0($a2)
        nop
        swl $t3, 75($s0)
        swr $t3, 72($s0)
        lwl $t3, 7($a2)
        lwr $t3, 4($a2)
        nop
        swl $t3, 79($s0)
        swr $t3, 76($s0)
        addiu $t5, $s0, 64
        sw $t5, 16($sp)
        addiu $t5, $s0, 88
        sw $t5, 20($sp)
        addiu $t5, $sp, 36
        sw $t5, 24($sp)
        addiu $t5, $sp, 40
        sw $t5, 28($sp)
        addiu $t5, $sp, 44
        sw $t5, 32($sp)
        move $a0, $t0
        move $a1, $t1
        move $a2, $t2
        jal 0x8010CD1C
        addiu $a3, $s0, 40
L8010CE90:
        blez $v0, L8010CF40
        lw $v0, 92($sp)
L8010CE98:
        addiu $a0, $s0, 44
        addiu $a1, $s0, 68
        jal 0x8010CCFC
        addiu $a2, $s0, 92
L8010CEA8:
        lw $t7, 96($sp)
        nop
        sw $t7, 20($s0)
        lw $t6, 88($sp)
        nop
        lwl $t7, 3($t6)
        lwr $t7, 0($t6)
        nop
        swl $t7, 19($s0)
        swr $t7, 16($s0)
        lhu $t7, 2($s1)
        nop
        sh $t7, 12($s0)
        lw $t8, 80($sp)
        nop
        lhu $t7, 2($t8)
        nop
        sh $t7, 14($s0)
        lw $t7, 0($s1)
        nop
        sw $t7, 32($s0)
        lw $t7, 0($t8)
        nop
        sw $t7, 56($s0)
        lw $t9, 84($sp)
        nop
        lw $t7, 0($t9)
        nop
        sw $t7, 80($s0)
        nop
        nop
        nop
        nop
        lw $a0, 92($sp)
        move $a1, $s0
        move $a2, $zero
        jal 0x8010DEC4
        addiu $a3, $s0, 96
L8010CF40:
        lw $ra, 56($sp)
        lw $s1, 52($sp)
        lw $s0, 48($sp)
        jr $ra
        addiu $sp, $sp, 64
        .org 0x3B0
L8010CF5C:
        addiu $sp, $sp, -64
        sw $s0, 48($sp)
        lw $s0, 96($sp)
        sw $s1, 52($sp)
        move $s1, $a3
        sw $ra, 56($sp)
        addiu $t0, $s0, 24
        addiu $t1, $s0, 48
        addiu $t2, $s0, 72
        sw $t0, 168($s0)
        sw $t1, 172($s0)
        sw $t2, 176($s0)
        lwl $t3, 3($a0)
        lwr $t3, 0($a0)
        nop
        swl $t3, 27($s0)
        swr $t3, 24($s0)
        lwl $t3, 7($a0)
        lwr $t3, 4($a0)
        nop
        swl $t3, 31($s0)
        swr $t3, 28($s0)
        lwl $t3, 3($a1)
        lwr $t3, 0($a1)
        nop
        swl $t3, 51($s0)
        swr $t3, 48($s0)
        lwl $t3, 7($a1)
        lwr $t3, 4($a1)
        nop
        swl $t3, 55($s0)
        swr $t3, 52($s0)
        lwl $t3, 3($a2)
        lwr $t3, 0($a2)
        nop
        swl $t3, 75($s0)
        swr $t3, 72($s0)
        lwl $t3, 7($a2)
        lwr $t3, 4($a2)
        nop
        swl $t3, 79($s0)
        swr $t3, 76($s0)
        addiu $t5, $s0, 64
        sw $t5, 16($sp)
        addiu $t5, $s0, 88
        sw $t5, 20($sp)
        addiu $t5, $sp, 36
        sw $t5, 24($sp)
        addiu $t5, $sp, 40
        sw $t5, 28($sp)
        addiu $t5, $sp, 44
        sw $t5, 32($sp)
        move $a0, $t0
        move $a1, $t1
        move $a2, $t2
        jal 0x8010CD1C
        addiu $a3, $s0, 40
L8010D040:
        blez $v0, L8010D0CC
        lw $v0, 88($sp)
L8010D048:
        addiu $a0, $s0, 44
        addiu $a1, $s0, 68
        jal 0x8010CCFC
        addiu $a2, $s0, 92
L8010D058:
        lw $t7, 92($sp)
        nop
        sw $t7, 20($s0)
        lwl $t6, 3($s1)
        lwr $t6, 0($s1)
        nop
        swl $t6, 19($s0)
        swr $t6, 16($s0)
        lw $t7, 0($s1)
        nop
        sw $t7, 36($s0)
        lw $t8, 80($sp)
        nop
        lw $t7, 0($t8)
        nop
        sw $t7, 60($s0)
        lw $t8, 84($sp)
        nop
        lw $t7, 0($t8)
        nop
        sw $t7, 84($s0)
        nop
        nop
        nop
        lw $a0, 88($sp)
        move $a1, $s0
        move $a2, $zero
        jal 0x8010E2C4
        addiu $a3, $s0, 96
L8010D0CC:
        lw $ra, 56($sp)
        lw $s1, 52($sp)
        lw $s0, 48($sp)
        jr $ra
        addiu $sp, $sp, 64
        .org 0x540
L8010D0EC:
        addiu $sp, $sp, -64
        sw $s0, 48($sp)
        lw $s0, 108($sp)
        sw $s1, 52($sp)
        move $s1, $a3
        sw $ra, 56($sp)
        addiu $t0, $s0, 24
        addiu $t1, $s0, 48
        addiu $t2, $s0, 72
        sw $t0, 168($s0)
        sw $t1, 172($s0)
        sw $t2, 176($s0)
        lwl $t3, 3($a0)
        lwr $t3, 0($a0)
        nop
        swl $t3, 27($s0)
        swr $t3, 24($s0)
        lwl $t3, 7($a0)
        lwr $t3, 4($a0)
        nop
        swl $t3, 31($s0)
        swr $t3, 28($s0)
        lwl $t3, 3($a1)
        lwr $t3, 0($a1)
        nop
        swl $t3, 51($s0)
        swr $t3, 48($s0)
        lwl $t3, 7($a1)
        lwr $t3, 4($a1)
        nop
        swl $t3, 55($s0)
        swr $t3, 52($s0)
        lwl $t3, 3($a2)
        lwr $t3, 0($a2)
        nop
        swl $t3, 75($s0)
        swr $t3, 72($s0)
        lwl $t3, 7($a2)
        lwr $t3, 4($a2)
        nop
        swl $t3, 79($s0)
        swr $t3, 76($s0)
        addiu $t5, $s0, 64
        sw $t5, 16($sp)
        addiu $t5, $s0, 88
        sw $t5, 20($sp)
        addiu $t5, $sp, 36
        sw $t5, 24($sp)
        addiu $t5, $sp, 40
        sw $t5, 28($sp)
        addiu $t5, $sp, 44
        sw $t5, 32($sp)
        move $a0, $t0
        move $a1, $t1
        move $a2, $t2
        jal 0x8010CD1C
        addiu $a3, $s0, 40
L8010D1D0:
        blez $v0, L8010D2B8
        lw $v0, 100($sp)
L8010D1D8:
        addiu $a0, $s0, 44
        addiu $a1, $s0, 68
        jal 0x8010CCFC
        addiu $a2, $s0, 92
L8010D1E8:
        lw $t7, 104($sp)
        nop
        sw $t7, 20($s0)
        lw $t6, 88($sp)
        nop
        lwl $t7, 3($t6)
        lwr $t7, 0($t6)
        nop
        swl $t7, 19($s0)
        swr $t7, 16($s0)
        lhu $t7, 2($s1)
        nop
        sh $t7, 12($s0)
        lw $t8, 80($sp)
        nop
        lhu $t7, 2($t8)
        nop
        sh $t7, 14($s0)
        lw $t7, 0($s1)
        nop
        sw $t7, 32($s0)
        lw $t7, 0($t8)
        nop
        sw $t7, 56($s0)
        lw $t9, 84($sp)
        nop
        lw $t7, 0($t9)
        nop
        sw $t7, 80($s0)
        lw $t7, 0($t6)
        nop
        sw $t7, 36($s0)
        lw $t8, 92($sp)
        nop
        lw $t7, 0($t8)
        nop
        sw $t7, 60($s0)
        lw $t8, 96($sp)
        nop
        lw $t7, 0($t8)
        nop
        sw $t7, 84($s0)
        nop
        nop
        nop
        nop
        nop
        lw $a0, 100($sp)
        move $a1, $s0
        move $a2, $zero
        jal 0x8010E6D4
        addiu $a3, $s0, 96
L8010D2B8:
        lw $ra, 56($sp)
        lw $s1, 52($sp)
        lw $s0, 48($sp)
        jr $ra
        addiu $sp, $sp, 64
