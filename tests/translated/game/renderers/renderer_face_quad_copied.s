# The guest code of runs of face-normal quads drawn with their record colours, unlit,
# 0x801209FC-0x80120BC7, as translated/game/renderers/renderer_face_quad_copied.cpp reads it;
# linked at 0x801209FC.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0                   # 0x801209FC
L801209FC:
        lw $t8, 16($sp)
        lw $v0, 20($sp)
        lw $v1, 24($sp)
        lw $t0, 28($sp)
        move $t2, $zero
        lw $v1, 4($v1)
        sw $v0, 12($t0)
        blez $t8, L80120BC0
        sw $v1, 16($t0)
L80120A20:
        lui $t3, 0x00FF
        ori $t3, $t3, 0xFFFF
        addiu $t6, $t0, 40
        lui $t7, 0x8000
        addiu $t5, $t0, 24
        lui $t9, 0x0800
        addiu $a2, $a0, 16
        addiu $t1, $a3, 28
L80120A40:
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
        lw $v0, -12($a2)
        lbu $v1, -13($a2)
        and $v0, $v0, $t3
        sw $v0, 4($a3)
        ori $v1, $v1, 0x10
        sb $v1, 7($a3)
        nop
        nop
        nop
        cfc2 $t4, $31
        nop
        sw $t4, 0($t6)
        lw $v0, 0($t6)
        nop
        and $v0, $v0, $t7
        bne $v0, $zero, L80120BB0
        nop
L80120AC8:
        cop2 0x1400006     # NCLIP
        lw $v0, -8($a2)
        nop
        sw $v0, 12($a3)
        nop
        swc2 $24, 0($t5)
        nop
        lw $v1, 0($t5)
        nop
        blez $v1, L80120BB0
        nop
L80120AF4:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        lhu $v0, 12($a2)
        nop
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x180001      # RTPS
        lw $v1, -4($a2)
        nop
        sw $v1, 20($a3)
        nop
        cfc2 $t4, $31
        nop
        sw $t4, 0($t6)
        lw $v0, 0($t6)
        nop
        and $v0, $v0, $t7
        bne $v0, $zero, L80120BB0
        nop
L80120B50:
        swc2 $14, 32($a3)
        cop2 0x168002E     # AVSZ4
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
        sw $v0, 32($t5)
        lw $v1, 0($v0)
        addiu $t1, $t1, 36
        and $v1, $v1, $t3
        or $v1, $v1, $t9
        sw $v1, 0($a3)
        and $v1, $a3, $t3
        addiu $a3, $a3, 36
        sw $v1, 0($v0)
L80120BB0:
        addiu $t2, $t2, 1
        slt $v0, $t2, $t8
        bne $v0, $zero, L80120A40
        addiu $a2, $a2, 32
L80120BC0:
        jr $ra
        move $v0, $a3
