# The guest code of runs of face-normal triangles drawn with their record colours, unlit,
# 0x8012035C-0x801204D3, as translated/game/renderers/renderer_triangle_copied.cpp reads it;
# linked at 0x8012035C.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0                   # 0x8012035C
L8012035C:
        lw $t6, 16($sp)
        lw $v0, 20($sp)
        lw $v1, 24($sp)
        lw $t0, 28($sp)
        move $t2, $zero
        lw $v1, 4($v1)
        sw $v0, 12($t0)
        blez $t6, L801204CC
        sw $v1, 16($t0)
L80120380:
        lui $t3, 0x00FF
        ori $t3, $t3, 0xFFFF
        addiu $t7, $t0, 36
        lui $t9, 0x8000
        addiu $t5, $t0, 24
        lui $t8, 0x0600
        addiu $a2, $a0, 12
        addiu $t1, $a3, 20
L801203A0:
        lhu $v0, 6($a2)
        lhu $v1, 8($a2)
        lhu $t4, 10($a2)
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        lwc2 $2, 0($v1)
        lwc2 $3, 4($v1)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cop2 0x280030      # RTPT
        lw $v0, -8($a2)
        lbu $v1, -9($a2)
        and $v0, $v0, $t3
        sw $v0, 4($a3)
        ori $v1, $v1, 0x10
        sb $v1, 7($a3)
        nop
        nop
        nop
        cfc2 $t4, $31
        nop
        sw $t4, 0($t7)
        lw $v0, 0($t7)
        nop
        and $v0, $v0, $t9
        bne $v0, $zero, L801204BC
        nop
L80120428:
        cop2 0x1400006     # NCLIP
        lw $v0, -4($a2)
        nop
        sw $v0, 12($a3)
        nop
        swc2 $24, 0($t5)
        nop
        lw $v1, 0($t5)
        nop
        blez $v1, L801204BC
        nop
L80120454:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        cop2 0x158002D     # AVSZ3
        nop
        nop
        nop
        lw $v0, 0($a2)
        nop
        sw $v0, 0($t1)
        swc2 $7, 0($t5)
        lw $v0, 0($t5)
        lw $v1, -12($t5)
        lw $t4, -8($t5)
        srav $v0, $v0, $v1
        sll $v0, $v0, 2
        addu $v0, $t4, $v0
        sw $v0, 28($t5)
        lw $v1, 0($v0)
        addiu $t1, $t1, 28
        and $v1, $v1, $t3
        or $v1, $v1, $t8
        sw $v1, 0($a3)
        and $v1, $a3, $t3
        addiu $a3, $a3, 28
        sw $v1, 0($v0)
L801204BC:
        addiu $t2, $t2, 1
        slt $v0, $t2, $t6
        bne $v0, $zero, L801203A0
        addiu $a2, $a2, 24
L801204CC:
        jr $ra
        move $v0, $a3
