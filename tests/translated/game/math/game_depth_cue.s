# The guest code of the depth cue, 0x8010AFFC-0x8010B0FF, as the translation in
# translated/game/math/game_depth_cue.cpp reads it; linked at 0x8010AFFC. The
# division guards' trap words are nops here: they only take their cycle.
        .set noreorder
        .set noat
        .text
        addiu $sp, $sp, -24
        subu $a3, $a1, $a0
        slti $v0, $a3, 100
        sw $ra, 20($sp)
        bne $v0, $zero, L8010B0F0
        sw $s0, 16($sp)
        subu $v0, $zero, $a0
        mult $v0, $a1
        mflo $v0
        nop
        nop
        div $zero, $v0, $a3
        bne $a3, $zero, L8010B038
        nop
        nop                     # break 7: only its step
L8010B038: addiu $at, $zero, -1
        bne $a3, $at, L8010B050
        lui $at, 0x8000
        bne $v0, $at, L8010B050
        nop
        nop                     # break 6: only its step
L8010B050: mflo $v0
        sll $v1, $a1, 12
        nop
        div $zero, $v1, $a3
        bne $a3, $zero, L8010B06C
        nop
        nop                     # break 7: only its step
L8010B06C: addiu $at, $zero, -1
        bne $a3, $at, L8010B084
        lui $at, 0x8000
        bne $v1, $at, L8010B084
        nop
        nop                     # break 6: only its step
L8010B084: mflo $v1
        sll $v0, $v0, 8
        nop
        div $zero, $v0, $a2
        bne $a2, $zero, L8010B0A0
        nop
        nop                     # break 7: only its step
L8010B0A0: addiu $at, $zero, -1
        bne $a2, $at, L8010B0B8
        lui $at, 0x8000
        bne $v0, $at, L8010B0B8
        nop
        nop                     # break 6: only its step
L8010B0B8: mflo $a0
        slti $v0, $a0, -32768
        beq $v0, $zero, L8010B0CC
        sll $s0, $v1, 12
        addiu $a0, $zero, -32768
L8010B0CC: addiu $v0, $zero, 0x7FFF
        slt $v0, $v0, $a0
        beq $v0, $zero, L8010B0E0
        nop
        addiu $a0, $zero, 0x7FFF
L8010B0E0: jal 0x8010BD74
        nop
        jal 0x8010BD80
        addu $a0, $s0, $zero
L8010B0F0: lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
