# Rebuilt guest code of the routines of translated/game/images/paired_sprites.cpp, one source with them.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
func_800FB3CC:
T800FB3CC:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        lui $v0, 0x8014
        lw $s0, -0x4790($v0)
        lw $s1, 1188($gp)
        sw $zero, 1288($gp)
        sw $s0, 1320($gp)
        beq $s1, $zero, T800FB424
        addiu $v0, $zero, 1
T800FB400:
        bne $s1, $v0, T800FB4E4
        nop
T800FB408:
        addiu $a0, $zero, 437
        addu $a1, $s0, $zero
        jal 0x800FB9FC
        addiu $a2, $zero, 1
T800FB418:
        lw $a1, 1320($gp)
        j T800FB428
        nop
T800FB424:
        addu $a1, $s0, $zero
T800FB428:
        lui $a0, 0x800E
        addiu $a0, $a0, 0x1FE0
        jal 0x800FBB30
        addiu $a2, $zero, 1
T800FB438:
        lw $a1, 1320($gp)
        addu $a0, $zero, $zero
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FB448:
        jal 0x800FBF50
        addiu $a0, $zero, 127
T800FB450:
        lui $s2, 0x801A
        addiu $s2, $s2, 0x7D64
        addiu $v0, $zero, 1
        sw $v0, 0($s2)
        beq $s1, $zero, T800FB46C
        addiu $s3, $zero, 3
T800FB468:
        addiu $s3, $zero, 1
T800FB46C:
        sw $s3, 28($s2)
        beq $s1, $zero, T800FB47C
        addiu $v0, $zero, -80
T800FB478:
        addu $v0, $zero, $zero
T800FB47C:
        sh $v0, 36($s2)
        sh $zero, 38($s2)
        addiu $v0, $zero, 2
        sw $v0, 4($s2)
        lw $a1, 1320($gp)
        addiu $a0, $zero, 1
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FB49C:
        jal 0x800FBF50
        addiu $a0, $zero, 126
T800FB4A4:
        addiu $v0, $zero, 1
        sw $v0, -68($s2)
        beq $s1, $zero, T800FB4B8
        addiu $v0, $zero, 3
T800FB4B4:
        addiu $v0, $zero, 2
T800FB4B8:
        sw $v0, -40($s2)
        beq $s1, $zero, T800FB4C8
        addiu $v0, $zero, 80
T800FB4C4:
        addu $v0, $zero, $zero
T800FB4C8:
        sh $v0, -32($s2)
        sh $zero, -30($s2)
        addiu $v0, $zero, 2
        sw $v0, -64($s2)
        lw $v0, 1320($gp)
        lui $at, 0x8014
        sw $v0, -0x4790($at)
T800FB4E4:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
T800FB500:
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
