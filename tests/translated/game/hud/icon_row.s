# The guest code of translated/game/hud/icon_row.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F3878
func_800F3878:
b_800F3878:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        jal 0x800F342C
        addu $s0, $a0, $zero
b_800F388C:
        sll $v0, $s0, 1
        lui $v1, 0x8014
        addiu $v1, $v1, -0x45C8
        addu $v1, $v1, $v0
        lh $v1, 0($v1)
        nop
        sltiu $v0, $v1, 5
        beq $v0, $zero, b_800F3ACC
        sll $v0, $v1, 2
b_800F38B0:
        lui $v1, 0x800E
        addiu $v1, $v1, 0x1D30
        addu $v1, $v1, $v0
        lw $v0, 0($v1)                          # the case table of the game image
        nop
        jr $v0
        nop
b_800F38CC:
        sll $v0, $s0, 3
        lui $v1, 0x8018
        addiu $v1, $v1, 0x428A
        addu $v1, $v1, $v0
        lh $v1, 0($v1)                          # the landed count
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        sw $v1, -0x4600($at)                    # the shown count
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        sh $zero, -0x45A8($at)                  # the row lift
        lui $at, 0x8014
        addu $at, $at, $v0
        sh $zero, -0x45C0($at)                  # the row shift
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x4600($at)
        nop
        beq $v1, $zero, b_800F3ACC
        nop
b_800F3928:
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lh $v1, -0x44DC($at)                    # icons to remove
        nop
        beq $v1, $zero, b_800F3ACC
        nop
b_800F3944:
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x46C0($at)                    # the spin angle: 45 degrees on
        lui $a0, 0x0002
        ori $a0, $a0, 0xD000
        addu $v1, $v1, $a0
        sw $v1, -0x46C0($at)
        sll $v0, $s0, 1
        lui $v1, 0x8014
        addiu $v1, $v1, -0x45C8
        addu $v1, $v1, $v0
        addiu $v0, $zero, 1
        sh $v0, 0($v1)                          # mode 1
        addiu $a0, $zero, 51
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800F3990:
        j b_800F3ACC
        nop
b_800F3998:
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lhu $v1, -0x45C8($at)
        nop
        addiu $v1, $v1, 1
        sh $v1, -0x45C8($at)
        j b_800F3ACC
        nop
b_800F39BC:
        sll $v0, $s0, 2
        lui $v1, 0x8014
        addiu $v1, $v1, -0x46C0
        addu $v1, $v1, $v0
        sw $zero, 0($v1)
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        addiu $v1, $zero, -5
        sh $v1, -0x45A8($at)
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lhu $v1, -0x45C8($at)
        nop
        addiu $v1, $v1, 1
        sh $v1, -0x45C8($at)
        j b_800F3ACC
        nop
b_800F3A08:
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lhu $v1, -0x45C8($at)
        nop
        addiu $v1, $v1, 1
        sh $v1, -0x45C8($at)
        lui $at, 0x8014
        addu $at, $at, $v0
        sh $zero, -0x45A8($at)
        lui $at, 0x8014
        addu $at, $at, $v0
        addiu $v1, $zero, 3
        sh $v1, -0x45C0($at)
        sll $v0, $s0, 3
        lui $at, 0x8018
        addu $at, $at, $v0
        lh $v1, 0x428A($at)
        nop
        beq $v1, $zero, b_800F3ACC
        nop
b_800F3A5C:
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lhu $v1, -0x44DC($at)
        nop
        addiu $v1, $v1, -1
        sh $v1, -0x44DC($at)
        sll $v0, $s0, 3
        lui $at, 0x8018
        addu $at, $at, $v0
        lhu $v1, 0x428A($at)
        nop
        addiu $v1, $v1, -1
        sh $v1, 0x428A($at)
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x4600($at)
        nop
        addiu $v1, $v1, -1
        sw $v1, -0x4600($at)
        j b_800F3ACC
        nop
b_800F3AB8:
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        j b_800F3ACC
        sh $zero, -0x45C8($at)
b_800F3ACC:
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x46C0($at)
        sll $v0, $s0, 3
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        lui $a0, 0x8018
        addiu $a0, $a0, 0x4298
        addu $a0, $a0, $v0
        sw $v1, 32($a0)                         # the spin sprite's angle
        sll $v0, $s0, 1
        lui $v1, 0x8014
        addiu $v1, $v1, -0x45A8
        addu $v1, $v1, $v0
        lhu $v1, 0($v1)                         # the row lift
        sll $v0, $s0, 3
        addu $v0, $v0, $s0
        sll $a0, $v0, 2
        addu $v0, $v0, $a0
        sll $v0, $v0, 3                         # player * 360
        lui $a0, 0x8018
        addiu $a0, $a0, -0x09C0
        addu $a0, $a0, $v0                      # the player's icon row
        addiu $v1, $v1, -79
        sh $v1, 6($a0)
        sll $v0, $s0, 2
        lui $v1, 0x8014
        addiu $v1, $v1, -0x4600
        addu $v1, $v1, $v0
        lw $v1, 0($v1)                          # the shown count
        nop
        blez $v1, b_800F3BF4
        addu $a1, $zero, $zero
b_800F3B54:
        sll $v0, $s0, 1
        lui $at, 0x8014
        addu $at, $at, $v0
        lhu $v1, -0x45C0($at)
        lh $v0, 0x028C($gp)                     # the second view
        nop
        bne $v0, $zero, b_800F3B8C
        nop
b_800F3B74:
        bne $s0, $zero, b_800F3B84
        nop
b_800F3B7C:
        j b_800F3BA0
        addiu $v1, $v1, -142
b_800F3B84:
        j b_800F3BA0
        addiu $v1, $v1, 53
b_800F3B8C:
        bne $s0, $zero, b_800F3B9C
        nop
b_800F3B94:
        j b_800F3BA0
        addiu $v1, $v1, -62
b_800F3B9C:
        addiu $v1, $v1, -26
b_800F3BA0:
        sll $v0, $a1, 3
        addu $v0, $v0, $a1
        sll $v0, $v0, 2
        addu $v0, $a0, $v0
        addiu $a2, $zero, 7
        mult $a1, $a2
        mflo $a2
        addu $v1, $v1, $a2
        sh $v1, 4($v0)
        addiu $a1, $a1, 1
        slti $v0, $a1, 10                       # ten sprites a row: a larger count stops, not into the next row
        beq $v0, $zero, b_800F3BF4
        nop
b_800F3BD4:
        sll $v0, $s0, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x4600($at)
        nop
        slt $v0, $a1, $v1
        bne $v0, $zero, b_800F3B54
        nop
b_800F3BF4:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
