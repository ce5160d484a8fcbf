# The renderers of translated/game/model_subdiv/flat_textured_triangles_lit.cpp as it reads them; linked at 0x8011A90C.
        .set noreorder
        .set noat
        .text
first:
L8011A90C:
    addiu $sp, $sp, -152
    sw $s7, 140($sp)
    addu $s7, $a1, $zero
    sw $fp, 144($sp)
    addu $fp, $a2, $zero
    sw $s5, 132($sp)
    addu $s5, $a3, $zero
    lui $v0, 0x2480
    sw $s1, 116($sp)
    lw $s1, 180($sp)
    ori $v0, $v0, 0x8080
    sw $ra, 148($sp)
    sw $s6, 136($sp)
    sw $s4, 128($sp)
    sw $s3, 124($sp)
    sw $s2, 120($sp)
    sw $s0, 112($sp)
    sw $v0, 64($sp)
    addiu $s2, $s1, 24
    addiu $s4, $s1, 48
    addiu $s3, $s1, 72
    addiu $t0, $s1, 96
    sw $s2, 168($s1)
    sw $s4, 172($s1)
    sw $s3, 176($s1)
    sw $t0, 80($sp)
    lw $t0, 168($sp)
    addu $s6, $zero, $zero
    beq $t0, $zero, L8011ABFC
    nop
L8011A984:
    addiu $t0, $s1, 64
    sw $t0, 84($sp)
    addiu $t0, $s1, 88
    sw $t0, 88($sp)
    addiu $t0, $s1, 16
    sw $t0, 92($sp)
    addiu $t0, $s1, 60
    sw $t0, 96($sp)
    addiu $t0, $s1, 84
    sw $t0, 100($sp)
    addiu $t0, $sp, 72
    sw $t0, 104($sp)
    addiu $s0, $a0, 12
L8011A9B8:
    lhu $v0, 6($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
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
    addu $v0, $v0, $s7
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
    addu $v0, $v0, $s7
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
    bne $v0, $zero, L8011AAE0
    addu $a0, $s2, $zero
L8011AA5C:
    addu $a1, $s4, $zero
    addu $a2, $s3, $zero
    lhu $a3, 4($s0)
    lw $v0, 84($sp)
    sll $a3, $a3, 3
    addu $a3, $a3, $fp
    sw $a3, 16($sp)
    sw $v0, 32($sp)
    addiu $v0, $sp, 64
    sw $v0, 24($sp)
    lw $v0, 88($sp)
    lhu $v1, 4($s0)
    sw $v0, 36($sp)
    addiu $v0, $s2, 16
    sw $v0, 28($sp)
    lw $v0, 92($sp)
    lw $t0, 96($sp)
    sw $v0, 40($sp)
    addiu $v0, $sp, 68
    sw $v0, 52($sp)
    sw $t0, 44($sp)
    lw $t0, 100($sp)
    sll $v1, $v1, 3
    sw $t0, 48($sp)
    lw $t0, 104($sp)
    addu $v1, $v1, $fp
    sw $v1, 20($sp)
    jal 0x8011A14C
    sw $t0, 56($sp)
L8011AAD0:
    blez $v0, L8011ABE8
    addiu $a0, $s2, 20
L8011AAD8:
    j L8011AB50
    addiu $a1, $s4, 20
L8011AAE0:
    addu $a1, $s4, $zero
    lw $v0, 84($sp)
    addu $a2, $s3, $zero
    addiu $a3, $s2, 16
    sw $v0, 16($sp)
    lw $v0, 88($sp)
    lw $t0, 104($sp)
    sw $v0, 20($sp)
    addiu $v0, $sp, 76
    sw $v0, 24($sp)
    jal 0x8011AC3C
    sw $t0, 28($sp)
L8011AB10:
    sh $v0, 68($sp)
    lhu $v0, 4($s0)
    lw $t0, 92($sp)
    sll $v0, $v0, 3
    addu $a0, $v0, $fp
    sw $t0, 16($sp)
    lw $t0, 96($sp)
    addu $a1, $a0, $zero
    sw $t0, 20($sp)
    lw $t0, 100($sp)
    addu $a2, $a0, $zero
    addiu $a3, $sp, 64
    jal 0x8010BEF0
    sw $t0, 24($sp)
L8011AB48:
    addiu $a0, $s2, 20
    addiu $a1, $s4, 20
L8011AB50:
    jal 0x8010CCFC
    addiu $a2, $s3, 20
L8011AB58:
    lw $t0, 176($sp)
    lhu $v0, 68($sp)
    lw $v1, 8($t0)
    lw $t0, 172($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $t0, 176($sp)
    sll $v0, $v0, 2
    lw $v1, 4($t0)
    nop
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
    addu $a0, $s5, $zero
    sw $v0, 32($s1)
    lw $v0, -4($s0)
    addu $a1, $s1, $zero
    sw $v0, 56($s1)
    lw $a3, 80($sp)
    lw $v0, 0($s0)
    addu $a2, $zero, $zero
    jal 0x8010DEC4
    sw $v0, 80($s1)
L8011ABE4:
    addu $s5, $v0, $zero
L8011ABE8:
    lw $t0, 168($sp)
    addiu $s6, $s6, 1
    sltu $v0, $s6, $t0
    bne $v0, $zero, L8011A9B8
    addiu $s0, $s0, 24
L8011ABFC:
    addu $v0, $s5, $zero
    lw $ra, 148($sp)
    lw $fp, 144($sp)
    lw $s7, 140($sp)
    lw $s6, 136($sp)
    lw $s5, 132($sp)
    lw $s4, 128($sp)
    lw $s3, 124($sp)
    lw $s2, 120($sp)
    lw $s1, 116($sp)
    lw $s0, 112($sp)
    jr $ra
    addiu $sp, $sp, 152
    .org 0x390
L8011AC9C:
    addiu $sp, $sp, -152
    sw $s7, 140($sp)
    addu $s7, $a1, $zero
    sw $fp, 144($sp)
    addu $fp, $a2, $zero
    sw $s5, 132($sp)
    addu $s5, $a3, $zero
    lui $v0, 0x2480
    sw $s1, 116($sp)
    lw $s1, 180($sp)
    ori $v0, $v0, 0x8080
    sw $ra, 148($sp)
    sw $s6, 136($sp)
    sw $s4, 128($sp)
    sw $s3, 124($sp)
    sw $s2, 120($sp)
    sw $s0, 112($sp)
    sw $v0, 64($sp)
    addiu $s2, $s1, 24
    addiu $s4, $s1, 48
    addiu $s3, $s1, 72
    addiu $t0, $s1, 96
    sw $s2, 168($s1)
    sw $s4, 172($s1)
    sw $s3, 176($s1)
    sw $t0, 80($sp)
    lw $t0, 168($sp)
    addu $s6, $zero, $zero
    beq $t0, $zero, L8011AF94
    nop
L8011AD14:
    addiu $t0, $s1, 64
    sw $t0, 84($sp)
    addiu $t0, $s1, 88
    sw $t0, 88($sp)
    addiu $t0, $s1, 16
    sw $t0, 92($sp)
    addiu $t0, $s1, 60
    sw $t0, 96($sp)
    addiu $t0, $s1, 84
    sw $t0, 100($sp)
    addiu $t0, $sp, 72
    sw $t0, 104($sp)
    addiu $s0, $a0, 12
L8011AD48:
    lhu $v0, 6($s0)
    nop
    sll $v0, $v0, 3
    addu $v0, $v0, $s7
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
    addu $v0, $v0, $s7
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
    addu $v0, $v0, $s7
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
    bne $v0, $zero, L8011AE70
    addu $a0, $s2, $zero
L8011ADEC:
    addu $a1, $s4, $zero
    addu $a2, $s3, $zero
    lhu $a3, 4($s0)
    lw $v0, 84($sp)
    sll $a3, $a3, 3
    addu $a3, $a3, $fp
    sw $a3, 16($sp)
    sw $v0, 32($sp)
    addiu $v0, $sp, 64
    sw $v0, 24($sp)
    lw $v0, 88($sp)
    lhu $v1, 4($s0)
    sw $v0, 36($sp)
    addiu $v0, $s2, 16
    sw $v0, 28($sp)
    lw $v0, 92($sp)
    lw $t0, 96($sp)
    sw $v0, 40($sp)
    addiu $v0, $sp, 68
    sw $v0, 52($sp)
    sw $t0, 44($sp)
    lw $t0, 100($sp)
    sll $v1, $v1, 3
    sw $t0, 48($sp)
    lw $t0, 104($sp)
    addu $v1, $v1, $fp
    sw $v1, 20($sp)
    jal 0x8011A45C
    sw $t0, 56($sp)
L8011AE60:
    blez $v0, L8011AF80
    addiu $a0, $s2, 20
L8011AE68:
    j L8011AEE8
    addiu $a1, $s4, 20
L8011AE70:
    addu $a1, $s4, $zero
    lw $v0, 84($sp)
    addu $a2, $s3, $zero
    addiu $a3, $s2, 16
    sw $v0, 16($sp)
    lw $v0, 88($sp)
    lw $t0, 104($sp)
    sw $v0, 20($sp)
    addiu $v0, $sp, 76
    sw $v0, 24($sp)
    jal 0x8011AC3C
    sw $t0, 28($sp)
L8011AEA0:
    sh $v0, 68($sp)
    lw $v1, 76($sp)
    lhu $v0, 4($s0)
    lw $t0, 92($sp)
    sll $v0, $v0, 3
    addu $a0, $v0, $fp
    sw $t0, 20($sp)
    lw $t0, 96($sp)
    addu $a1, $a0, $zero
    sw $t0, 24($sp)
    sw $v1, 16($sp)
    lw $t0, 100($sp)
    addu $a2, $a0, $zero
    addiu $a3, $sp, 64
    jal 0x8010BE88
    sw $t0, 28($sp)
L8011AEE0:
    addiu $a0, $s2, 20
    addiu $a1, $s4, 20
L8011AEE8:
    jal 0x8010CCFC
    addiu $a2, $s3, 20
L8011AEF0:
    lw $t0, 176($sp)
    lhu $v0, 68($sp)
    lw $v1, 8($t0)
    lw $t0, 172($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $t0, 176($sp)
    sll $v0, $v0, 2
    lw $v1, 4($t0)
    nop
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
    addu $a0, $s5, $zero
    sw $v0, 32($s1)
    lw $v0, -4($s0)
    addu $a1, $s1, $zero
    sw $v0, 56($s1)
    lw $a3, 80($sp)
    lw $v0, 0($s0)
    addu $a2, $zero, $zero
    jal 0x8010DEC4
    sw $v0, 80($s1)
L8011AF7C:
    addu $s5, $v0, $zero
L8011AF80:
    lw $t0, 168($sp)
    addiu $s6, $s6, 1
    sltu $v0, $s6, $t0
    bne $v0, $zero, L8011AD48
    addiu $s0, $s0, 24
L8011AF94:
    addu $v0, $s5, $zero
    lw $ra, 148($sp)
    lw $fp, 144($sp)
    lw $s7, 140($sp)
    lw $s6, 136($sp)
    lw $s5, 132($sp)
    lw $s4, 128($sp)
    lw $s3, 124($sp)
    lw $s2, 120($sp)
    lw $s1, 116($sp)
    lw $s0, 112($sp)
    jr $ra
    addiu $sp, $sp, 152
