# The sprite quads, 0x801116BC-0x80111C27, as
# translated/game/draw2d/draw2d_sprite_quads.cpp reads them; linked at 0x801116BC.
        .set noreorder
        .set noat
        .text
        .org 0x0
func_801116BC:
L801116BC:    addiu $sp, $sp, -24
              sw $ra, 16($sp)
              lw $v0, 24($a1)
              nop
              beq $v0, $zero, L801116E4
              nop
L801116D4:    jal 0x801116FC
              nop
L801116DC:    j L801116EC
              nop
L801116E4:    jal 0x801119C0
              nop
L801116EC:    lw $ra, 16($sp)
              nop
              jr $ra
              addiu $sp, $sp, 24
        .org 0x40
func_801116FC:
L801116FC:    addiu $sp, $sp, -136
              sw $s2, 112($sp)
              addu $s2, $a0, $zero
              sw $s1, 108($sp)
              addu $s1, $a1, $zero
              sw $s3, 116($sp)
              addu $s3, $a2, $zero
              sw $ra, 128($sp)
              sw $s5, 124($sp)
              sw $s4, 120($sp)
              sw $s0, 104($sp)
              lh $v1, 10($s1)
              lui $v0, 0x801B
              lh $v0, -0x33E4($v0)
              lh $a0, 12($s1)
              addu $s5, $v0, $v1
              lui $v1, 0x801B
              lh $v1, -0x33E2($v1)
              lhu $v0, 22($s1)
              nop
              andi $v0, $v0, 1
              beq $v0, $zero, L80111780
              addu $s4, $v1, $a0
L80111758:    lbu $v0, 9($s1)
              lh $v1, 16($s1)
              nop
              addu $v0, $v1, $v0
              addiu $v0, $v0, -1
              sw $v0, 60($sp)
              sw $v0, 56($sp)
              lbu $v0, 9($s1)
              j L801117A8
              sw $v0, 68($sp)
L80111780:    lbu $v0, 9($s1)
              nop
              sw $v0, 60($sp)
              sw $v0, 56($sp)
              lbu $v0, 9($s1)
              lh $v1, 16($s1)
              nop
              addu $v0, $v0, $v1
              addiu $v0, $v0, -1
              sw $v0, 68($sp)
L801117A8:    sw $v0, 64($sp)
              lhu $v0, 22($s1)
              nop
              andi $v0, $v0, 2
              beq $v0, $zero, L801117E8
              nop
L801117C0:    lbu $v0, 8($s1)
              lh $v1, 14($s1)
              nop
              addu $v0, $v1, $v0
              addiu $v0, $v0, -1
              sw $v0, 48($sp)
              sw $v0, 40($sp)
              lbu $v0, 8($s1)
              j L80111810
              sw $v0, 52($sp)
L801117E8:    lbu $v0, 8($s1)
              nop
              sw $v0, 48($sp)
              sw $v0, 40($sp)
              lbu $v0, 8($s1)
              lh $v1, 14($s1)
              nop
              addu $v0, $v0, $v1
              addiu $v0, $v0, -1
              sw $v0, 52($sp)
L80111810:    sw $v0, 44($sp)
              lbu $v0, 0($s1)
              nop
              sb $v0, 3($s2)
              lbu $v0, 1($s1)
              nop
              sb $v0, 0($s2)
              lbu $v0, 2($s1)
              nop
              sb $v0, 1($s2)
              lbu $v0, 3($s1)
              nop
              sb $v0, 2($s2)
              lhu $v0, 4($s1)
              addu $a0, $s3, $zero
              sh $v0, 18($s2)
              lhu $v0, 6($s1)
              addiu $a1, $sp, 16
              sh $v0, 10($s2)
              lh $v0, 18($s1)
              addiu $s0, $sp, 24
              sh $v0, 16($sp)
              lh $v0, 20($s1)
              addu $a2, $s0, $zero
              sh $zero, 20($sp)
              jal 0x8010B9FC
              sh $v0, 18($sp)
L8011187C:    lhu $v0, 24($sp)
              nop
              addu $v0, $v0, $s5
              sh $v0, 4($s2)
              lhu $v0, 28($sp)
              nop
              addu $v0, $v0, $s4
              sh $v0, 6($s2)
              lbu $v0, 40($sp)
              addu $a0, $s3, $zero
              sb $v0, 8($s2)
              lbu $v0, 56($sp)
              addiu $a1, $sp, 16
              sb $v0, 9($s2)
              lh $v0, 18($s1)
              lh $v1, 14($s1)
              addu $a2, $s0, $zero
              addu $v0, $v0, $v1
              jal 0x8010B9FC
              sh $v0, 16($sp)
L801118CC:    lhu $v0, 24($sp)
              nop
              addu $v0, $v0, $s5
              sh $v0, 12($s2)
              lhu $v0, 28($sp)
              nop
              addu $v0, $v0, $s4
              sh $v0, 14($s2)
              lbu $v0, 44($sp)
              addu $a0, $s3, $zero
              sb $v0, 16($s2)
              lbu $v0, 60($sp)
              addiu $a1, $sp, 16
              sb $v0, 17($s2)
              lh $v0, 20($s1)
              lh $v1, 16($s1)
              addu $a2, $s0, $zero
              addu $v0, $v0, $v1
              jal 0x8010B9FC
              sh $v0, 18($sp)
L8011191C:    lhu $v0, 24($sp)
              nop
              addu $v0, $v0, $s5
              sh $v0, 28($s2)
              lhu $v0, 28($sp)
              nop
              addu $v0, $v0, $s4
              sh $v0, 30($s2)
              lbu $v0, 52($sp)
              addu $a0, $s3, $zero
              sb $v0, 32($s2)
              lbu $v0, 68($sp)
              addiu $a1, $sp, 16
              sb $v0, 33($s2)
              lh $v0, 18($s1)
              addu $a2, $s0, $zero
              jal 0x8010B9FC
              sh $v0, 16($sp)
L80111964:    lhu $v0, 24($sp)
              nop
              addu $v0, $v0, $s5
              sh $v0, 20($s2)
              lhu $v0, 28($sp)
              nop
              addu $v0, $v0, $s4
              sh $v0, 22($s2)
              lbu $v0, 48($sp)
              nop
              sb $v0, 24($s2)
              lbu $v0, 64($sp)
              nop
              sb $v0, 25($s2)
              lw $ra, 128($sp)
              lw $s5, 124($sp)
              lw $s4, 120($sp)
              lw $s3, 116($sp)
              lw $s2, 112($sp)
              lw $s1, 108($sp)
              lw $s0, 104($sp)
              jr $ra
              addiu $sp, $sp, 136
        .org 0x304
func_801119C0:
L801119C0:    addiu $sp, $sp, -64
              addu $a3, $a0, $zero
              addu $a2, $a1, $zero
              lh $v1, 10($a2)
              lh $v0, 18($a2)
              lui $a1, 0x801B
              lh $a1, -0x33E4($a1)
              lh $a0, 12($a2)
              addu $v1, $v0, $v1
              addu $t1, $v1, $a1
              lh $v0, 20($a2)
              lui $v1, 0x801B
              lh $v1, -0x33E2($v1)
              addu $a0, $a0, $v0
              lhu $v0, 22($a2)
              nop
              andi $v0, $v0, 1
              beq $v0, $zero, L80111A34
              addu $a0, $a0, $v1
L80111A0C:    lbu $v0, 9($a2)
              lh $v1, 16($a2)
              nop
              addu $v0, $v0, $v1
              addiu $v0, $v0, -1
              sw $v0, 20($sp)
              sw $v0, 16($sp)
              lbu $v0, 9($a2)
              j L80111A54
              addiu $v0, $v0, -1
L80111A34:    lbu $v0, 9($a2)
              nop
              sw $v0, 20($sp)
              sw $v0, 16($sp)
              lbu $v0, 9($a2)
              lh $v1, 16($a2)
              nop
              addu $v0, $v0, $v1
L80111A54:    sw $v0, 28($sp)
              sw $v0, 24($sp)
              lhu $v0, 22($a2)
              nop
              andi $v0, $v0, 2
              beq $v0, $zero, L80111A98
              nop
L80111A70:    lbu $v0, 8($a2)
              lh $v1, 14($a2)
              nop
              addu $v0, $v0, $v1
              addiu $v0, $v0, -1
              sw $v0, 8($sp)
              sw $v0, 0($sp)
              lbu $v0, 8($a2)
              j L80111AB8
              addiu $v0, $v0, -1
L80111A98:    lbu $v0, 8($a2)
              nop
              sw $v0, 8($sp)
              sw $v0, 0($sp)
              lbu $v0, 8($a2)
              lh $v1, 14($a2)
              nop
              addu $v0, $v0, $v1
L80111AB8:    sw $v0, 12($sp)
              sw $v0, 4($sp)
              addu $a1, $zero, $zero
              addiu $t0, $zero, 255
              addu $v1, $sp, $zero
L80111ACC:    lw $v0, 0($v1)
              nop
              bgez $v0, L80111AE0
              nop
L80111ADC:    sw $zero, 0($v1)
L80111AE0:    lw $v0, 16($v1)
              nop
              bgez $v0, L80111AF4
              nop
L80111AF0:    sw $zero, 16($v1)
L80111AF4:    lw $v0, 0($v1)
              nop
              slti $v0, $v0, 256
              bne $v0, $zero, L80111B0C
              nop
L80111B08:    sw $t0, 0($v1)
L80111B0C:    lw $v0, 16($v1)
              nop
              slti $v0, $v0, 256
              bne $v0, $zero, L80111B24
              nop
L80111B20:    sw $t0, 16($v1)
L80111B24:    addiu $a1, $a1, 1
              slti $v0, $a1, 4
              bne $v0, $zero, L80111ACC
              addiu $v1, $v1, 4
L80111B34:    lbu $v0, 0($a2)
              nop
              sb $v0, 3($a3)
              lbu $v0, 1($a2)
              nop
              sb $v0, 0($a3)
              lbu $v0, 2($a2)
              nop
              sb $v0, 1($a3)
              lbu $v0, 3($a2)
              nop
              sb $v0, 2($a3)
              lhu $v0, 4($a2)
              nop
              sh $v0, 18($a3)
              lhu $v0, 6($a2)
              sh $t1, 4($a3)
              sh $a0, 6($a3)
              sh $v0, 10($a3)
              lbu $v0, 0($sp)
              nop
              sb $v0, 8($a3)
              lbu $v0, 16($sp)
              nop
              sb $v0, 9($a3)
              lhu $v0, 14($a2)
              sh $a0, 14($a3)
              addu $v0, $t1, $v0
              sh $v0, 12($a3)
              lbu $v0, 4($sp)
              nop
              sb $v0, 16($a3)
              lbu $v0, 20($sp)
              sh $t1, 20($a3)
              sb $v0, 17($a3)
              lhu $v0, 16($a2)
              nop
              addu $v0, $a0, $v0
              sh $v0, 22($a3)
              lbu $v0, 8($sp)
              nop
              sb $v0, 24($a3)
              lbu $v0, 24($sp)
              nop
              sb $v0, 25($a3)
              lhu $v0, 14($a2)
              nop
              addu $v0, $t1, $v0
              sh $v0, 28($a3)
              lhu $v0, 16($a2)
              nop
              addu $v0, $a0, $v0
              sh $v0, 30($a3)
              lbu $v0, 12($sp)
              nop
              sb $v0, 32($a3)
              lbu $v0, 28($sp)
              nop
              sb $v0, 33($a3)
              jr $ra
              addiu $sp, $sp, 64
