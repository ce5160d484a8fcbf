# The guest code of runs of face-normal triangles, each vertex lit from the face's one normal and its record colour,
# 0x8011FF1C-0x8012034F, as translated/game/renderers/renderer_triangles_lit.cpp reads it;
# linked at 0x8011FF1C.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0                   # 0x8011FF1C
L8011FF1C:
        addiu $sp, $sp, -8
        lw $t7, 24($sp)
        lw $v0, 28($sp)
        lw $v1, 32($sp)
        lw $t0, 36($sp)
        move $t2, $a0
        sw $s0, 0($sp)
        lw $v1, 4($v1)
        sw $v0, 12($t0)
        move $t3, $zero
        blez $t7, L80120120
        sw $v1, 16($t0)
L8011FF4C:
        addiu $t8, $t0, 36
        lui $s0, 0x8000
        addiu $t6, $t0, 24
        lui $t5, 0x00FF
        ori $t5, $t5, 0xFFFF
        lui $t9, 0x0600
        addiu $t1, $a0, 16
L8011FF68:
        lhu $v0, 2($t1)
        lhu $v1, 4($t1)
        lhu $t4, 6($t1)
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
        lw $v0, 4($t2)
        lbu $v1, 3($t2)
        sw $v0, 0($t0)
        ori $v1, $v1, 0x10
        sb $v1, 3($t0)
        nop
        nop
        nop
        cfc2 $t4, $31
        nop
        sw $t4, 0($t8)
        lw $v0, 0($t8)
        nop
        and $v0, $v0, $s0
        bne $v0, $zero, L8012010C
        nop
L8011FFEC:
        cop2 0x1400006     # NCLIP
        nop
        swc2 $24, 0($t6)
        nop
        lw $v0, 0($t6)
        nop
        blez $v0, L8012010C
        nop
L8012000C:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        cop2 0x158002D     # AVSZ3
        nop
        nop
        swc2 $7, 0($t6)
        lwc2 $6, 0($t0)
        lhu $v0, 0($t1)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        nop
        nop
        nop
        lw $v0, 0($t6)
        lw $v1, 12($t0)
        lw $t4, 16($t0)
        srav $v0, $v0, $v1
        sll $v0, $v0, 2
        addu $v0, $t4, $v0
        sw $v0, 52($t0)
        swc2 $22, 4($a3)
        lwc2 $6, 8($t2)
        lhu $v0, 0($t1)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        nop
        nop
        nop
        lw $v0, 52($t0)
        nop
        lw $v1, 0($v0)
        nop
        and $v1, $v1, $t5
        or $v1, $v1, $t9
        sw $v1, 0($a3)
        swc2 $22, 12($a3)
        lwc2 $6, 12($t2)
        lhu $v0, 0($t1)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        nop
        nop
        nop
        lw $v0, 52($t0)
        and $v1, $a3, $t5
        sw $v1, 0($v0)
        swc2 $22, 20($a3)
        addiu $a3, $a3, 28
L8012010C:
        addiu $t3, $t3, 1
        slt $v0, $t3, $t7
        addiu $t1, $t1, 24
        bne $v0, $zero, L8011FF68
        addiu $t2, $t2, 24
L80120120:
        move $v0, $a3
        lw $s0, 0($sp)
        jr $ra
        addiu $sp, $sp, 8
        .org    0x220                   # 0x8012013C
L8012013C:
        addiu $sp, $sp, -8
        lw $t7, 24($sp)
        lw $v0, 28($sp)
        lw $v1, 32($sp)
        lw $t0, 36($sp)
        move $t2, $a0
        sw $s0, 0($sp)
        lw $v1, 4($v1)
        sw $v0, 12($t0)
        move $t3, $zero
        blez $t7, L80120340
        sw $v1, 16($t0)
L8012016C:
        addiu $t8, $t0, 36
        lui $s0, 0x8000
        addiu $t6, $t0, 24
        lui $t5, 0x00FF
        ori $t5, $t5, 0xFFFF
        lui $t9, 0x0600
        addiu $t1, $a0, 16
L80120188:
        lhu $v0, 2($t1)
        lhu $v1, 4($t1)
        lhu $t4, 6($t1)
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
        lw $v0, 4($t2)
        lbu $v1, 3($t2)
        sw $v0, 0($t0)
        ori $v1, $v1, 0x10
        sb $v1, 3($t0)
        nop
        nop
        nop
        cfc2 $t4, $31
        nop
        sw $t4, 0($t8)
        lw $v0, 0($t8)
        nop
        and $v0, $v0, $s0
        bne $v0, $zero, L8012032C
        nop
L8012020C:
        cop2 0x1400006     # NCLIP
        nop
        swc2 $24, 0($t6)
        nop
        lw $v0, 0($t6)
        nop
        blez $v0, L8012032C
        nop
L8012022C:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        cop2 0x158002D     # AVSZ3
        nop
        nop
        swc2 $7, 0($t6)
        lwc2 $6, 0($t0)
        lhu $v0, 0($t1)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0xE80413      # NCDS
        nop
        nop
        nop
        lw $v0, 0($t6)
        lw $v1, 12($t0)
        lw $t4, 16($t0)
        srav $v0, $v0, $v1
        sll $v0, $v0, 2
        addu $v0, $t4, $v0
        sw $v0, 52($t0)
        swc2 $22, 4($a3)
        lwc2 $6, 8($t2)
        lhu $v0, 0($t1)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0xE80413      # NCDS
        nop
        nop
        nop
        lw $v0, 52($t0)
        nop
        lw $v1, 0($v0)
        nop
        and $v1, $v1, $t5
        or $v1, $v1, $t9
        sw $v1, 0($a3)
        swc2 $22, 12($a3)
        lwc2 $6, 12($t2)
        lhu $v0, 0($t1)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0xE80413      # NCDS
        nop
        nop
        nop
        lw $v0, 52($t0)
        and $v1, $a3, $t5
        sw $v1, 0($v0)
        swc2 $22, 20($a3)
        addiu $a3, $a3, 28
L8012032C:
        addiu $t3, $t3, 1
        slt $v0, $t3, $t7
        addiu $t1, $t1, 24
        bne $v0, $zero, L80120188
        addiu $t2, $t2, 24
L80120340:
        move $v0, $a3
        lw $s0, 0($sp)
        jr $ra
        addiu $sp, $sp, 8
