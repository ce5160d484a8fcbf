# The renderers of translated/game/model_subdiv/flat_quads_lit.cpp as it reads them; linked at 0x8011C81C.
        .set noreorder
        .set noat
        .text
first:
L8011C81C:
    addiu $sp, $sp, -112
    sw $s1, 76($sp)
    lw $s1, 140($sp)
    sw $s6, 96($sp)
    addu $s6, $a1, $zero
    sw $fp, 104($sp)
    addu $fp, $a3, $zero
    sw $ra, 108($sp)
    sw $s7, 100($sp)
    sw $s5, 92($sp)
    sw $s4, 88($sp)
    sw $s3, 84($sp)
    sw $s2, 80($sp)
    sw $s0, 72($sp)
    sw $a0, 60($sp)
    sw $a2, 64($sp)
    addiu $s5, $s1, 24
    addiu $s4, $s1, 48
    addiu $s3, $s1, 72
    addiu $s2, $s1, 96
    sw $s5, 240($s1)
    sw $s4, 244($s1)
    sw $s3, 248($s1)
    sw $s2, 252($s1)
    addiu $t0, $s1, 120
    sw $t0, 68($sp)
    lw $v0, 128($sp)
    nop
    beq $v0, $zero, L8011CA4C
    addu $s7, $zero, $zero
L8011C894:
    addiu $s0, $a0, 3
L8011C898:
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
L8011C994:
    blez $v0, L8011CA28
    addiu $a0, $s5, 20
L8011C99C:
    addiu $a1, $s4, 20
    addiu $a2, $s3, 20
    jal 0x8010D44C
    addiu $a3, $s2, 20
L8011C9AC:
    addiu $a2, $s1, 16
    lw $t0, 60($sp)
    lhu $v0, 5($s0)
    lw $t1, 64($sp)
    sll $v0, $v0, 3
    addu $a0, $t1, $v0
    jal 0x8010BED0
    addiu $a1, $t0, 4
L8011C9CC:
    addu $a0, $fp, $zero
    addu $a1, $s1, $zero
    lw $t0, 136($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t0, 132($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $t0, 136($sp)
    lw $a3, 68($sp)
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    addu $a2, $zero, $zero
    sw $v1, 20($s1)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    jal 0x8010EB74
    sb $v1, 19($s1)
L8011CA24:
    addu $fp, $v0, $zero
L8011CA28:
    lw $t0, 60($sp)
    addiu $s7, $s7, 1
    addiu $t0, $t0, 20
    sw $t0, 60($sp)
    lw $v1, 128($sp)
    nop
    sltu $v0, $s7, $v1
    bne $v0, $zero, L8011C898
    addiu $s0, $s0, 20
L8011CA4C:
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
    .org 0x270
L8011CA8C:
    addiu $sp, $sp, -112
    sw $s1, 76($sp)
    lw $s1, 140($sp)
    sw $s6, 96($sp)
    addu $s6, $a1, $zero
    sw $fp, 104($sp)
    addu $fp, $a3, $zero
    sw $ra, 108($sp)
    sw $s7, 100($sp)
    sw $s5, 92($sp)
    sw $s4, 88($sp)
    sw $s3, 84($sp)
    sw $s2, 80($sp)
    sw $s0, 72($sp)
    sw $a0, 60($sp)
    sw $a2, 64($sp)
    addiu $s5, $s1, 24
    addiu $s4, $s1, 48
    addiu $s3, $s1, 72
    addiu $s2, $s1, 96
    sw $s5, 240($s1)
    sw $s4, 244($s1)
    sw $s3, 248($s1)
    sw $s2, 252($s1)
    addiu $t0, $s1, 120
    sw $t0, 68($sp)
    lw $v0, 128($sp)
    nop
    beq $v0, $zero, L8011CCC0
    addu $s7, $zero, $zero
L8011CB04:
    addiu $s0, $a0, 3
L8011CB08:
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
L8011CC04:
    blez $v0, L8011CC9C
    addiu $a0, $s5, 20
L8011CC0C:
    addiu $a1, $s4, 20
    addiu $a2, $s3, 20
    jal 0x8010D44C
    addiu $a3, $s2, 20
L8011CC1C:
    addiu $a3, $s1, 16
    lw $t0, 60($sp)
    lhu $v0, 5($s0)
    lw $t1, 64($sp)
    sll $v0, $v0, 3
    lw $a2, 48($sp)
    addu $a0, $t1, $v0
    jal 0x8010BE64
    addiu $a1, $t0, 4
L8011CC40:
    addu $a0, $fp, $zero
    addu $a1, $s1, $zero
    lw $t0, 136($sp)
    lhu $v0, 52($sp)
    lw $v1, 8($t0)
    lw $t0, 132($sp)
    subu $v0, $v0, $v1
    srlv $v0, $v0, $t0
    lw $t0, 136($sp)
    lw $a3, 68($sp)
    lw $v1, 4($t0)
    sll $v0, $v0, 2
    addu $v1, $v1, $v0
    lui $v0, 0x801B
    lbu $v0, -0x3244($v0)
    addu $a2, $zero, $zero
    sw $v1, 20($s1)
    lbu $v1, 0($s0)
    sll $v0, $v0, 1
    or $v1, $v1, $v0
    jal 0x8010EB74
    sb $v1, 19($s1)
L8011CC98:
    addu $fp, $v0, $zero
L8011CC9C:
    lw $t0, 60($sp)
    addiu $s7, $s7, 1
    addiu $t0, $t0, 20
    sw $t0, 60($sp)
    lw $v1, 128($sp)
    nop
    sltu $v0, $s7, $v1
    bne $v0, $zero, L8011CB08
    addiu $s0, $s0, 20
L8011CCC0:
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
