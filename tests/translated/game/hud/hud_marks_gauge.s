# The guest code of translated/game/hud/hud_marks_gauge.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F327C
func_800F327C:
b_800F327C:
        sll $v0, $a0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x4780($at)                    # the countdown
        lw $a1, 0x0264($gp)                     # its start value
        sll $a2, $a0, 3
        addu $a2, $a2, $a0
        sll $a2, $a2, 2                         # player * 36
        lui $a3, 0x8014
        addiu $a3, $a3, -0x06A0                 # the countdown sprites
        addu $a3, $a2, $a3
        beq $v1, $a1, b_800F32B4
        lui $v0, 0x8000
b_800F32B0:
        addu $v0, $zero, $zero
b_800F32B4:
        sw $v0, 0($a3)
        sll $a2, $a2, 1                         # player * 72
        addiu $v0, $zero, 172
        lui $at, 0x8014
        addu $at, $at, $a2
        sb $v0, -0x40A1($at)                    # mark 0's v
        lui $at, 0x8014
        addu $at, $at, $a2
        sb $v0, -0x407D($at)                    # mark 1's v
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 6                         # player * 2752
        lui $at, 0x8018
        addu $at, $at, $v0
        lh $v1, -0x06A8($at)                    # marks shown
        nop
        slti $v0, $v1, 3
        bne $v0, $zero, b_800F3314
        nop
b_800F3310:
        addiu $v1, $zero, 2
b_800F3314:
        sll $v1, $v1, 16
        sra $v1, $v1, 16
        blez $v1, b_800F3368
        addu $a1, $zero, $zero
b_800F3324:
        addiu $a3, $zero, 160
b_800F3328:
        sll $v0, $a0, 3
        addu $v0, $v0, $a0
        sll $v0, $v0, 3
        sll $t0, $a1, 3
        addu $t0, $t0, $a1
        sll $t0, $t0, 2
        addu $v0, $v0, $t0
        lui $at, 0x8014
        addu $at, $at, $v0
        sb $a3, -0x40A1($at)
        addiu $a1, $a1, 1
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        slt $v0, $a1, $v1
        bne $v0, $zero, b_800F3328
        nop
b_800F3368:
        sll $v0, $a0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x46A8($at)                    # the run flag
        nop
        beq $v1, $zero, b_800F33D0
        nop
b_800F3384:
        sll $v0, $a0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x4780($at)
        nop
        addiu $v1, $v1, -1
        lui $at, 0x8014
        addu $at, $at, $v0
        sw $v1, -0x4780($at)
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x4780($at)
        nop
        bgez $v1, b_800F33D0
        nop
b_800F33C0:
        sll $v0, $a0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        sw $zero, -0x4780($at)
b_800F33D0:
        jr $ra
        nop
        .org    0x454		# 0x800F36D0
func_800F36D0:
b_800F36D0:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        addu $s1, $a0, $zero
        sll $v0, $s1, 1
        addu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 6                         # player * 2752
        sw $s2, 24($sp)
        lui $s2, 0x8018
        addiu $s2, $s2, -0x06A8
        addu $s2, $s2, $v0                      # the player's record
        sw $ra, 28($sp)
        sw $s0, 16($sp)
        lh $s0, 0x088C($s2)                     # the icon target N
        nop
        beq $s0, $zero, b_800F3860
        nop
b_800F3720:
        jal 0x800E3570
        addu $a0, $s1, $zero
b_800F3728:
        bne $v0, $zero, b_800F3738
        nop
b_800F3730:
        j b_800F3860
        sh $zero, 0x04D6($s2)
b_800F3738:
        sll $v0, $s1, 3
        lui $at, 0x8018
        addu $at, $at, $v0
        lh $v1, 0x428A($at)
        sll $v0, $s1, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lh $v0, -0x44DC($at)
        addiu $a0, $zero, 1000
        subu $a2, $v1, $v0
        div $zero, $a0, $s0
        bne $s0, $zero, b_800F3770
        nop
b_800F376C:
        nop
b_800F3770:
        addiu $at, $zero, -1
        bne $s0, $at, b_800F3788
        lui $at, 0x8000
b_800F377C:
        bne $a0, $at, b_800F3788
        nop
b_800F3784:
        nop
b_800F3788:
        mflo $a1
        slt $v0, $a2, $s0
        beq $v0, $zero, b_800F383C
        nop
b_800F3798:
        lh $v0, 0x0888($s2)
        nop
        div $zero, $a1, $v0
        bne $v0, $zero, b_800F37B0
        nop
b_800F37AC:
        nop
b_800F37B0:
        addiu $at, $zero, -1
        bne $v0, $at, b_800F37C8
        lui $at, 0x8000
b_800F37BC:
        bne $a1, $at, b_800F37C8
        nop
b_800F37C4:
        nop
b_800F37C8:
        mflo $v1
        sll $a3, $s1, 2
        lui $at, 0x8014
        addu $at, $at, $a3
        lw $v0, -0x4798($at)
        nop
        addu $v0, $v0, $v1
        lui $at, 0x8014
        addu $at, $at, $a3
        sw $v0, -0x4798($at)
        subu $a2, $s0, $a2
        mult $a2, $a1
        mflo $a2                                # (N - held) * step1
        sll $a0, $v0, 2
        addu $a0, $a0, $v0
        sll $v1, $a0, 2
        addu $a0, $v1, $a0
        sll $a0, $a0, 2                         # 100 * T
        lui $v1, 0x8888
        ori $v1, $v1, 0x8889
        mult $a0, $v1
        mfhi $v1
        addu $v1, $v1, $a0
        sra $v1, $v1, 6
        sra $a0, $a0, 31
        subu $v1, $v1, $a0                      # 100 * T / 120
        subu $a2, $a2, $v1
        j b_800F3860
        sh $a2, 0x04D6($s2)
b_800F383C:
        lh $v0, 0x04D6($s2)
        nop
        blez $v0, b_800F3854
        nop
b_800F384C:
        addiu $v0, $v0, -20
        sh $v0, 0x04D6($s2)
b_800F3854:
        bgez $v0, b_800F3860
        nop
b_800F385C:
        sh $zero, 0x04D6($s2)
b_800F3860:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
