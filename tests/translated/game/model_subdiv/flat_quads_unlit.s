# The renderers of translated/game/model_subdiv/flat_quads_unlit.cpp as it reads them; linked at 0x8011CCFC.
        .set noreorder
        .set noat
        .text
first:
L8011CCFC:
    addiu $sp, $sp, -104
    sw $s1, 68($sp)
    lw $s1, 132($sp)
    sw $s6, 88($sp)
    addu $s6, $a1, $zero
    sw $fp, 96($sp)
    addu $fp, $a3, $zero
    sw $ra, 100($sp)
    sw $s7, 92($sp)
    sw $s5, 84($sp)
    sw $s4, 80($sp)
    sw $s3, 76($sp)
    sw $s2, 72($sp)
    sw $s0, 64($sp)
    addiu $s5, $s1, 24
    addiu $s4, $s1, 48
    addiu $s3, $s1, 72
    addiu $s2, $s1, 96
    sw $s5, 240($s1)
    sw $s4, 244($s1)
    sw $s3, 248($s1)
    sw $s2, 252($s1)
    addiu $t0, $s1, 120
    sw $t0, 60($sp)
    lw $v0, 120($sp)
    nop
    beq $v0, $zero, L8011CEFC
    addu $s7, $zero, $zero
L8011CD6C:
    addiu $s0, $a0, 3
L8011CD70:
    lhu $v0, 7($s0)
    addu $a0, $s5, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s5)
    swr $v1, 0($s5)
    swl $t0, 7($s5)
    swr $t0, 4($s5)
    lhu $v0, 9($s0)
    addu $a1, $s4, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $t0, 7($s4)
    swr $t0, 4($s4)
    lhu $v0, 11($s0)
    addu $a2, $s3, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $t0, 7($s3)
    swr $t0, 4($s3)
    lhu $v0, 13($s0)
    addu $a3, $s2, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s2)
    swr $v1, 0($s2)
    swl $t0, 7($s2)
    swr $t0, 4($s2)
    addiu $v0, $s5, 16
    sw $v0, 16($sp)
    addiu $v0, $s4, 16
    sw $v0, 20($sp)
    addiu $v0, $s3, 16
    sw $v0, 24($sp)
    addiu $v0, $s2, 16
    sw $v0, 28($sp)
    addiu $v0, $sp, 48
    sw $v0, 32($sp)
    addiu $v0, $sp, 52
    sw $v0, 36($sp)
    addiu $v0, $sp, 56
    jal 0x8010D46C
    sw $v0, 40($sp)
L8011CE6C:
    blez $v0, L8011CEE8
    addiu $a0, $s5, 20
L8011CE74:
    addiu $a1, $s4, 20
    addiu $a2, $s3, 20
    jal 0x8010D44C
    addiu $a3, $s2, 20
L8011CE84:
    addu $a0, $fp, $zero
    addu $a1, $s1, $zero
    lw $t0, 128($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t0, 124($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $t0, 128($sp)
    lw $a3, 60($sp)
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    addu $a2, $zero, $zero
    sw $v1, 20($s1)
    lw $t1, 1($s0)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    sw $t1, 16($s1)
    or $v1, $v1, $v0
    jal 0x8010EB74
    sb $v1, 19($s1)
L8011CEE4:
    addu $fp, $v0, $zero
L8011CEE8:
    lw $v1, 120($sp)
    addiu $s7, $s7, 1
    sltu $v0, $s7, $v1
    bne $v0, $zero, L8011CD70
    addiu $s0, $s0, 20
L8011CEFC:
    addu $v0, $fp, $zero
    lw $ra, 100($sp)
    lw $fp, 96($sp)
    lw $s7, 92($sp)
    lw $s6, 88($sp)
    lw $s5, 84($sp)
    lw $s4, 80($sp)
    lw $s3, 76($sp)
    lw $s2, 72($sp)
    lw $s1, 68($sp)
    lw $s0, 64($sp)
    jr $ra
    addiu $sp, $sp, 104
    .org 0x240
L8011CF3C:
    addiu $sp, $sp, -112
    sw $s1, 76($sp)
    lw $s1, 136($sp)
    sw $s6, 96($sp)
    addu $s6, $a1, $zero
    sw $fp, 104($sp)
    addu $fp, $a2, $zero
    sw $ra, 108($sp)
    sw $s7, 100($sp)
    sw $s5, 92($sp)
    sw $s4, 88($sp)
    sw $s3, 84($sp)
    sw $s2, 80($sp)
    sw $s0, 72($sp)
    sw $a3, 60($sp)
    addiu $s5, $s1, 24
    addiu $s4, $s1, 48
    addiu $s3, $s1, 72
    addiu $s2, $s1, 96
    sw $s5, 240($s1)
    sw $s4, 244($s1)
    sw $s3, 248($s1)
    sw $s2, 252($s1)
    addiu $t0, $s1, 120
    sw $t0, 64($sp)
    lw $v0, 60($sp)
    nop
    beq $v0, $zero, L8011D140
    addu $s7, $zero, $zero
L8011CFB0:
    addiu $s0, $a0, 3
L8011CFB4:
    lhu $v0, 5($s0)
    addu $a0, $s5, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s5)
    swr $v1, 0($s5)
    swl $t0, 7($s5)
    swr $t0, 4($s5)
    lhu $v0, 7($s0)
    addu $a1, $s4, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s4)
    swr $v1, 0($s4)
    swl $t0, 7($s4)
    swr $t0, 4($s4)
    lhu $v0, 9($s0)
    addu $a2, $s3, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s3)
    swr $v1, 0($s3)
    swl $t0, 7($s3)
    swr $t0, 4($s3)
    lhu $v0, 11($s0)
    addu $a3, $s2, $zero
    sll $v0, $v0, 3
    addu $v0, $v0, $s6
    lwl $v1, 3($v0)
    lwr $v1, 0($v0)
    lwl $t0, 7($v0)
    lwr $t0, 4($v0)
    swl $v1, 3($s2)
    swr $v1, 0($s2)
    swl $t0, 7($s2)
    swr $t0, 4($s2)
    addiu $v0, $s5, 16
    sw $v0, 16($sp)
    addiu $v0, $s4, 16
    sw $v0, 20($sp)
    addiu $v0, $s3, 16
    sw $v0, 24($sp)
    addiu $v0, $s2, 16
    sw $v0, 28($sp)
    addiu $v0, $sp, 48
    sw $v0, 32($sp)
    addiu $v0, $sp, 52
    sw $v0, 36($sp)
    addiu $v0, $sp, 56
    jal 0x8010D46C
    sw $v0, 40($sp)
L8011D0B0:
    blez $v0, L8011D12C
    addiu $a0, $s5, 20
L8011D0B8:
    addiu $a1, $s4, 20
    addiu $a2, $s3, 20
    jal 0x8010D44C
    addiu $a3, $s2, 20
L8011D0C8:
    addu $a0, $fp, $zero
    addu $a1, $s1, $zero
    lw $t0, 132($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t0, 128($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $t0, 132($sp)
    lw $a3, 64($sp)
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    addu $a2, $zero, $zero
    sw $v1, 20($s1)
    lw $t1, 1($s0)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    sw $t1, 16($s1)
    or $v1, $v1, $v0
    jal 0x8010EB74
    sb $v1, 19($s1)
L8011D128:
    addu $fp, $v0, $zero
L8011D12C:
    lw $v1, 60($sp)
    addiu $s7, $s7, 1
    sltu $v0, $s7, $v1
    bne $v0, $zero, L8011CFB4
    addiu $s0, $s0, 16
L8011D140:
    addu $v0, $fp, $zero
    lw $ra, 108($sp)
    lw $fp, 104($sp)
    lw $s7, 100($sp)
    lw $s6, 96($sp)
    lw $s5, 92($sp)
    lw $s4, 88($sp)
    lw $s3, 84($sp)
    lw $s2, 80($sp)
    lw $s1, 76($sp)
    lw $s0, 72($sp)
    jr $ra
    addiu $sp, $sp, 112
