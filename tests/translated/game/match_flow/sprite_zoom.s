# The guest code of translated/game/match_flow/sprite_zoom.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F9E8C
func_800F9E8C:
b_800F9E8C:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x6180
        addu $a0, $zero, $zero
b_800F9E98:
        lhu $v0, 60($v1)
        lhu $a1, 62($v1)
        addiu $v0, $v0, 512
        addiu $a1, $a1, 512
        sh $v0, 60($v1)
        sh $a1, 62($v1)
        addiu $a0, $a0, 1
        slti $a2, $a0, 12
        bne $a2, $zero, b_800F9E98
        addiu $v1, $v1, 68
b_800F9EC0:
        lui $v0, 0x801A
        lh $v0, 0x61BC($v0)
        nop
        slti $v0, $v0, 4096
        bne $v0, $zero, b_800F9F94
        nop
b_800F9ED8:
        lui $at, 0x8014
        sw $zero, -0x43AC($at)
        lw $v0, 1336($gp)
        nop
        j 0x800F9E80
        addiu $v0, $v0, 1
b_800F9EF0:
        lw $v0, 1176($gp)
        lw $v1, 1172($gp)
        addiu $v0, $v0, 1
        sw $v0, 1176($gp)
        bne $v0, $v1, b_800F9F94
        nop
b_800F9F08:
        j 0x800F9E74
        nop
b_800F9F10:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x6180
        addu $a0, $zero, $zero
b_800F9F1C:
        lhu $v0, 60($v1)
        lhu $a1, 62($v1)
        addiu $v0, $v0, -512
        addiu $a1, $a1, -512
        sh $v0, 60($v1)
        sh $a1, 62($v1)
        addiu $a0, $a0, 1
        slti $a2, $a0, 12
        bne $a2, $zero, b_800F9F1C
        addiu $v1, $v1, 68
b_800F9F44:
        lui $v0, 0x801A
        lh $v0, 0x61BC($v0)
        nop
        beq $v0, $zero, b_800F9F60
        nop
b_800F9F58:
        j 0x800F9F94
        nop
b_800F9F60:
        j 0x800F9E74
        nop
b_800F9F68:
        lui $v1, 0x801A
        addiu $v1, $v1, 0x6180
        addu $a0, $zero, $zero
b_800F9F74:
        sw $zero, 0($v1)
        addiu $a0, $a0, 1
        slti $a2, $a0, 12
        bne $a2, $zero, b_800F9F74
        addiu $v1, $v1, 68
b_800F9F88:
        lui $at, 0x8014
        sw $zero, -0x4318($at)
        nop
b_800F9F94:
        jr $ra
        nop
