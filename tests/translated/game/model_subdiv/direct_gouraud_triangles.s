# The direct gouraud triangle renderers, 0x8011F9AC-0x8011FF0F, as translated/game/model_subdiv/direct_gouraud_triangles.cpp reads it; linked at 0x8011F9AC.
        .set noreorder
        .set noat
        .text
first:
L8011F9AC:
    addiu $sp, $sp, -8
    lw $t7, 24($sp)
    lw $v1, 28($sp)
    lw $v0, 32($sp)
    lw $t0, 36($sp)
    sw $s0, 0($sp)
    addu $t2, $a0, $zero
    lw $t4, 4($v0)
    addu $t3, $zero, $zero
    sw $v1, 12($t0)
    blez $t7, L8011FB98
    sw $t4, 16($t0)
L8011F9DC:
    lui $s0, 32768
    lui $t5, 255
    ori $t5, $t5, 65535
    lui $t9, 1536
    addiu $t6, $t0, 24
    addiu $t8, $t0, 36
    addiu $t1, $t2, 24
L8011F9F8:
    lhu $v0, -6($t1)
    lhu $v1, -2($t1)
    lhu $a0, 2($t1)
    sll $v0, $v0, 3
    sll $v1, $v1, 3
    sll $a0, $a0, 3
    addu $v0, $a1, $v0
    addu $v1, $a1, $v1
    addu $a0, $a1, $a0
    lwc2 $0, 0($v0)
    lwc2 $1, 4($v0)
    lwc2 $2, 0($v1)
    lwc2 $3, 4($v1)
    lwc2 $4, 0($a0)
    lwc2 $5, 4($a0)
    nop
    nop
    cop2 0x280030
    cfc2 $v0, $31
    nop
    sw $v0, 0($t8)
    lw $v0, 0($t8)
    nop
    and $v0, $v0, $s0
    bne $v0, $zero, L8011FB84
    nop
L8011FA60:
    cop2 0x1400006
    nop
    nop
    swc2 $24, 0($t6)
    lw $v0, 0($t6)
    nop
    blez $v0, L8011FB84
    nop
L8011FA80:
    swc2 $12, 8($a3)
    swc2 $13, 16($a3)
    swc2 $14, 24($a3)
    cop2 0x158002D
    nop
    nop
    swc2 $7, 0($t6)
    lwc2 $6, -20($t1)
    lhu $v0, -8($t1)
    nop
    sll $v0, $v0, 3
    addu $v0, $a2, $v0
    lwc2 $0, 0($v0)
    lwc2 $1, 4($v0)
    nop
    nop
    cop2 0x108041B
    lw $v0, 0($t6)
    lw $v1, 12($t0)
    nop
    srav $v0, $v0, $v1
    lw $v1, 16($t0)
    sll $v0, $v0, 2
    addu $v0, $v1, $v0
    sw $v0, 52($t0)
    nop
    nop
    swc2 $22, 4($a3)
    lwc2 $6, -16($t1)
    lhu $v0, -4($t1)
    nop
    sll $v0, $v0, 3
    addu $v0, $a2, $v0
    lwc2 $0, 0($v0)
    lwc2 $1, 4($v0)
    nop
    nop
    cop2 0x108041B
    lw $v0, 52($t0)
    nop
    lw $v1, 0($v0)
    nop
    and $v1, $v1, $t5
    or $v1, $v1, $t9
    sw $v1, 0($a3)
    nop
    nop
    swc2 $22, 12($a3)
    lwc2 $6, -12($t1)
    lhu $v0, 0($t1)
    nop
    sll $v0, $v0, 3
    addu $v0, $a2, $v0
    lwc2 $0, 0($v0)
    lwc2 $1, 4($v0)
    nop
    nop
    cop2 0x108041B
    lw $v0, 52($t0)
    and $v1, $a3, $t5
    sw $v1, 0($v0)
    nop
    nop
    swc2 $22, 20($a3)
    addiu $a3, $a3, 28
L8011FB84:
    addiu $t3, $t3, 1
    slt $v0, $t3, $t7
    addiu $t1, $t1, 28
    bne $v0, $zero, L8011F9F8
    addiu $t2, $t2, 28
L8011FB98:
    addu $v0, $a3, $zero
    lw $s0, 0($sp)
    jr $ra
    addiu $sp, $sp, 8
        .org 0x200
L8011FBAC:
    addiu $sp, $sp, -8
    lw $t7, 24($sp)
    lw $v1, 28($sp)
    lw $v0, 32($sp)
    lw $t0, 36($sp)
    sw $s0, 0($sp)
    addu $t2, $a0, $zero
    lw $t4, 4($v0)
    addu $t3, $zero, $zero
    sw $v1, 12($t0)
    blez $t7, L8011FD98
    sw $t4, 16($t0)
L8011FBDC:
    lui $s0, 32768
    lui $t5, 255
    ori $t5, $t5, 65535
    lui $t9, 1536
    addiu $t6, $t0, 24
    addiu $t8, $t0, 36
    addiu $t1, $t2, 24
L8011FBF8:
    lhu $v0, -6($t1)
    lhu $v1, -2($t1)
    lhu $a0, 2($t1)
    sll $v0, $v0, 3
    sll $v1, $v1, 3
    sll $a0, $a0, 3
    addu $v0, $a1, $v0
    addu $v1, $a1, $v1
    addu $a0, $a1, $a0
    lwc2 $0, 0($v0)
    lwc2 $1, 4($v0)
    lwc2 $2, 0($v1)
    lwc2 $3, 4($v1)
    lwc2 $4, 0($a0)
    lwc2 $5, 4($a0)
    nop
    nop
    cop2 0x280030
    cfc2 $v0, $31
    nop
    sw $v0, 0($t8)
    lw $v0, 0($t8)
    nop
    and $v0, $v0, $s0
    bne $v0, $zero, L8011FD84
    nop
L8011FC60:
    cop2 0x1400006
    nop
    nop
    swc2 $24, 0($t6)
    lw $v0, 0($t6)
    nop
    blez $v0, L8011FD84
    nop
L8011FC80:
    swc2 $12, 8($a3)
    swc2 $13, 16($a3)
    swc2 $14, 24($a3)
    cop2 0x158002D
    nop
    nop
    swc2 $7, 0($t6)
    lwc2 $6, -20($t1)
    lhu $v0, -8($t1)
    nop
    sll $v0, $v0, 3
    addu $v0, $a2, $v0
    lwc2 $0, 0($v0)
    lwc2 $1, 4($v0)
    nop
    nop
    cop2 0xE80413
    lw $v0, 0($t6)
    lw $v1, 12($t0)
    nop
    srav $v0, $v0, $v1
    lw $v1, 16($t0)
    sll $v0, $v0, 2
    addu $v0, $v1, $v0
    sw $v0, 52($t0)
    nop
    nop
    swc2 $22, 4($a3)
    lwc2 $6, -16($t1)
    lhu $v0, -4($t1)
    nop
    sll $v0, $v0, 3
    addu $v0, $a2, $v0
    lwc2 $0, 0($v0)
    lwc2 $1, 4($v0)
    nop
    nop
    cop2 0xE80413
    lw $v0, 52($t0)
    nop
    lw $v1, 0($v0)
    nop
    and $v1, $v1, $t5
    or $v1, $v1, $t9
    sw $v1, 0($a3)
    nop
    nop
    swc2 $22, 12($a3)
    lwc2 $6, -12($t1)
    lhu $v0, 0($t1)
    nop
    sll $v0, $v0, 3
    addu $v0, $a2, $v0
    lwc2 $0, 0($v0)
    lwc2 $1, 4($v0)
    nop
    nop
    cop2 0xE80413
    lw $v0, 52($t0)
    and $v1, $a3, $t5
    sw $v1, 0($v0)
    nop
    nop
    swc2 $22, 20($a3)
    addiu $a3, $a3, 28
L8011FD84:
    addiu $t3, $t3, 1
    slt $v0, $t3, $t7
    addiu $t1, $t1, 28
    bne $v0, $zero, L8011FBF8
    addiu $t2, $t2, 28
L8011FD98:
    addu $v0, $a3, $zero
    lw $s0, 0($sp)
    jr $ra
    addiu $sp, $sp, 8
        .org 0x400
L8011FDAC:
    lw $t6, 16($sp)
    lw $v1, 20($sp)
    lw $v0, 24($sp)
    lw $t0, 28($sp)
    addu $t2, $zero, $zero
    lw $t4, 4($v0)
    sw $v1, 12($t0)
    blez $t6, L8011FF08
    sw $t4, 16($t0)
L8011FDD0:
    lui $t9, 32768
    lui $t3, 255
    ori $t3, $t3, 65535
    lui $t8, 1536
    addiu $t5, $t0, 24
    addiu $t7, $t0, 36
    addiu $a2, $a0, 12
    addiu $t1, $a3, 20
L8011FDF0:
    lhu $v0, 6($a2)
    lhu $v1, 10($a2)
    lhu $a0, 14($a2)
    sll $v0, $v0, 3
    sll $v1, $v1, 3
    sll $a0, $a0, 3
    addu $v0, $a1, $v0
    addu $v1, $a1, $v1
    addu $a0, $a1, $a0
    lwc2 $0, 0($v0)
    lwc2 $1, 4($v0)
    lwc2 $2, 0($v1)
    lwc2 $3, 4($v1)
    lwc2 $4, 0($a0)
    lwc2 $5, 4($a0)
    nop
    nop
    cop2 0x280030
    lw $v0, -8($a2)
    nop
    sw $v0, -16($t1)
    cfc2 $v0, $31
    nop
    sw $v0, 0($t7)
    lw $v0, 0($t7)
    nop
    and $v0, $v0, $t9
    bne $v0, $zero, L8011FEF8
    nop
L8011FE64:
    cop2 0x1400006
    lw $v0, -4($a2)
    nop
    sw $v0, -8($t1)
    nop
    nop
    swc2 $24, 0($t5)
    lw $v0, 0($t5)
    nop
    blez $v0, L8011FEF8
    nop
L8011FE90:
    swc2 $12, -12($t1)
    swc2 $13, -4($t1)
    swc2 $14, 4($t1)
    cop2 0x158002D
    lw $v0, 0($a2)
    nop
    sw $v0, 0($t1)
    swc2 $7, 0($t5)
    lw $v0, 0($t5)
    lw $v1, 12($t0)
    nop
    srav $v0, $v0, $v1
    lw $v1, 16($t0)
    sll $v0, $v0, 2
    addu $v0, $v1, $v0
    sw $v0, 52($t0)
    lw $v1, 0($v0)
    nop
    and $v1, $v1, $t3
    or $v1, $v1, $t8
    sw $v1, -20($t1)
    lw $v0, 52($t0)
    and $v1, $a3, $t3
    addiu $a3, $a3, 28
    sw $v1, 0($v0)
    addiu $t1, $t1, 28
L8011FEF8:
    addiu $t2, $t2, 1
    slt $v0, $t2, $t6
    bne $v0, $zero, L8011FDF0
    addiu $a2, $a2, 28
L8011FF08:
    jr $ra
    addu $v0, $a3, $zero
