# Rebuilt guest code of the routines of translated/game/images/sprite_entry.cpp, one source with them.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
func_800FBF50:
T800FBF50:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        sll $v0, $a0, 4
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        lui $s0, 0x801A
        addiu $s0, $s0, 0x5BA8
        addu $s0, $s0, $v0
        lui $s1, 0x801B
        addiu $s1, $s1, -0x6C90
        lw $v0, 0($s1)
        nop
        andi $s2, $v0, 1
        sw $s2, 0($s1)
        sw $zero, 0($s0)
        addiu $v0, $zero, 0x800
        sw $v0, 4($s0)
        sw $zero, 8($s0)
        sw $zero, 12($s0)
        sw $zero, 16($s0)
        sw $zero, 20($s0)
        addiu $v0, $zero, 1
        sw $v0, 24($s0)
        addiu $v0, $zero, 3
        sw $v0, 28($s0)
        sll $v0, $s2, 24
        sw $v0, 32($s0)
        sh $zero, 36($s0)
        sh $zero, 38($s0)
        lhu $v0, 8($s1)
        addiu $v1, $zero, 2
        subu $v1, $v1, $s2
        sllv $v0, $v0, $v1
        sh $v0, 40($s0)
        lhu $v1, 10($s1)
        andi $v0, $v0, 0xFFFF
        sh $v1, 42($s0)
        srl $v0, $v0, 1
        sh $v0, 56($s0)
        srl $v1, $v1, 1
        sh $v1, 58($s0)
        lh $a2, 4($s1)
        lh $a3, 6($s1)
        addu $a0, $s2, $zero
        jal 0x80124FBC
        addu $a1, $zero, $zero
T800FC018:
        sh $v0, 44($s0)
        lh $v0, 4($s1)
        nop
        sra $v1, $v0, 31
        srl $v1, $v1, 26
        addu $v1, $v0, $v1
        addiu $at, $zero, -64
        and $v1, $v1, $at
        subu $v0, $v0, $v1
        sll $a0, $s2, 1
        addiu $v1, $zero, 4
        subu $v1, $v1, $a0
        mult $v0, $v1
        mflo $v0
        sb $v0, 46($s0)
        lh $v0, 6($s1)
        nop
        sra $v1, $v0, 31
        srl $v1, $v1, 24
        addu $v1, $v0, $v1
        addiu $at, $zero, -256
        and $v1, $v1, $at
        subu $v0, $v0, $v1
        sb $v0, 47($s0)
        lhu $v0, 16($s1)
        lhu $v1, 18($s1)
        sh $v0, 48($s0)
        sh $v1, 50($s0)
        lui $v0, 0x8014
        lbu $v0, -0x43A4($v0)
        nop
        sb $v0, 52($s0)
        sb $v0, 53($s0)
        sb $v0, 54($s0)
        addiu $v0, $zero, 4096
        sh $v0, 60($s0)
        sh $v0, 62($s0)
        sw $zero, 64($s0)
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
T800FC0CC:
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
