# Rebuilt guest code of the routines of translated/game/images/image_packs.cpp, one source with them.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
func_800FB9FC:
T800FB9FC:
        addiu $sp, $sp, -48
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $s6, 40($sp)
        sw $ra, 44($sp)
        addu $s0, $a1, $zero
        addu $s1, $a2, $zero
        lui $at, 0x8014
        sw $a1, -0x4790($at)
        jal 0x800E3AFC
        addiu $a1, $zero, 1
T800FBA38:
        lw $s2, 0($s0)
        addiu $s4, $s0, 4
        sll $v0, $s2, 2
        addu $s5, $s4, $v0
        blez $s2, T800FBAF4
        addu $s3, $zero, $zero
T800FBA50:
        lui $s6, 0x8014
        addiu $s6, $s6, -0x42D8
T800FBA58:
        lui $a1, 0x801B
        addiu $a1, $a1, -0x6C90
        jal 0x8011402C
        addiu $a0, $s5, 4
T800FBA68:
        beq $s1, $zero, T800FBAD4
        lui $v1, 0x801B
T800FBA70:
        addiu $v1, $v1, -0x6C90
        lh $v0, 4($v1)
        lh $a0, 6($v1)
        sh $v0, 0($s6)
        lhu $v0, 8($v1)
        sh $a0, 2($s6)
        lhu $a0, 10($v1)
        sh $v0, 4($s6)
        lw $a1, 12($v1)
        sh $a0, 6($s6)
        jal 0x80124B50
        addu $a0, $s6, $zero
T800FBAA0:
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6C90
        lhu $v0, 16($v1)
        lhu $a0, 18($v1)
        sh $v0, 0($s6)
        lhu $v0, 20($v1)
        sh $a0, 2($s6)
        lhu $a0, 22($v1)
        sh $v0, 4($s6)
        lw $a1, 24($v1)
        sh $a0, 6($s6)
        jal 0x80124B50
        addu $a0, $s6, $zero
T800FBAD4:
        lw $v0, 0($s4)
        addiu $s3, $s3, 1
        addiu $s4, $s4, 4
        addiu $at, $zero, -4
        and $v0, $v0, $at
        slt $v1, $s3, $s2
        bne $v1, $zero, T800FBA58
        addu $s5, $s5, $v0
T800FBAF4:
        lw $ra, 44($sp)
        lw $s6, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 48
T800FBB1C:
        nop
        nop
        nop
        nop
        nop
func_800FBB30:
T800FBB30:
        addiu $sp, $sp, -48
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $s6, 40($sp)
        sw $ra, 44($sp)
        addu $s0, $a1, $zero
        addu $s1, $a2, $zero
        lui $at, 0x8014
        sw $a1, -0x4790($at)
        jal 0x800E3BF4
        addiu $a1, $zero, 1
T800FBB6C:
        lw $s2, 0($s0)
        addiu $s4, $s0, 4
        sll $v0, $s2, 2
        addu $s5, $s4, $v0
        blez $s2, T800FBC28
        addu $s3, $zero, $zero
T800FBB84:
        lui $s6, 0x8014
        addiu $s6, $s6, -0x42D8
T800FBB8C:
        lui $a1, 0x801B
        addiu $a1, $a1, -0x6C90
        jal 0x8011402C
        addiu $a0, $s5, 4
T800FBB9C:
        beq $s1, $zero, T800FBC08
        lui $v1, 0x801B
T800FBBA4:
        addiu $v1, $v1, -0x6C90
        lh $v0, 4($v1)
        lh $a0, 6($v1)
        sh $v0, 0($s6)
        lhu $v0, 8($v1)
        sh $a0, 2($s6)
        lhu $a0, 10($v1)
        sh $v0, 4($s6)
        lw $a1, 12($v1)
        sh $a0, 6($s6)
        jal 0x80124B50
        addu $a0, $s6, $zero
T800FBBD4:
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6C90
        lhu $v0, 16($v1)
        lhu $a0, 18($v1)
        sh $v0, 0($s6)
        lhu $v0, 20($v1)
        sh $a0, 2($s6)
        lhu $a0, 22($v1)
        sh $v0, 4($s6)
        lw $a1, 24($v1)
        sh $a0, 6($s6)
        jal 0x80124B50
        addu $a0, $s6, $zero
T800FBC08:
        lw $v0, 0($s4)
        addiu $s3, $s3, 1
        addiu $s4, $s4, 4
        addiu $at, $zero, -4
        and $v0, $v0, $at
        slt $v1, $s3, $s2
        bne $v1, $zero, T800FBB8C
        addu $s5, $s5, $v0
T800FBC28:
        lw $ra, 44($sp)
        lw $s6, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 48
T800FBC50:
        nop
        nop
        nop
        nop
        nop
func_800FBC64:
T800FBC64:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        addu $s1, $a2, $zero
        lw $v0, 0($a1)
        addiu $v1, $a1, 4
        blez $v0, T800FBC90
        addu $s0, $v1, $zero
T800FBC88:
        sll $v0, $v0, 2
        addu $s0, $v1, $v0
T800FBC90:
        blez $a0, T800FBCB4
        nop
T800FBC98:
        lw $v0, 0($v1)
        addiu $a0, $a0, -1
        addiu $v1, $v1, 4
        addiu $at, $zero, -4
        and $v0, $v0, $at
        bgtz $a0, T800FBC98
        addu $s0, $s0, $v0
T800FBCB4:
        lui $a1, 0x801B
        addiu $a1, $a1, -0x6C90
        jal 0x8011402C
        addiu $a0, $s0, 4
T800FBCC4:
        beq $s1, $zero, T800FBD38
        lui $v1, 0x801B
T800FBCCC:
        addiu $v1, $v1, -0x6C90
        lui $s0, 0x8014
        addiu $s0, $s0, -0x42D8
        lh $v0, 4($v1)
        lh $a0, 6($v1)
        sh $v0, 0($s0)
        lhu $v0, 8($v1)
        sh $a0, 2($s0)
        lhu $a0, 10($v1)
        sh $v0, 4($s0)
        lw $a1, 12($v1)
        sh $a0, 6($s0)
        jal 0x80124B50
        addu $a0, $s0, $zero
T800FBD04:
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6C90
        lhu $v0, 16($v1)
        lhu $a0, 18($v1)
        sh $v0, 0($s0)
        lhu $v0, 20($v1)
        sh $a0, 2($s0)
        lhu $a0, 22($v1)
        sh $v0, 4($s0)
        lw $a1, 24($v1)
        sh $a0, 6($s0)
        jal 0x80124B50
        addu $a0, $s0, $zero
T800FBD38:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
T800FBD4C:
        nop
        nop
        nop
        nop
func_800FBD5C:
T800FBD5C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        addu $s1, $a2, $zero
        lw $v0, 0($a1)
        addiu $v1, $a1, 4
        blez $v0, T800FBD88
        addu $s0, $v1, $zero
T800FBD80:
        sll $v0, $v0, 2
        addu $s0, $v1, $v0
T800FBD88:
        blez $a0, T800FBDAC
        nop
T800FBD90:
        lw $v0, 0($v1)
        addiu $a0, $a0, -1
        addiu $v1, $v1, 4
        addiu $at, $zero, -4
        and $v0, $v0, $at
        bgtz $a0, T800FBD90
        addu $s0, $s0, $v0
T800FBDAC:
        lui $a1, 0x801B
        addiu $a1, $a1, -0x6C90
        jal 0x8011402C
        addiu $a0, $s0, 4
T800FBDBC:
        beq $s1, $zero, T800FBE34
        lui $v1, 0x801B
T800FBDC4:
        addiu $v1, $v1, -0x6C90
        lui $s0, 0x8014
        addiu $s0, $s0, -0x42D8
        addiu $v0, $zero, 576
        sh $v0, 4($v1)
        sh $v0, 0($s0)
        lh $v0, 6($v1)
        lhu $a0, 8($v1)
        sh $v0, 2($s0)
        lhu $v0, 10($v1)
        sh $a0, 4($s0)
        lw $a1, 12($v1)
        sh $v0, 6($s0)
        jal 0x80124B50
        addu $a0, $s0, $zero
T800FBE00:
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6C90
        lhu $v0, 16($v1)
        lhu $a0, 18($v1)
        sh $v0, 0($s0)
        lhu $v0, 20($v1)
        sh $a0, 2($s0)
        lhu $a0, 22($v1)
        sh $v0, 4($s0)
        lw $a1, 24($v1)
        sh $a0, 6($s0)
        jal 0x80124B50
        addu $a0, $s0, $zero
T800FBE34:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
T800FBE48:
        nop
        nop
        nop
func_800FBE54:
T800FBE54:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        addu $s1, $a2, $zero
        lw $v0, 0($a1)
        addiu $v1, $a1, 4
        blez $v0, T800FBE80
        addu $s0, $v1, $zero
T800FBE78:
        sll $v0, $v0, 2
        addu $s0, $v1, $v0
T800FBE80:
        blez $a0, T800FBEA4
        nop
T800FBE88:
        lw $v0, 0($v1)
        addiu $a0, $a0, -1
        addiu $v1, $v1, 4
        addiu $at, $zero, -4
        and $v0, $v0, $at
        bgtz $a0, T800FBE88
        addu $s0, $s0, $v0
T800FBEA4:
        lui $a1, 0x801B
        addiu $a1, $a1, -0x6C90
        jal 0x8011402C
        addiu $a0, $s0, 4
T800FBEB4:
        beq $s1, $zero, T800FBF2C
        lui $v1, 0x801B
T800FBEBC:
        addiu $v1, $v1, -0x6C90
        lui $s0, 0x8014
        addiu $s0, $s0, -0x42D8
        lh $v0, 4($v1)
        lh $a0, 6($v1)
        sh $v0, 0($s0)
        lhu $v0, 8($v1)
        sh $a0, 2($s0)
        lhu $a0, 10($v1)
        sh $v0, 4($s0)
        lw $a1, 12($v1)
        sh $a0, 6($s0)
        jal 0x80124B50
        addu $a0, $s0, $zero
T800FBEF4:
        lui $v1, 0x801B
        addiu $v1, $v1, -0x6C90
        sh $zero, 16($v1)
        addiu $v0, $zero, 510
        sh $v0, 18($v1)
        sh $zero, 0($s0)
        sh $v0, 2($s0)
        lhu $v0, 20($v1)
        lhu $a0, 22($v1)
        sh $v0, 4($s0)
        lw $a1, 24($v1)
        sh $a0, 6($s0)
        jal 0x80124B50
        addu $a0, $s0, $zero
T800FBF2C:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
T800FBF40:
        nop
        nop
        nop
        nop
