        .set noreorder
        .set noat
        .text
# The library's start-up, accessors, forwarding entries and command retries.
        .org 0x0
func_80106DAC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $at, 0x801B
        sw $a0, -0x58F8($at)
        lui $at, 0x801B
        jal 0x80109FEC
        sw $a1, -0x58F4($at)
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x30
func_80106DDC:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        addiu $s0, $zero, 4
l06DDC_attempt:
        jal 0x80106E6C
        nop
        addiu $v1, $zero, 1
        beq $v0, $v1, l06DDC_installed
        addiu $s0, $s0, -1
        addiu $v0, $zero, -1
        bne $s0, $v0, l06DDC_attempt
        nop
        j l06DDC_failed
        nop
l06DDC_installed:
        lui $v0, 0x8010
        addiu $v0, $v0, 0x6EA8
        lui $at, 0x8013
        sw $v0, 0x3D44($at)
        lui $v0, 0x8010
        addiu $v0, $v0, 0x6ED0
        sw $v0, 0x3D48($at)
        lui $v0, 0x8010
        addiu $v0, $v0, 0x6EF8
        sw $v0, 0x3CAC($at)
        sw $zero, 0x3CB0($at)
        j l06DDC_exit
        addiu $v0, $zero, 1
l06DDC_failed:
        lui $a0, 0x800E
        addiu $a0, $a0, 0x23B8
        jal 0x801282DC
        nop
        addu $v0, $zero, $zero
l06DDC_exit:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0xC0
func_80106E6C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80108804
        nop
        bne $v0, $zero, l06E6C_exit
        addu $v0, $zero, $zero
        jal 0x801086C8
        nop
        sltiu $v0, $v0, 1
l06E6C_exit:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0xFC
func_80106EA8:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $a0, 0xF000
        ori $a0, $a0, 3
        jal 0x80128C4C
        addiu $a1, $zero, 0x20
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x124
func_80106ED0:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $a0, 0xF000
        ori $a0, $a0, 3
        jal 0x80128C4C
        addiu $a1, $zero, 0x40
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x14C
func_80106EF8:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $a0, 0xF000
        ori $a0, $a0, 3
        jal 0x80128C4C
        addiu $a1, $zero, 0x40
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x180
func_80106F2C:
        lui $v0, 0x8013
        lbu $v0, 0x3D50($v0)
        jr $ra
        nop
        .org 0x190
func_80106F3C:
        lui $v0, 0x8013
        lbu $v0, 0x3D60($v0)
        jr $ra
        nop
        .org 0x1A0
func_80106F4C:
        lui $v0, 0x8013
        lbu $v0, 0x3D61($v0)
        jr $ra
        nop
        .org 0x1B0
func_80106F5C:
        lui $v0, 0x8013
        jr $ra
        addiu $v0, $v0, 0x3D5C
        .org 0x1BC
func_80106F68:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, l06F68_drive
        sw $ra, 20($sp)
        jal 0x801087B8
        nop
        j l06F68_exit
        addiu $v0, $zero, 1
l06F68_drive:
        jal 0x80108804
        nop
        bne $v0, $zero, l06F68_exit
        addu $v0, $zero, $zero
        addiu $v0, $zero, 1
        bne $s0, $v0, l06F68_exit
        nop
        jal 0x801086C8
        nop
        sltiu $v0, $v0, 1
l06F68_exit:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x228
func_80106FD4:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x801085F4
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x248
func_80106FF4:
        lui $at, 0x8013
        lw $v0, 0x3D4C($at)
        sw $a0, 0x3D4C($at)
        jr $ra
        nop
        .org 0x25C
func_80107008:
        andi $a0, $a0, 0xFF
        sltiu $v0, $a0, 28
        beq $v0, $zero, l07008_unknown
        sll $v0, $a0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $v0, 0x3D68($at)
        jr $ra
        nop
l07008_unknown:
        lui $v0, 0x800E
        jr $ra
        addiu $v0, $v0, 0x23D8
        .org 0x290
func_8010703C:
        andi $a0, $a0, 0xFF
        sltiu $v0, $a0, 7
        beq $v0, $zero, l0703C_unknown
        sll $v0, $a0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $v0, 0x3DE8($at)
        jr $ra
        nop
l0703C_unknown:
        lui $v0, 0x800E
        jr $ra
        addiu $v0, $v0, 0x23D8
        .org 0x2C4
func_80107070:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80107C18
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x2E4
func_80107090:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80107E98
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x304
func_801070B0:
        lui $at, 0x8013
        lw $v0, 0x3D44($at)
        sw $a0, 0x3D44($at)
        jr $ra
        nop
        .org 0x318
func_801070C4:
        lui $at, 0x8013
        lw $v0, 0x3D48($at)
        sw $a0, 0x3D48($at)
        jr $ra
        nop
        .org 0x32C
func_801070D8:
        addiu $sp, $sp, -56
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $s6, 40($sp)
        sw $s7, 44($sp)
        sw $fp, 48($sp)
        sw $ra, 52($sp)
        andi $s0, $a0, 0xFF  # the code
        addu $s1, $a1, $zero  # parameters
        addu $s2, $a2, $zero  # result buffer
        lui $s5, 0x8013
        addiu $s5, $s5, 0x3D44  # sync callback
        lui $v0, 0x8013
        lw $s4, 0x3D44($v0)  # kept for every return
        addiu $s3, $zero, 3  # attempts left after this one
        addiu $s7, $zero, -1
        sll $v0, $s0, 2
        lui $s6, 0x8013
        addu $s6, $s6, $v0  # the code's table row
        nop
l070D8_attempt:  # Getstat first while the shell reads open, never for Getstat itself
        lui $at, 0x8013
        sw $zero, 0x3D44($at)
        addiu $v0, $zero, 1
        beq $s0, $v0, l070D8_position
        nop
        lui $v0, 0x8013
        lbu $v0, 0x3D50($v0)
        nop
        andi $v0, $v0, 0x10
        beq $v0, $zero, l070D8_position
        addiu $a0, $zero, 1
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
l070D8_position:  # a position command sends the parameters with Setloc first
        beq $s1, $zero, l070D8_command
        nop
        lw $v0, 0x3CBC($s6)
        nop
        beq $v0, $zero, l070D8_command
        addiu $a0, $zero, 2
        addu $a1, $s1, $zero
        addu $a2, $s2, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
        bne $v0, $zero, l070D8_failed
        nop
l070D8_command:  # the caller's callback is back for the command itself
        lui $at, 0x8013
        sw $s4, 0x3D44($at)
        addu $a0, $s0, $zero
        addu $a1, $s1, $zero
        addu $a2, $s2, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
        bne $v0, $zero, l070D8_failed
        nop
        j l070D8_exit
        addiu $v0, $zero, 1
l070D8_failed:
        addiu $s3, $s3, -1
        bne $s3, $s7, l070D8_attempt
        nop
        sw $s4, 0($s5)
        addu $v0, $zero, $zero
l070D8_exit:
        lw $ra, 52($sp)
        lw $fp, 48($sp)
        lw $s7, 44($sp)
        lw $s6, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 56
        .org 0x468
func_80107214:
        addiu $sp, $sp, -56
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $s6, 40($sp)
        sw $s7, 44($sp)
        sw $fp, 48($sp)
        sw $ra, 52($sp)
        andi $s0, $a0, 0xFF  # the code
        addu $s1, $a1, $zero  # parameters
        addu $s2, $zero, $zero
        lui $s5, 0x8013
        addiu $s5, $s5, 0x3D44  # sync callback
        lui $v0, 0x8013
        lw $s4, 0x3D44($v0)  # kept for every return
        addiu $s3, $zero, 3  # attempts left after this one
        addiu $s7, $zero, -1
        sll $v0, $s0, 2
        lui $s6, 0x8013
        addu $s6, $s6, $v0  # the code's table row
        nop
l07214_attempt:  # Getstat first while the shell reads open, never for Getstat itself
        sw $zero, 0($s5)
        addiu $v0, $zero, 1
        beq $s0, $v0, l07214_position
        nop
        lbu $v0, 0xC($s5)  # the status byte
        nop
        andi $v0, $v0, 0x10
        beq $v0, $zero, l07214_position
        addiu $a0, $zero, 1
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
l07214_position:  # a position command sends the parameters with Setloc first
        beq $s1, $zero, l07214_command
        nop
        lw $v0, 0x3CBC($s6)
        nop
        beq $v0, $zero, l07214_command
        addiu $a0, $zero, 2
        addu $a1, $s1, $zero
        addu $a2, $s2, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
        bne $v0, $zero, l07214_failed
        nop
l07214_command:  # the caller's callback is back for the command itself
        lui $at, 0x8013
        sw $s4, 0x3D44($at)
        addu $a0, $s0, $zero
        addu $a1, $s1, $zero
        addu $a2, $s2, $zero
        jal 0x80108160
        addiu $a3, $zero, 1
        bne $v0, $zero, l07214_failed
        nop
        j l07214_exit
        addiu $v0, $zero, 1
l07214_failed:
        addiu $s3, $s3, -1
        bne $s3, $s7, l07214_attempt
        lui $at, 0x8013
        sw $s4, 0x3D44($at)
        addu $v0, $zero, $zero
l07214_exit:
        lw $ra, 52($sp)
        lw $fp, 48($sp)
        lw $s7, 44($sp)
        lw $s6, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 56
        .org 0x59C
func_80107348:
        addiu $sp, $sp, -56
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $s4, 32($sp)
        sw $s5, 36($sp)
        sw $s6, 40($sp)
        sw $s7, 44($sp)
        sw $fp, 48($sp)
        sw $ra, 52($sp)
        andi $s0, $a0, 0xFF  # the code
        addu $s1, $a1, $zero  # parameters
        addu $s2, $a2, $zero  # result buffer
        lui $s5, 0x8013
        addiu $s5, $s5, 0x3D44  # sync callback
        lui $v0, 0x8013
        lw $s4, 0x3D44($v0)  # kept for every return
        addiu $s3, $zero, 3  # attempts left after this one
        addiu $s7, $zero, -1
        sll $v0, $s0, 2
        lui $s6, 0x8013
        addu $s6, $s6, $v0  # the code's table row
        nop
l07348_attempt:  # Getstat first while the shell reads open, never for Getstat itself
        sw $zero, 0($s5)
        addiu $v0, $zero, 1
        beq $s0, $v0, l07348_position
        nop
        lbu $v0, 0xC($s5)  # the status byte
        nop
        andi $v0, $v0, 0x10
        beq $v0, $zero, l07348_position
        addiu $a0, $zero, 1
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
l07348_position:  # a position command sends the parameters with Setloc first
        beq $s1, $zero, l07348_command
        nop
        lw $v0, 0x3CBC($s6)
        nop
        beq $v0, $zero, l07348_command
        addiu $a0, $zero, 2
        addu $a1, $s1, $zero
        addu $a2, $s2, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
        bne $v0, $zero, l07348_failed
        nop
l07348_command:  # the caller's callback is back for the command itself
        lui $at, 0x8013
        sw $s4, 0x3D44($at)
        addu $a0, $s0, $zero
        addu $a1, $s1, $zero
        addu $a2, $s2, $zero
        jal 0x80108160
        addu $a3, $zero, $zero
        beq $v0, $zero, l07348_complete
        addu $a0, $zero, $zero
l07348_failed:
        addiu $s3, $s3, -1
        bne $s3, $s7, l07348_attempt
        nop
        lui $at, 0x8013
        sw $s4, 0x3D44($at)
        j l07348_exit
        addu $v0, $zero, $zero
l07348_complete:  # waited for once, never retried
        jal 0x80107C18
        addu $a1, $s2, $zero
        addiu $v1, $zero, 2
        bne $v0, $v1, l07348_exit
        addu $v0, $zero, $zero
        addiu $v0, $zero, 1
l07348_exit:
        lw $ra, 52($sp)
        lw $fp, 48($sp)
        lw $s7, 44($sp)
        lw $s6, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 56
