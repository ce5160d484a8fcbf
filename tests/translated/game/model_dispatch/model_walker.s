# The model-object walker, 0x8011639C-0x8011651F, as
# translated/game/model_dispatch/model_walker.cpp reads it; linked at 0x8011639C.
        .set noreorder
        .set noat
        .text
first:
L8011639C:
    addiu $sp, $sp, -56
    sw $s0, 16($sp)
    sw $s1, 20($sp)
    sw $s2, 24($sp)
    sw $s3, 28($sp)
    sw $s4, 32($sp)
    sw $s5, 36($sp)
    sw $s6, 40($sp)
    sw $s7, 44($sp)
    sw $ra, 48($sp)
    addu $s1, $zero, $zero
    addu $s2, $zero, $zero
    addu $s3, $zero, $zero
    addu $s4, $zero, $zero
    sll $v0, $a2, 3
    subu $v0, $v0, $a2
    sll $v0, $v0, 2
    addu $v0, $a0, $v0
    sw $v0, 8($a1)
    lw $s0, 16($v0)
    lw $s6, 20($v0)
    addu $s5, $s0, $zero
    beq $s6, $zero, L801164F0
    nop
L801163FC:
    lui $s7, 32782
    addiu $s7, $s7, 10824
L80116404:
    lw $t0, 0($s0)
    nop
    addu $t1, $s3, $zero
    addu $t2, $s1, $zero
    srl $s3, $t0, 24
    srl $s1, $t0, 16
    beq $t1, $zero, L80116440
    andi $t3, $s1, 255
L80116424:
    bne $s3, $t1, L80116434
    andi $t4, $t2, 255
L8011642C:
    beq $t3, $t4, L80116440
    nop
L80116434:
    sh $s2, 0($s5)
    addu $s2, $zero, $zero
    addu $s5, $s0, $zero
L80116440:
    andi $t5, $s3, 253
    addiu $t5, $t5, -32
    sltiu $t6, $t5, 30
    beq $t6, $zero, L801164D0
    sll $t5, $t5, 2
L80116454:
    addu $t6, $s7, $t5
    lw $t6, 0($t6)
    nop
    jr $t6
    nop
L80116468:
    andi $t0, $s1, 4
    beq $t0, $zero, L801164AC
    nop
L80116474:
    j L801164E0
    addiu $s0, $s0, 24
L8011647C:
    andi $t0, $s1, 4
    beq $t0, $zero, L801164A4
    nop
L80116488:
    j L801164E0
    addiu $s0, $s0, 28
L80116490:
    andi $t0, $s1, 4
    beq $t0, $zero, L801164A4
    nop
L8011649C:
    j L801164E0
    addiu $s0, $s0, 32
L801164A4:
    j L801164E0
    addiu $s0, $s0, 20
L801164AC:
    j L801164E0
    addiu $s0, $s0, 16
L801164B4:
    j L801164E0
    addiu $s0, $s0, 44
L801164BC:
    andi $t0, $s1, 4
    beq $t0, $zero, L80116474
    nop
L801164C8:
    j L801164E0
    addiu $s0, $s0, 36
L801164D0:
    lui $a0, 32782
    addu $a1, $s3, $zero
    jal 0x801282DC
    addiu $a0, $a0, 10792
L801164E0:
    addiu $s4, $s4, 1
    sltu $t0, $s4, $s6
    bne $t0, $zero, L80116404
    addiu $s2, $s2, 1
L801164F0:
    sh $s2, 0($s5)
    lw $s0, 16($sp)
    lw $s1, 20($sp)
    lw $s2, 24($sp)
    lw $s3, 28($sp)
    lw $s4, 32($sp)
    lw $s5, 36($sp)
    lw $s6, 40($sp)
    lw $s7, 44($sp)
    lw $ra, 48($sp)
    jr $ra
    addiu $sp, $sp, 56
