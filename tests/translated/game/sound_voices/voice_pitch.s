        .set noreorder
        .set noat
        .text
# Note to pitch and back, 0x80101AFC-0x80101CE3, as
# translated/game/sound_voices/voice_pitch.cpp reads them; linked at 0x80101AFC.
func_80101AFC:
        addu $a3, $a3, $a1
        andi $a3, $a3, 0xFFFF
        srl $v1, $a3, 7
        addu $a2, $a2, $v1
        subu $a2, $a2, $a0
        sll $a2, $a2, 16
        sra $a2, $a2, 16
        andi $a3, $a3, 0x7F
        lui $v1, 0x2AAA
        ori $v1, $v1, 0xAAAB
        mult $a2, $v1
        sra $t0, $a2, 31
        mfhi $v1
        sra $v1, $v1, 1
        subu $v1, $v1, $t0
        sll $t0, $v1, 1
        addu $t0, $t0, $v1
        sll $t0, $t0, 2
        subu $a2, $a2, $t0
        sll $t0, $a2, 16
        sra $t0, $t0, 16
        bgez $t0, L_80101B60
        addiu $a0, $v1, -2
        addiu $a2, $a2, 12
        addiu $a0, $v1, -3
L_80101B60:
        sll $a2, $a2, 1
        lui $v1, 0x8013
        addu $v1, $v1, $a2
        lhu $v1, 0x28A0($v1)
        sll $a3, $a3, 1
        lui $t0, 0x8013
        addu $t0, $t0, $a3
        lhu $t0, 0x28B8($t0)
        sll $a0, $a0, 16
        mult $v1, $t0
        sra $a0, $a0, 16
        nop
        mflo $v1
        nop
        sra $v1, $v1, 16
        bltz $a0, L_80101BAC
        nop
        j L_80101BC4
        ori $v0, $zero, 0x3FFF
L_80101BAC:
        subu $a0, $zero, $a0
        addiu $a1, $a0, -1
        addiu $t0, $zero, 1
        sllv $t0, $t0, $a1
        addu $v1, $v1, $t0
        srlv $v0, $v1, $a0
L_80101BC4:
        jr $ra
        andi $v0, $v0, 0xFFFF
        andi $a2, $a2, 0xFFFF
        sltiu $v0, $a2, 0x4000
        bne $v0, $zero, L_80101BE0
        addu $t0, $zero, $zero
        addiu $a2, $zero, 0x3FFF
L_80101BE0:
        addu $v1, $zero, $zero
L_80101BE4:
        srlv $v0, $a2, $v1
        andi $v0, $v0, 1
        beq $v0, $zero, L_80101BF8
        nop
        addu $t0, $v1, $zero
L_80101BF8:
        addiu $v1, $v1, 1
        slti $v0, $v1, 14
        bne $v0, $zero, L_80101BE4
        nop
        addiu $v0, $zero, 15
        subu $v0, $v0, $t0
        sllv $a2, $a2, $v0
        andi $a2, $a2, 0xFFFF
        addiu $t1, $zero, 11
        lui $t2, 0x8013
        addiu $t2, $t2, 0x28A0
L_80101C24:
        sll $v0, $t1, 1
        addu $v0, $t2, $v0
        lhu $a3, 0($v0)
        nop
        sltu $v0, $a2, $a3
        beq $v0, $zero, L_80101C50
        nop
        addiu $t1, $t1, -1
        bgez $t1, L_80101C24
        nop
        addu $t1, $zero, $zero
L_80101C50:
        sll $v0, $a2, 15
        divu $zero, $v0, $a3
        bne $a3, $zero, L_80101C64
        nop
        nop                             # break 7: only its step
L_80101C64:
        mflo $t3
        andi $t3, $t3, 0xFFFF
        addiu $t0, $t0, -12
        sll $v1, $t0, 1
        addu $v1, $v1, $t0
        sll $v1, $v1, 2
        addu $v1, $v1, $a0
        addu $v1, $v1, $t1
        addiu $a3, $zero, 127
        lui $t2, 0x8013
        addiu $t2, $t2, 0x28B8
L_80101C90:
        sll $v0, $a3, 1
        addu $v0, $t2, $v0
        lhu $v0, 0($v0)
        nop
        sltu $v0, $t3, $v0
        beq $v0, $zero, L_80101CBC
        nop
        addiu $a3, $a3, -1
        bgez $a3, L_80101C90
        nop
        addu $a3, $zero, $zero
L_80101CBC:
        addiu $v0, $a3, 1
        addu $v0, $v0, $a1
        andi $a3, $v0, 0xFFFF
        srl $a3, $a3, 7
        addu $v1, $v1, $a3
        andi $v1, $v1, 0xFFFF
        sll $v1, $v1, 8
        andi $v0, $v0, 0x7E
        jr $ra
        or $v0, $v1, $v0
