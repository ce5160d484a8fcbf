# Rebuilt guest code of the routines of translated/game/loading_screen/loading_screen.cpp, one source with them.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
func_800FC284:
T800FC284:
        lw $v0, 1304($gp)
        lui $a1, 0x8014
        lw $a1, -0x4790($a1)
        lw $v1, 1380($gp)
func_800FC294:
T800FC294:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 24($sp)
        sw $v0, 1296($gp)
        sw $a1, 1300($gp)
        addiu $v0, $zero, 1
        bne $v1, $v0, T800FC2C4
        nop
T800FC2B8:
        lw $v0, 1240($gp)
        j T800FC2E8
        addiu $a0, $v0, 273
T800FC2C4:
        jal 0x801282BC
        nop
T800FC2CC:
        sra $v1, $v0, 31
        srl $v1, $v1, 29
        addu $v1, $v0, $v1
        addiu $at, $zero, -8
        and $v1, $v1, $at
        subu $v0, $v0, $v1
        addiu $a0, $v0, 265
T800FC2E8:
        lui $s0, 0x8014
        addiu $s0, $s0, -0x4330
        lw $a1, 0($s0)
        jal 0x800FB9FC
        addu $a2, $zero, $zero
T800FC2FC:
        lw $a1, 0($s0)
        addu $a0, $zero, $zero
        jal 0x800FBD5C
        addiu $a2, $zero, 1
T800FC30C:
        jal 0x800FC748
        addu $a0, $zero, $zero
T800FC314:
        lui $s1, 0x801A
        addiu $s1, $s1, 0x7DA8
        sw $zero, 0($s1)
        lui $v0, 94
        ori $v0, $v0, 80
        sw $v0, 12($s1)
        sw $zero, 4($s1)
        addiu $v0, $zero, 128
        sb $v0, 28($s1)
        sb $v0, 29($s1)
        sb $v0, 30($s1)
        lw $a1, 0($s0)
        addiu $a0, $zero, 1
        jal 0x800FBC64
        addiu $a2, $zero, 1
T800FC350:
        jal 0x800FC748
        addiu $a0, $zero, 1
T800FC358:
        addiu $v0, $zero, 1
        sw $v0, 44($s1)
        ori $v1, $zero, 0xFFE4
        sw $v1, 56($s1)
        sw $v0, 48($s1)
        lw $a1, 0($s0)
        addiu $a0, $zero, 2
        jal 0x800FBE54
        addiu $a2, $zero, 1
T800FC37C:
        jal 0x800FC748
        addiu $a0, $zero, 2
T800FC384:
        addiu $v0, $zero, 128
        sw $v0, 100($s1)
        addiu $v0, $zero, 56
        sh $v0, 104($s1)
        addiu $v0, $zero, 1
        sw $v0, 88($s1)
        addiu $v1, $zero, 28
        sh $v1, 120($s1)
        sw $v0, 92($s1)
        jal 0x800FC0F0
        sw $v0, 1288($gp)
T800FC3B0:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
T800FC3C4:
        nop
func_800FC3C8:
T800FC3C8:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x800FC0F0
        sw $zero, 1288($gp)
T800FC3D8:
        lui $v0, 0x8014
        lw $v0, -0x4790($v0)
        addiu $a0, $zero, 118
        jal 0x800FBF50
        sw $v0, 1300($gp)
T800FC3EC:
        jal 0x800FBF50
        addiu $a0, $zero, 127
T800FC3F4:
        jal 0x800FBF50
        addiu $a0, $zero, 126
T800FC3FC:
        jal 0x800FBF50
        addiu $a0, $zero, 125
T800FC404:
        jal 0x800FBF50
        addiu $a0, $zero, 124
T800FC40C:
        lw $v0, 1296($gp)
        lw $ra, 16($sp)
        sw $v0, 1304($gp)
        jr $ra
        addiu $sp, $sp, 24
T800FC420:
        nop
        nop
