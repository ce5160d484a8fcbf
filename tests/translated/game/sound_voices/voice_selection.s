        .set noreorder
        .set noat
        .text
# The bank and program selection and the output switches,
# 0x80104F9C-0x80105077, as translated/game/sound_voices/voice_selection.cpp
# reads them; linked at 0x80104F9C.
func_80104F9C:
        andi $v0, $a0, 0xFFFF
        sltiu $v0, $v0, 16
        sll $a0, $a0, 16
        beq $v0, $zero, L_80104FEC
        sra $a0, $a0, 16
        lui $at, 0x801B
        addu $at, $at, $a0
        lbu $v1, -0x5B00($at)
        addiu $v0, $zero, 1
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        bne $v1, $v0, L_80104FEC
        nop
        lui $v0, 0x801B
        lh $v0, -0x5B36($v0)
        nop
        sltu $v0, $a1, $v0
        sll $a2, $a0, 2
        bne $v0, $zero, L_80104FF4
        nop
L_80104FEC:
        j L_80105054
        addiu $v0, $zero, -1
L_80104FF4:
        lui $at, 0x801B
        sb $a0, -0x5B1F($at)
        lui $at, 0x801B
        sb $a1, -0x5B1A($at)
        lui $at, 0x801B
        addu $at, $at, $a2
        lw $v0, -0x5B78($at)
        lui $at, 0x801B
        sw $v0, -0x5B28($at)
        lui $at, 0x801B
        addu $at, $at, $a2
        lw $v0, -0x5BC0($at)
        lui $at, 0x801B
        sw $v0, -0x5B2C($at)
        lui $at, 0x801B
        addu $at, $at, $a2
        lw $v1, -0x5C00($at)
        sll $v0, $a1, 4
        addu $v0, $v1, $v0
        lbu $v0, 8($v0)
        lui $at, 0x801B
        sw $v1, -0x5B34($at)
        sb $v0, -0x5B19($at)
        addu $v0, $zero, $zero
L_80105054:
        jr $ra
        nop
        lui $at, 0x801B
        addiu $v0, $zero, 1
        jr $ra
        sh $v0, -0x5B38($at)
        lui $at, 0x801B
        jr $ra
        sh $zero, -0x5B38($at)
