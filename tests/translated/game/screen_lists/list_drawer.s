# The guest code of translated/game/screen_lists/list_drawer.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800FB148
func_800FB148:
b_800FB148:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        lui $s0, 0x801A
        addiu $s0, $s0, 0x5BA8
        addu $s1, $zero, $zero
        addiu $s2, $zero, 128
b_800FB16C:
        lw $v0, 0($s0)
        nop
        beq $v0, $zero, b_800FB1F8
        nop
b_800FB17C:
        lui $v0, 0x8014
        lw $v0, -0x432C($v0)
        nop
        beq $v0, $zero, b_800FB1E0
        addiu $v1, $zero, 204
b_800FB190:
        lw $v0, 28($s0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, b_800FB1CC
        nop
b_800FB1A4:
        lui $v0, 0x8014
        lw $a1, -0x45D0($v0)
        lw $v0, 4($s0)
        nop
        addiu $a1, $a1, 204
        andi $a2, $v0, 0xFFFF
        addiu $a0, $s0, 32
        nop
        jal 0x8011205C
        nop
b_800FB1CC:
        lw $v0, 28($s0)
        nop
        andi $v0, $v0, 2
        beq $v0, $zero, b_800FB1F8
        addiu $v1, $zero, 224
b_800FB1E0:
        lui $v0, 0x8014
        lw $a1, -0x45D0($v0)
        lhu $a2, 4($s0)
        addiu $a0, $s0, 32
        jal 0x8011205C
        addu $a1, $a1, $v1
b_800FB1F8:
        addiu $s1, $s1, 1
        slt $v0, $s1, $s2
        bne $v0, $zero, b_800FB16C
        addiu $s0, $s0, 68
b_800FB208:
        lui $s0, 0x801A
        addiu $s0, $s0, 0x5908
        addu $s1, $zero, $zero
        addiu $s2, $zero, 24
b_800FB218:
        lw $v0, 0($s0)
        nop
        beq $v0, $zero, b_800FB2A8
        nop
b_800FB228:
        lui $v0, 0x8014
        lw $v0, -0x432C($v0)
        nop
        beq $v0, $zero, b_800FB290
        addiu $v1, $zero, 204
b_800FB23C:
        lw $v0, 8($s0)
        nop
        andi $v0, $v0, 1
        beq $v0, $zero, b_800FB27C
        nop
b_800FB250:
        lui $v0, 0x8014
        lw $a1, -0x45D0($v0)
        lw $v0, 4($s0)
        nop
        addiu $a1, $a1, 204
        andi $a2, $v0, 0xFFFF
        addiu $a0, $s0, 12
        nop
        nop
        jal 0x80111DAC
        nop
b_800FB27C:
        lw $v0, 8($s0)
        nop
        andi $v0, $v0, 2
        beq $v0, $zero, b_800FB2A8
        addiu $v1, $zero, 224
b_800FB290:
        lui $v0, 0x8014
        lw $a1, -0x45D0($v0)
        lhu $a2, 4($s0)
        addiu $a0, $s0, 12
        jal 0x80111DAC
        addu $a1, $a1, $v1
b_800FB2A8:
        addiu $s1, $s1, 1
        slt $v0, $s1, $s2
        bne $v0, $zero, b_800FB218
        addiu $s0, $s0, 28
b_800FB2B8:
        lw $ra, 28($sp)
        nop
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
