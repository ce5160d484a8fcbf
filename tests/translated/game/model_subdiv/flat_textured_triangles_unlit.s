# The renderers of translated/game/model_subdiv/flat_textured_triangles_unlit.cpp as it reads them; linked at 0x8011AFCC.
        .set noreorder
        .set noat
        .text
first:
L8011AFCC:
    addiu $sp, $sp, -120
    sw $fp, 112($sp)
    addu $fp, $a1, $zero
    sw $s5, 100($sp)
    addu $s5, $a3, $zero
    lui $t0, 0x2480
    sw $s1, 84($sp)
    lw $s1, 148($sp)
    ori $t0, $t0, 0x8080
    sw $s6, 104($sp)
    sw $ra, 116($sp)
    sw $s7, 108($sp)
    sw $s4, 96($sp)
    sw $s3, 92($sp)
    sw $s2, 88($sp)
    sw $s0, 80($sp)
    sw $t0, 52($sp)
    addiu $s2, $s1, 24
    addiu $s4, $s1, 48
    addiu $s3, $s1, 72
    addiu $t0, $s1, 96
    sw $s2, 168($s1)
    sw $s4, 172($s1)
    sw $s3, 176($s1)
    sw $t0, 56($sp)
    lw $t0, 136($sp)
    lw $s7, 144($sp)
    beq $t0, $zero, L8011B240
    addu $s6, $zero, $zero
L8011B040:
    addiu $t0, $s1, 64
    sw $t0, 60($sp)
    addiu $t0, $s1, 88
    sw $t0, 64($sp)
    addiu $t0, $sp, 40
    sw $t0, 72($sp)
    addiu $t0, $sp, 48
    addiu $s0, $a0, 12
    sw $t0, 68($sp)
L8011B064:
    lhu $v0, 6($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a0, 7($v0)
    lwr $a0, 4($v0)
    swl $v1, 3($s2)
    swr $v1, 0($s2)
    swl $a0, 7($s2)
    swr $a0, 4($s2)
    lhu $v0, 8($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a0, 7($v0)
    lwr $a0, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $a0, 7($s4)
    swr $a0, 4($s4)
    lhu $v0, 10($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a0, 7($v0)
    lwr $a0, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $a0, 7($s3)
    swr $a0, 4($s3)
    lbu $v0, -10($s0)
    nop
    andi $v0, $v0, 2
    bne $v0, $zero, L8011B154
    addu $a0, $s2, $zero
L8011B108:
    lw $t0, 60($sp)
    addu $a1, $s4, $zero
    sw $t0, 16($sp)
    lw $t0, 64($sp)
    addu $a2, $s3, $zero
    sw $t0, 20($sp)
    lw $t0, 72($sp)
    addiu $a3, $s2, 16
    sw $t0, 24($sp)
    lw $t0, 68($sp)
    addiu $v0, $sp, 44
    sw $v0, 28($sp)
    jal 0x8010CD1C
    sw $t0, 32($sp)
L8011B140:
    blez $v0, L8011B22C
    addiu $a0, $s2, 20
L8011B148:
    addiu $a1, $s4, 20
    j L8011B198
    addiu $a2, $s3, 20
L8011B154:
    lw $t0, 60($sp)
    nop
    sw $t0, 16($sp)
    lw $t0, 64($sp)
    addu $a1, $s4, $zero
    sw $t0, 20($sp)
    lw $t0, 72($sp)
    addu $a2, $s3, $zero
    sw $t0, 24($sp)
    lw $t0, 68($sp)
    addiu $a3, $s2, 16
    jal 0x8011AC3C
    sw $t0, 28($sp)
L8011B188:
    addiu $a0, $s2, 20
    addiu $a1, $s4, 20
    addiu $a2, $s3, 20
    sh $v0, 44($sp)
L8011B198:
    jal 0x8010CCFC
    nop
L8011B1A0:
    lw $t0, 52($sp)
    lhu $v0, 44($sp)
    lw $a0, 8($s7)
    lw $v1, 4($s7)
    sw $t0, 16($s1)
    lw $t0, 140($sp)
    subu $v0, $v0, $a0
    srlv $v0, $v0, $t0
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    sw $v1, 20($s1)
    lbu $v1, -9($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    sb $v1, 19($s1)
    lhu $v0, -6($s0)
    nop
    sh $v0, 12($s1)
    lhu $v0, -2($s0)
    nop
    sh $v0, 14($s1)
    lw $v0, -8($s0)
    addu $a1, $s1, $zero
    sw $v0, 32($s1)
    lw $v0, -4($s0)
    addu $a2, $zero, $zero
    sw $v0, 56($s1)
    lw $v0, 0($s0)
    lw $a3, 56($sp)
    addu $a0, $s5, $zero
    jal 0x8010DEC4
    sw $v0, 80($s1)
L8011B228:
    addu $s5, $v0, $zero
L8011B22C:
    lw $t0, 136($sp)
    addiu $s6, $s6, 1
    sltu $v0, $s6, $t0
    bne $v0, $zero, L8011B064
    addiu $s0, $s0, 24
L8011B240:
    addu $v0, $s5, $zero
    lw $ra, 116($sp)
    lw $fp, 112($sp)
    lw $s7, 108($sp)
    lw $s6, 104($sp)
    lw $s5, 100($sp)
    lw $s4, 96($sp)
    lw $s3, 92($sp)
    lw $s2, 88($sp)
    lw $s1, 84($sp)
    lw $s0, 80($sp)
    jr $ra
    addiu $sp, $sp, 120
    .org 0x2B0
L8011B27C:
    addiu $sp, $sp, -120
    sw $s1, 84($sp)
    lw $s1, 144($sp)
    sw $fp, 112($sp)
    addu $fp, $a1, $zero
    sw $s5, 100($sp)
    addu $s5, $a2, $zero
    sw $s6, 104($sp)
    sw $ra, 116($sp)
    sw $s7, 108($sp)
    sw $s4, 96($sp)
    sw $s3, 92($sp)
    sw $s2, 88($sp)
    sw $s0, 80($sp)
    sw $a3, 52($sp)
    addiu $s2, $s1, 24
    addiu $s4, $s1, 48
    addiu $s3, $s1, 72
    addiu $t0, $s1, 96
    sw $s2, 168($s1)
    sw $s4, 172($s1)
    sw $s3, 176($s1)
    sw $t0, 56($sp)
    lw $t0, 52($sp)
    lw $s7, 140($sp)
    beq $t0, $zero, L8011B4F0
    addu $s6, $zero, $zero
L8011B2E8:
    addiu $t0, $s1, 64
    sw $t0, 60($sp)
    addiu $t0, $s1, 88
    sw $t0, 64($sp)
    addiu $t0, $sp, 40
    sw $t0, 72($sp)
    addiu $t0, $sp, 48
    addiu $s0, $a0, 12
    sw $t0, 68($sp)
L8011B30C:
    lhu $v0, 8($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a0, 7($v0)
    lwr $a0, 4($v0)
    swl $v1, 3($s2)
    swr $v1, 0($s2)
    swl $a0, 7($s2)
    swr $a0, 4($s2)
    lhu $v0, 10($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a0, 7($v0)
    lwr $a0, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $a0, 7($s4)
    swr $a0, 4($s4)
    lhu $v0, 12($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $fp
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $a0, 7($v0)
    lwr $a0, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $a0, 7($s3)
    swr $a0, 4($s3)
    lbu $v0, -10($s0)
    nop
    andi $v0, $v0, 2
    bne $v0, $zero, L8011B3FC
    addu $a0, $s2, $zero
L8011B3B0:
    lw $t0, 60($sp)
    addu $a1, $s4, $zero
    sw $t0, 16($sp)
    lw $t0, 64($sp)
    addu $a2, $s3, $zero
    sw $t0, 20($sp)
    lw $t0, 72($sp)
    addiu $a3, $s2, 16
    sw $t0, 24($sp)
    lw $t0, 68($sp)
    addiu $v0, $sp, 44
    sw $v0, 28($sp)
    jal 0x8010CD1C
    sw $t0, 32($sp)
L8011B3E8:
    blez $v0, L8011B4DC
    addiu $a0, $s2, 20
L8011B3F0:
    addiu $a1, $s4, 20
    j L8011B440
    addiu $a2, $s3, 20
L8011B3FC:
    lw $t0, 60($sp)
    nop
    sw $t0, 16($sp)
    lw $t0, 64($sp)
    addu $a1, $s4, $zero
    sw $t0, 20($sp)
    lw $t0, 72($sp)
    addu $a2, $s3, $zero
    sw $t0, 24($sp)
    lw $t0, 68($sp)
    addiu $a3, $s2, 16
    jal 0x8011AC3C
    sw $t0, 28($sp)
L8011B430:
    addiu $a0, $s2, 20
    addiu $a1, $s4, 20
    addiu $a2, $s3, 20
    sh $v0, 44($sp)
L8011B440:
    jal 0x8010CCFC
    nop
L8011B448:
    lhu $v0, 44($sp)
    lw $v1, 8($s7)
    lw $t0, 136($sp)
    nop
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $v1, 4($s7)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    sw $v1, 20($s1)
    lw $v0, 4($s0)
    lui $v1, 0x801B
    sw $v0, 16($s1)
    lbu $v1, -0x3244($v1)
    lbu $v0, -9($s0)
    sll $v1, $v1, 1
    andi $v0, $v0, 0xFE
    or $v1, $v1, $v0
    sb $v1, 19($s1)
    lhu $v0, -6($s0)
    nop
    sh $v0, 12($s1)
    lhu $v0, -2($s0)
    nop
    sh $v0, 14($s1)
    lw $v0, -8($s0)
    addu $a0, $s5, $zero
    sw $v0, 32($s1)
    lw $v0, -4($s0)
    addu $a1, $s1, $zero
    sw $v0, 56($s1)
    lw $v0, 0($s0)
    lw $a3, 56($sp)
    addu $a2, $zero, $zero
    jal 0x8010DEC4
    sw $v0, 80($s1)
L8011B4D8:
    addu $s5, $v0, $zero
L8011B4DC:
    lw $t0, 52($sp)
    addiu $s6, $s6, 1
    sltu $v0, $s6, $t0
    bne $v0, $zero, L8011B30C
    addiu $s0, $s0, 28
L8011B4F0:
    addu $v0, $s5, $zero
    lw $ra, 116($sp)
    lw $fp, 112($sp)
    lw $s7, 108($sp)
    lw $s6, 104($sp)
    lw $s5, 100($sp)
    lw $s4, 96($sp)
    lw $s3, 92($sp)
    lw $s2, 88($sp)
    lw $s1, 84($sp)
    lw $s0, 80($sp)
    jr $ra
    addiu $sp, $sp, 120
