# The guest code of translated/game/hud/gauge_level.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F29B4
func_800F29B4:
b_800F29B4:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        jal 0x800E6850
        addu $s0, $a0, $zero
b_800F29C8:
        bne $v0, $zero, b_800F2AD4
        nop
b_800F29D0:
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6                         # player * 2752
        lui $v1, 0x8018
        addiu $v1, $v1, -0x06A8
        addu $v1, $v1, $v0
        lhu $a0, 0x04D6($v1)                    # the gauge value
        nop
        sh $a0, 0x0558($v1)
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        slti $a0, $a0, 1001
        bne $a0, $zero, b_800F2A20
        nop
b_800F2A18:
        addiu $a0, $zero, 1000
        sh $a0, 0x0558($v1)
b_800F2A20:
        lh $a0, 0x0558($v1)
        lui $a1, 0x3A83
        ori $a1, $a1, 0xA83B
        mult $a0, $a1
        sra $a0, $a0, 31
        mfhi $a1
        sra $a1, $a1, 4
        subu $a1, $a1, $a0
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        bne $a1, $zero, b_800F2A74
        nop
b_800F2A50:
        sll $a2, $s0, 3
        addu $a2, $a2, $s0
        sll $a2, $a2, 2
        lui $a3, 0x8018
        addiu $a3, $a3, -0x2000                 # the gauge-level sprites
        addu $a2, $a2, $a3
        lui $v0, 0x8000
        j b_800F2AD4
        sw $v0, 0($a2)
b_800F2A74:
        sll $a2, $s0, 3
        addu $a2, $a2, $s0
        sll $a2, $a2, 2
        lui $a3, 0x8018
        addiu $a3, $a3, -0x2000                 # the gauge-level sprites
        addu $a2, $a2, $a3
        lui $v0, 0x0100
        sw $v0, 0($a2)
        slti $v0, $a1, 8
        beq $v0, $zero, b_800F2ABC
        nop
b_800F2AA0:
        addiu $v0, $a1, -1
        sll $v0, $v0, 4
        andi $v0, $v0, 0xFF
        sb $v0, 14($a2)
        addiu $v0, $zero, 128
        j b_800F2AD4
        sb $v0, 15($a2)
b_800F2ABC:
        addiu $v0, $a1, -8
        sll $v0, $v0, 4
        andi $v0, $v0, 0xFF
        sb $v0, 14($a2)
        addiu $v0, $zero, 152
        sb $v0, 15($a2)
b_800F2AD4:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
