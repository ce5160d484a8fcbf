# The guest code of the arctangent, 0x8011007C-0x801101EF, as the
# translation in translated/game/math/game_atan.cpp reads it; linked at
# 0x8011007C. The division guards' trap words are nops here: they only
# take their cycle.
        .set noreorder
        .set noat
        .text
        addiu $a2, $zero, 0
        bgez $a1, L80110090
        addiu $a3, $zero, 0
        addiu $a2, $zero, 1
        subu $a1, $zero, $a1
L80110090: bgez $a0, L801100A0
        nop
        addiu $a3, $zero, 1
        subu $a0, $zero, $a0
L801100A0: bne $a1, $zero, L801100B4
        slt $v0, $a0, $a1
        beq $a0, $zero, L801101E8
        addiu $v0, $zero, 0
        slt $v0, $a0, $a1
L801100B4: beq $v0, $zero, L80110144
        lui $v0, 0x7FE0
        and $v0, $v0, $a0
        beq $v0, $zero, L801100FC
        sra $v0, $a1, 10
        div $zero, $a0, $v0
        bne $v0, $zero, L801100D8
        nop
        nop                     # break 7: only its step
L801100D8: addiu $at, $zero, -1
        bne $v0, $at, L801100F0
        lui $at, 0x8000
        bne $a0, $at, L801100F0
        nop
        nop                     # break 6: only its step
L801100F0: mflo $a0
        j L80110130
        sll $v0, $a0, 1
L801100FC: sll $v0, $a0, 10
        div $zero, $v0, $a1
        bne $a1, $zero, L80110110
        nop
        nop                     # break 7: only its step
L80110110: addiu $at, $zero, -1
        bne $a1, $at, L80110128
        lui $at, 0x8000
        bne $v0, $at, L80110128
        nop
        nop                     # break 6: only its step
L80110128: mflo $a0
        sll $v0, $a0, 1
L80110130: lui $v1, 0x8014
        addu $v1, $v0, $v1
        lh $v1, -0x7364($v1)
        j L801101CC
        nop
L80110144: and $v0, $v0, $a1
        beq $v0, $zero, L80110184
        sra $v0, $a0, 10
        div $zero, $a1, $v0
        bne $v0, $zero, L80110160
        nop
        nop                     # break 7: only its step
L80110160: addiu $at, $zero, -1
        bne $v0, $at, L80110178
        lui $at, 0x8000
        bne $a1, $at, L80110178
        nop
        nop                     # break 6: only its step
L80110178: mflo $a0
        j L801101B8
        sll $v0, $a0, 1
L80110184: sll $v0, $a1, 10
        div $zero, $v0, $a0
        bne $a0, $zero, L80110198
        nop
        nop                     # break 7: only its step
L80110198: addiu $at, $zero, -1
        bne $a0, $at, L801101B0
        lui $at, 0x8000
        bne $v0, $at, L801101B0
        nop
        nop                     # break 6: only its step
L801101B0: mflo $a0
        sll $v0, $a0, 1
L801101B8: lui $v1, 0x8014
        addu $v1, $v1, $v0
        lh $v1, -0x7364($v1)
        addiu $v0, $zero, 1024
        subu $v1, $v0, $v1
L801101CC: beq $a2, $zero, L801101D8
        addiu $v0, $zero, 2048
        subu $v1, $v0, $v1
L801101D8: beq $a3, $zero, L801101E8
        addu $v0, $v1, $zero
        subu $v1, $zero, $v1
        addu $v0, $v1, $zero
L801101E8: jr $ra
        nop
