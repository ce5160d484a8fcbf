# The guest code of translated/game/view_draw/view_markers.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F3FF4
func_800F3FF4:
b_800F3FF4:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        addu $s0, $a0, $zero
        addiu $v0, $zero, 1
        bne $s0, $v0, b_800F4030
        sll $s1, $s0, 2
b_800F4018:
        lh $v1, 0x028E($gp)
        nop
        addiu $v0, $zero, 12
        bne $v1, $v0, b_800F4030
        addiu $v0, $zero, 3
b_800F402C:
        sw $v0, 0x0150($gp)                     # player 1's stock, every call in game state 12
b_800F4030:
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $s2, $v0, 6                         # p * 2752
        lui $at, 0x8014
        addu $at, $at, $s1
        lw $v0, -0x46A8($at)                    # the run flag
        nop
        bne $v0, $zero, b_800F4164
        nop
b_800F4064:
        lui $at, 0x8014                         # idle: a new Cross press
        addu $at, $at, $s1
        lw $v0, -0x4538($at)
        nop
        andi $v0, $v0, 0x40
        beq $v0, $zero, b_800F4204
        nop
b_800F4080:
        lui $at, 0x8014
        addu $at, $at, $s1
        lw $v0, -0x46F8($at)
        nop
        beq $v0, $zero, b_800F4204
        nop
b_800F4098:
        lui $at, 0x8018                         # and nothing else holding the player
        addu $at, $at, $s2
        lhu $v0, -0x01D0($at)
        lhu $v1, -0x0142($at)
        lhu $a0, -0x0140($at)
        lhu $a1, -0x00BA($at)
        nop
        or $v0, $v0, $v1
        or $v0, $v0, $a0
        or $v0, $v0, $a1
        bne $v0, $zero, b_800F4204
        nop
b_800F40C8:
        lh $v0, 0x01FE($at)                     # the active entry
        nop
        bne $v0, $zero, b_800F4204
        nop
b_800F40D8:
        lui $at, 0x8014                         # start
        addu $at, $at, $s1
        addiu $v0, $zero, 1
        sw $v0, -0x46A8($at)
        xori $s1, $s0, 1
        nop
        nop
        nop
        addiu $a0, $zero, 11
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800F410C:
        bne $s1, $zero, b_800F4204
        nop
b_800F4114:
        jal 0x801282BC
        nop
b_800F411C:
        lui $v1, 0x51EB                         # player 1: a value of 50 to 99
        ori $v1, $v1, 0x851F
        mult $v0, $v1
        sra $a0, $v0, 31
        mfhi $t0
        nop
        nop
        sra $v1, $t0, 4
        subu $v1, $v1, $a0
        sll $a1, $v1, 5
        sll $a2, $v1, 4
        addu $a1, $a1, $a2
        sll $a2, $v1, 1
        addu $a1, $a1, $a2
        subu $v0, $v0, $a1
        addiu $v0, $v0, 50
        j b_800F4204
        sh $v0, 0x0144($gp)
b_800F4164:
        lui $at, 0x8014
        addu $at, $at, $s1
        lw $v0, -0x4780($at)
        nop
        beq $v0, $zero, b_800F41A0
        nop
b_800F417C:
        lui $at, 0x8018                         # still counting: one more tick
        addu $at, $at, $s2
        lhu $v0, 0x0202($at)
        nop
        nop
        nop
        addiu $v0, $v0, 1
        j b_800F4204
        sh $v0, 0x0202($at)
b_800F41A0:
        lui $at, 0x8018
        addu $at, $at, $s2
        sh $zero, 0x0202($at)
        jal 0x800F3F98
        addu $a0, $s0, $zero
b_800F41B4:
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        sw $zero, -0x46A8($at)                  # idle again, one unit of stock used
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x46F8($at)
        nop
        addiu $v1, $v1, -1
        lui $at, 0x8014
        addu $at, $at, $v0
        sw $v1, -0x46F8($at)
        addiu $v0, $zero, 1
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
b_800F4204:
        addu $v0, $zero, $zero
        nop
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
        .org    0x230		# 0x800F4224
func_800F4224:
b_800F4224:
        addiu $sp, $sp, -136
        sw $s0, 120($sp)
        sw $s1, 124($sp)
        sw $s2, 128($sp)
        sw $ra, 132($sp)
        addu $s0, $a0, $zero
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $s1, $v0, 6
        lui $s2, 0x8018
        addiu $s2, $s2, -0x06A8
        addu $s2, $s2, $s1                      # the player's record
        lui $t0, 0x801B                         # the default matrix, turned by the heading
        addiu $t0, $t0, -0x32C8
        lw $t1, 0($t0)
        lw $t2, 4($t0)
        lw $t3, 8($t0)
        lw $t4, 12($t0)
        sw $t1, 40($sp)
        sw $t2, 44($sp)
        sw $t3, 48($sp)
        sw $t4, 52($sp)
        lw $t1, 16($t0)
        lw $t2, 20($t0)
        lw $t3, 24($t0)
        lw $t4, 28($t0)
        sw $t1, 56($sp)
        sw $t2, 60($sp)
        sw $t3, 64($sp)
        sw $t4, 68($sp)
        lh $a0, 0x04B8($s2)
        jal 0x8010C65C
        addiu $a1, $sp, 40
b_800F42B8:
        lhu $v0, 0x045E($s2)
        sh $zero, 16($sp)
        addiu $v1, $zero, 10000
        sh $v0, 18($sp)
        sh $v1, 20($sp)
        addiu $a0, $sp, 40
        addiu $a1, $sp, 16
        jal 0x8010B9FC
        addiu $a2, $sp, 24
b_800F42DC:
        lw $v0, 24($sp)                         # the point: the product's low halves
        lw $v1, 28($sp)
        lw $a0, 32($sp)
        sh $v0, 16($sp)
        sh $v1, 18($sp)
        sh $a0, 20($sp)
        lui $t0, 0x801B
        addiu $t0, $t0, -0x32A8
        lw $t1, 0($t0)
        lw $t2, 4($t0)
        lw $t3, 8($t0)
        lw $t4, 12($t0)
        sw $t1, 72($sp)
        sw $t2, 76($sp)
        sw $t3, 80($sp)
        sw $t4, 84($sp)
        lw $t1, 16($t0)
        lw $t2, 20($t0)
        lw $t3, 24($t0)
        lw $t4, 28($t0)
        sw $t1, 88($sp)
        sw $t2, 92($sp)
        sw $t3, 96($sp)
        sw $t4, 100($sp)
        jal 0x80112E98
        addiu $a0, $sp, 72
b_800F4344:
        addiu $a0, $sp, 16
        addiu $a1, $sp, 104
        addiu $a2, $sp, 112
        jal 0x8010C1BC
        addiu $a3, $sp, 116
b_800F4358:
        lh $v0, 106($sp)
        sll $v1, $s0, 1
        addu $v1, $v1, $s0
        sll $v1, $v1, 3                         # p * 24
        lui $at, 0x8014
        addu $at, $at, $v1
        sh $v0, -0x4182($at)
        sh $v0, -0x4186($at)
        addiu $v0, $v0, 240
        sh $v0, -0x417A($at)
        sh $v0, -0x417E($at)
        nop
        lw $ra, 132($sp)
        lw $s2, 128($sp)
        lw $s1, 124($sp)
        lw $s0, 120($sp)
        jr $ra
        addiu $sp, $sp, 136
        .org    0x3AC		# 0x800F43A0
func_800F43A0:
b_800F43A0:
        addiu $sp, $sp, -88
        sw $s0, 72($sp)
        sw $ra, 80($sp)
        sw $s1, 76($sp)
        jal 0x800E6850
        addu $s0, $a0, $zero
b_800F43B8:
        beq $v0, $zero, b_800F4404
        lui $v0, 0x8000
b_800F43C0:
        lui $at, 0x8014                         # play stops: all eight markers hidden
        sw $v0, -0x4118($at)
        lui $at, 0x8018
        sw $v0, -0x1CE0($at)
        lui $at, 0x8014
        sw $v0, -0x3EE8($at)
        lui $at, 0x8014
        sw $v0, -0x0578($at)
        lui $at, 0x8014
        sw $v0, -0x40F4($at)
        lui $at, 0x8018
        sw $v0, -0x1CBC($at)
        lui $at, 0x8014
        sw $v0, -0x3EC4($at)
        lui $at, 0x8014
        j b_800F45F8
        sw $v0, -0x0554($at)
b_800F4404:
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $at, 0x8018
        addu $at, $at, $v0
        lh $v1, -0x01FA($at)                    # the record marked, not checked
        nop
        sll $v0, $v1, 1
        addu $v0, $v0, $v1
        sll $v0, $v0, 2
        subu $v0, $v0, $v1
        sll $v0, $v0, 2
        subu $v0, $v0, $v1
        sll $v0, $v0, 6
        lui $at, 0x8018
        addu $at, $at, $v0
        lhu $v0, -0x0494($at)
        lhu $v1, -0x0490($at)
        lhu $a0, -0x048C($at)
        nop
        nop
        sh $v0, 24($sp)
        addiu $v1, $v1, -150
        andi $v1, $v1, 0xFFFF
        sh $v1, 26($sp)
        sh $a0, 28($sp)
        lui $t0, 0x801B
        addiu $t0, $t0, -0x32A8
        lw $t1, 0($t0)
        lw $t2, 4($t0)
        lw $t3, 8($t0)
        lw $t4, 12($t0)
        sw $t1, 32($sp)
        sw $t2, 36($sp)
        sw $t3, 40($sp)
        sw $t4, 44($sp)
        lw $t1, 16($t0)
        lw $t2, 20($t0)
        lw $t3, 24($t0)
        lw $t4, 28($t0)
        sw $t1, 48($sp)
        sw $t2, 52($sp)
        sw $t3, 56($sp)
        sw $t4, 60($sp)
        jal 0x80112E98
        addiu $a0, $sp, 32
b_800F44CC:
        addiu $a0, $sp, 24
        addiu $a1, $sp, 16
        addiu $a2, $sp, 64
        jal 0x8010C1BC
        addiu $a3, $sp, 68
b_800F44E0:
        sll $s1, $s0, 3
        addu $s1, $s1, $s0
        sll $s1, $s1, 2
        lui $at, 0x8014
        addu $s1, $s1, $at                      # 0x80140000 + p * 36
        lh $v0, 16($sp)
        lh $v1, 18($sp)
        addiu $v0, $v0, 14
        sh $v0, -0x4114($s1)
        addiu $v1, $v1, 5
        sh $v1, -0x4112($s1)
        lw $v0, 0x00F8($gp)
        addiu $v1, $zero, 1
        beq $v0, $v1, b_800F45D4
        nop
b_800F451C:
        sll $v0, $s0, 1                         # the angle folded to 0 .. 2048
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $at, 0x8018
        addu $at, $at, $v0
        lh $v0, -0x01EC($at)
        nop
        bgez $v0, b_800F4554
        nop
b_800F4550:
        subu $v0, $zero, $v0
b_800F4554:
        slti $v1, $v0, 2048
        bne $v1, $zero, b_800F4564
        addiu $v1, $zero, 4096
b_800F4560:
        subu $v0, $v1, $v0
b_800F4564:
        lw $a0, 0x0148($gp)                     # degrees to 4096 units per turn
        lui $v1, 0xB60B
        ori $v1, $v1, 0x60B7
        sll $a0, $a0, 12
        mult $a0, $v1
        sra $a1, $a0, 31
        mfhi $v1
        addu $v1, $v1, $a0
        sra $v1, $v1, 8
        subu $v1, $v1, $a1
        slt $v1, $v1, $v0
        bne $v1, $zero, b_800F45D4
        lw $a1, -0x4118($s1)                    # shown: a sound if it was hidden
b_800F4598:
        lui $v1, 0x8000
        bne $a1, $v1, b_800F45CC
        lh $v0, 0x028C($gp)
b_800F45A4:
        nop
        bne $v0, $zero, b_800F45B8
        nop
b_800F45B0:
        bne $s0, $zero, b_800F45CC
        nop
b_800F45B8:
        addiu $a0, $zero, 66
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800F45CC:
        j b_800F45DC
        sw $zero, -0x4118($s1)
b_800F45D4:
        lui $v0, 0x8000
        sw $v0, -0x4118($s1)
b_800F45DC:
        nop
        nop
        nop
        jal 0x800F4224
        addu $a0, $s0, $zero
b_800F45F0:
        jal 0x800F3C04
        addu $a0, $s0, $zero
b_800F45F8:
        lw $ra, 80($sp)
        lw $s1, 76($sp)
        lw $s0, 72($sp)
        jr $ra
        addiu $sp, $sp, 88
        .org    0x618		# 0x800F460C
func_800F460C:
b_800F460C:
        lh $v0, 0x0290($gp)
        nop
        blez $v0, b_800F4630
        nop
b_800F461C:
        addiu $v1, $zero, 1
        nop
b_800F4624:
        slt $a0, $v1, $v0
        bne $a0, $zero, b_800F4624
        addiu $v1, $v1, 1
b_800F4630:
        nop
        jr $ra
        nop
