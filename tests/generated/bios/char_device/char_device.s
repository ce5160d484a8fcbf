# The polled character device's set-up, open and input poll,
# 0xBFC07968-0xBFC07A73, and its two registration entries,
# 0xBFC07D94-0xBFC07DBB, rebuilt from their blocks as
# generated/bios/char_device/ reads them (the words between stay empty
# here); linked at 0xBFC07968.
        .set noreorder
        .set noat
        .text
        .org 0x0
        lui $v0, 8064
        ori $v0, $v0, 8192
        lui $v1, 1
        sw $v0, -20400($v1)
        lbu $t0, 50($v0)
        addiu $t1, $zero, -2
        and $t0, $t0, $t1
        sb $t0, 50($v0)
        addiu $t2, $v0, 48
        sw $t2, -20404($v1)
        lui $t3, 49088
        lbu $t4, 0($t3)
        addiu $t5, $zero, 32
        sb $t5, 0($t2)
        lbu $t0, 2($t2)
        nop
        ori $t0, $t0, 16
        sb $t0, 2($t2)
        lbu $t4, 0($t3)
        addiu $v0, $v1, -20672
        sw $zero, 8($v0)
        sw $zero, 4($v0)
        jr $ra
        nop
        lui $v0, 49024
        addiu $v1, $zero, 12
        sb $v1, 8257($v0)
        lw $t0, 4($a0)
        nop
        sltiu $t1, $t0, 2
        beq $t1, $zero, BBFC07A14
        nop
        lw $t2, 0($a0)
        nop
        ori $t2, $t2, 4096
        sw $t2, 0($a0)
        lui $t3, 1
        addiu $t5, $t3, -20672
        addiu $t4, $t5, 12
        sw $t4, 8($t5)
        sw $t4, 4($t5)
        jr $ra
        addu $v0, $zero, $zero
BBFC07A14:
        addiu $t4, $zero, 6
        sw $t4, 24($a0)
        jr $ra
        addiu $v0, $zero, -1
        lui $t0, 1
        lw $t1, -20400($t0)
        lw $t4, -20404($t0)
        lbu $t2, 0($t1)
        nop
        andi $t2, $t2, 16
        beq $t2, $zero, BBFC07A6C
        nop
        lbu $t3, 2($t1)
        addiu $t5, $zero, 32
        sb $t5, 0($t4)
        lbu $t6, 2($t4)
        lui $t7, 49088
        ori $t6, $t6, 16
        sb $t6, 2($t4)
        lbu $t8, 0($t7)
        jr $ra
        ori $v0, $t3, 256
BBFC07A6C:
        jr $ra
        addu $v0, $zero, $zero
        .org 0x42C
        lui $a0, 49089
        addiu $a0, $a0, -23600
        addiu $t2, $zero, 176
        jr $t2
        addiu $t1, $zero, 71
        lui $a0, 49089
        addiu $a0, $a0, -23680
        addiu $t2, $zero, 176
        jr $t2
        addiu $t1, $zero, 71
