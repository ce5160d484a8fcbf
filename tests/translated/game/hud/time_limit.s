# The guest code of translated/game/hud/time_limit.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F2518
func_800F2518:
b_800F2518:
        jr $ra
        nop
        .org    0x98		# 0x800F25B0
func_800F25B0:
b_800F25B0:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        sw $s0, 16($sp)
        sw $ra, 24($sp)
        lh $v0, 0x028E($gp)                     # the game state
        addiu $v1, $zero, 12
        bne $v0, $v1, b_800F25DC
        nop
b_800F25D0:
        lui $at, 0x8014
        j b_800F299C
        sw $zero, 0x2B88($at)
b_800F25DC:
        lw $v1, 0x0138($gp)                     # the time left T
        addiu $v0, $zero, -1
        bne $v1, $v0, b_800F2644
        nop
b_800F25EC:
        lui $v0, 0x8014
        addiu $v0, $v0, 0x2B88
        addiu $a0, $zero, -3
        sh $a0, 4($v0)
        addiu $a0, $zero, -90
        sh $a0, 6($v0)
        addiu $a0, $zero, 32
        sh $a0, 8($v0)
        addiu $a0, $zero, 16
        sh $a0, 10($v0)
        sh $a0, 24($v0)
        addiu $a0, $zero, 208
        sb $a0, 14($v0)
        addiu $a0, $zero, 176
        sb $a0, 15($v0)
        addiu $a0, $zero, 144
        sh $a0, 16($v0)
        addiu $a0, $zero, 507
        sh $a0, 18($v0)
        addiu $a0, $zero, 8
        j b_800F299C
        sh $a0, 26($v0)
b_800F2644:
        lhu $v0, 0x0058($gp)                    # the blink counter
        nop
        addiu $v0, $v0, 1
        sh $v0, 0x0058($gp)
        lw $v0, 0x02E0($gp)                     # the warning threshold
        nop
        slt $v0, $v1, $v0
        beq $v0, $zero, b_800F2738
        nop
b_800F2668:
        addu $s0, $zero, $zero
b_800F266C:
        sll $v0, $s0, 3
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        lui $s1, 0x8014
        addiu $s1, $s1, 0x2B88
        addu $s1, $s1, $v0
        addiu $v0, $zero, 255
        sb $v0, 20($s1)
        sb $zero, 21($s1)
        sb $zero, 22($s1)
        lhu $v0, 0x0058($gp)
        nop
        andi $v0, $v0, 2
        beq $v0, $zero, b_800F26AC
        lui $v1, 0x8000
b_800F26A8:
        addu $v1, $zero, $zero
b_800F26AC:
        sw $v1, 0($s1)
        lh $v0, 0x0334($gp)                     # the beep phase
        nop
        bne $v0, $zero, b_800F26F0
        nop
b_800F26C0:
        lw $v0, 0x0138($gp)
        nop
        beq $v0, $zero, b_800F26F0
        nop
b_800F26D0:
        jal 0x800E6850
        nop
b_800F26D8:
        bne $v0, $zero, b_800F26F0
        addiu $a0, $zero, 56
b_800F26E0:
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800F26F0:
        lhu $v0, 0x0334($gp)
        nop
        addiu $v0, $v0, 1
        sh $v0, 0x0334($gp)
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        slti $v0, $v0, 31
        bne $v0, $zero, b_800F2718
        nop
b_800F2714:
        sh $zero, 0x0334($gp)
b_800F2718:
        addiu $v0, $s0, 1
        sll $s0, $v0, 16
        sra $s0, $s0, 16
        slti $v0, $s0, 5
        bne $v0, $zero, b_800F266C
        nop
b_800F2730:
        j b_800F2774
        nop
b_800F2738:
        addiu $a0, $zero, 128
        addu $v1, $zero, $zero
b_800F2740:
        sll $v0, $v1, 3
        addu $v0, $v0, $v1
        sll $v0, $v0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        sb $a0, 0x2B9C($at)
        sb $a0, 0x2B9D($at)
        sb $a0, 0x2B9E($at)
        sw $zero, 0x2B88($at)
        addiu $v1, $v1, 1
        slti $a1, $v1, 5
        bne $a1, $zero, b_800F2740
        nop
b_800F2774:
        lw $v1, 0x0138($gp)
        nop
        lui $v0, 0x8888
        ori $v0, $v0, 0x8889
        mult $v1, $v0
        mfhi $v0
        addu $v0, $v0, $v1
        sra $v0, $v0, 5
        sra $a0, $v1, 31
        subu $a0, $v0, $a0                      # S
        sll $v0, $a0, 4
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $a1, $v1, $v0                      # R
        lui $v0, 0x6666
        ori $v0, $v0, 0x6667
        mult $a0, $v0
        mfhi $v0
        sra $v0, $v0, 2
        sra $a2, $a0, 31
        subu $v0, $v0, $a2
        sll $a2, $v0, 2
        addu $a2, $a2, $v0
        sll $a2, $a2, 1
        subu $a2, $a0, $a2                      # D2
        lui $v0, 0x6666
        ori $v0, $v0, 0x6667
        mult $a1, $v0
        mfhi $v0
        sra $v0, $v0, 2
        sra $a3, $a1, 31
        subu $a3, $v0, $a3                      # D3
        sll $v0, $a3, 2
        addu $v0, $v0, $a3
        sll $v0, $v0, 1
        subu $t0, $a1, $v0                      # D4
        lui $t1, 0x8013
        addiu $t1, $t1, -0x26FC                 # the digit cells
        sll $v0, $a2, 2
        addu $v0, $v0, $t1
        lh $v1, 0($v0)                          # column c
        lh $v0, 2($v0)                          # row r
        sll $t2, $v1, 1
        addu $t2, $t2, $v1
        sll $t2, $t2, 2
        addiu $t2, $t2, 96                      # u = 12c + 96
        sll $t3, $v0, 2
        addu $t3, $t3, $v0
        sll $t3, $t3, 2
        addu $t3, $t3, $v0                      # v = 21r
        lui $at, 0x8014
        sb $t2, 0x2BBA($at)
        lui $at, 0x8014
        sb $t3, 0x2BBB($at)
        sll $v0, $a3, 2
        addu $v0, $v0, $t1
        lh $v1, 0($v0)                          # column c
        lh $v0, 2($v0)                          # row r
        sll $t2, $v1, 1
        addu $t2, $t2, $v1
        sll $t2, $t2, 2
        addiu $t2, $t2, 96                      # u = 12c + 96
        sll $t3, $v0, 2
        addu $t3, $t3, $v0
        sll $t3, $t3, 2
        addu $t3, $t3, $v0                      # v = 21r
        lui $at, 0x8014
        sb $t2, 0x2c02($at)
        lui $at, 0x8014
        sb $t3, 0x2c03($at)
        sll $v0, $a3, 2
        addu $v0, $v0, $t1
        lh $v1, 0($v0)                          # column c
        lh $v0, 2($v0)                          # row r
        sll $t2, $v1, 1
        addu $t2, $t2, $v1
        sll $t2, $t2, 2
        addiu $t2, $t2, 96                      # u = 12c + 96
        sll $t3, $v0, 2
        addu $t3, $t3, $v0
        sll $t3, $t3, 2
        addu $t3, $t3, $v0                      # v = 21r
        lui $at, 0x8014
        sb $t2, 0x2B96($at)
        lui $at, 0x8014
        sb $t3, 0x2B97($at)                     # sprite 0: the tens of seconds too
        sll $v0, $t0, 2
        addu $v0, $v0, $t1
        lh $v1, 0($v0)                          # column c
        lh $v0, 2($v0)                          # row r
        sll $t2, $v1, 1
        addu $t2, $t2, $v1
        sll $t2, $t2, 2
        addiu $t2, $t2, 96                      # u = 12c + 96
        sll $t3, $v0, 2
        addu $t3, $t3, $v0
        sll $t3, $t3, 2
        addu $t3, $t3, $v0                      # v = 21r
        lui $at, 0x8014
        sb $t2, 0x2c26($at)
        lui $at, 0x8014
        sb $t3, 0x2c27($at)
        lw $v0, 0x00F8($gp)                     # the game-flow phase
        nop
        bne $v0, $zero, b_800F299C
        nop
b_800F291C:
        jal 0x800E6850
        nop
b_800F2924:
        bne $v0, $zero, b_800F299C
        nop
b_800F292C:
        lh $v0, 0x0314($gp)                     # the frame sub-counter
        nop
        blez $v0, b_800F2948
        nop
b_800F293C:
        addiu $v0, $v0, -1
        j b_800F299C
        sh $v0, 0x0314($gp)
b_800F2948:
        addiu $v0, $zero, 30
        sh $v0, 0x0314($gp)
        lw $v0, 0x0138($gp)
        nop
        beq $v0, $zero, b_800F2970
        nop
b_800F2960:
        addiu $v0, $v0, -1
        sw $v0, 0x0138($gp)
        bne $v0, $zero, b_800F299C
        nop
b_800F2970:
        addiu $a0, $zero, 57
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800F2984:
        lui $v0, 0x8018
        addiu $v0, $v0, -0x06A8
        sh $zero, 0x05EE($v0)                   # both players whatever the count
        lui $v0, 0x8018
        addiu $v0, $v0, 0x0418
        sh $zero, 0x05EE($v0)
b_800F299C:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 32
