# The guest code of translated/game/hud/round_reset.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F2520
func_800F2520:
b_800F2520:
        addiu $sp, $sp, -72
        jr $ra
        addiu $sp, $sp, 72
func_800F252C:
b_800F252C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $ra, 28($sp)
        jal 0x801C8728
        sw $s2, 24($sp)
b_800F2544:
        jal 0x801B61D4
        nop
b_800F254C:
        jal 0x801B6250
        nop
b_800F2554:
        jal 0x801B6324
        nop
b_800F255C:
        jal 0x800F546C
        nop
b_800F2564:
        addu $s0, $zero, $zero
        slti $v0, $s0, 2
        beq $v0, $zero, b_800F2598
        nop
b_800F2574:
        sll $a0, $s0, 16
        jal 0x800F3F98
        sra $a0, $a0, 16
b_800F2580:
        addiu $v0, $s0, 1
        sll $s0, $v0, 16
        sra $s0, $s0, 16
        slti $v0, $s0, 2
        bne $v0, $zero, b_800F2574
        nop
b_800F2598:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
