# The polled character device, 0xBFC07968-0xBFC07DBB: set-up, open, input
# poll, transfer, control and the two registration entries, rebuilt from
# their blocks as translated/bios/char_device/ reads them; linked at
# 0xBFC07968.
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
        addiu $sp, $sp, -48
        sw $s0, 20($sp)
        sw $s1, 24($sp)
        sw $s2, 28($sp)
        sw $s3, 32($sp)
        sw $s4, 36($sp)
        sw $s5, 40($sp)
        sw $ra, 44($sp)
        addu $s0, $a0, $zero
        lw $s3, 12($a0)
        lw $t3, 0($a0)
        lui $s1, 1
        addiu $s1, $s1, -20672
        lui $s5, 0
        addiu $t0, $a1, -1
        bne $t0, $zero, BBFC07B98
        ori $s5, $s5, 100
BBFC07AB8:
        blez $s3, BBFC07BB8
        nop
        addiu $s2, $zero, 192
        b BBFC07B08
        nop
BBFC07ACC:
        addiu $a0, $a0, -25336
        lw $ra, 44($sp)
        lw $s0, 20($sp)
        lw $s1, 24($sp)
        lw $s2, 28($sp)
        lw $s3, 32($sp)
        lw $s4, 36($sp)
        lw $s5, 40($sp)
        addiu $t2, $zero, 192
        addiu $t1, $zero, 25
        jr $t2
        addiu $sp, $sp, 48
BBFC07AFC:
        addu $a0, $s1, $zero
        jalr $ra, $s2
        addiu $t1, $zero, 21
BBFC07B08:
        jal 0xBFC07A24
        nop
        bne $v0, $zero, BBFC07AFC
        addu $a1, $v0, $zero
        lw $t1, 4($s1)
        lw $t2, 8($s1)
        addu $s3, $zero, $zero
        bne $t1, $t2, BBFC07B64
        nop
        lw $t3, 0($s0)
        nop
        andi $t3, $t3, 4
        bne $t3, $zero, BBFC07BB8
        nop
BBFC07B40:
        beq $s5, $zero, BBFC07BB8
        addiu $t1, $zero, 22
        jalr $ra, $s2
        addiu $s5, $s5, -1
        lw $t1, 4($s1)
        lw $t2, 8($s1)
        nop
        beq $t1, $t2, BBFC07B40
        nop
BBFC07B64:
        addu $a0, $s1, $zero
        jalr $ra, $s2
        addiu $t1, $zero, 23
        lw $t0, 8($s0)
        nop
        addiu $t1, $t0, 1
        sw $t1, 8($s0)
        sb $v0, 0($t0)
        lw $t2, 12($s0)
        nop
        addiu $s3, $t2, -1
        b BBFC07AB8
        sw $s3, 12($s0)
BBFC07B98:
        srl $t3, $t3, 1
        andi $t3, $t3, 1
        addiu $s2, $zero, 192
        bne $t0, $t3, BBFC07ACC
        lui $a0, 49089
BBFC07BAC:
        nop
        bgtz $s3, BBFC07C0C
        nop
BBFC07BB8:
        addu $v0, $s3, $zero
        lw $ra, 44($sp)
        lw $s0, 20($sp)
        lw $s1, 24($sp)
        lw $s2, 28($sp)
        lw $s3, 32($sp)
        lw $s4, 36($sp)
        lw $s5, 40($sp)
        jr $ra
        addiu $sp, $sp, 48
BBFC07BE0:
        nop
        nop
        nop
        bne $s5, $zero, BBFC07C84
        addiu $t1, $zero, 22
BBFC07BF4:
        addiu $t0, $zero, 5
        addiu $s3, $zero, -1
        bne $s5, $zero, BBFC07C94
        addiu $t1, $zero, 22
        b BBFC07BB8
        sw $t0, 24($s0)
BBFC07C0C:
        lw $t4, 8($s0)
        nop
        lb $s4, 0($t4)
        addiu $t4, $t4, 1
        sw $t4, 8($s0)
BBFC07C20:
        lw $t1, 0($s1)
        nop
        andi $t1, $t1, 2
        bne $t1, $zero, BBFC07BE0
        nop
BBFC07C34:
        lw $t2, 272($s1)
        nop
        lbu $t3, 0($t2)
        nop
        andi $t3, $t3, 8
        beq $t3, $zero, BBFC07BF4
        nop
        sb $s4, 2($t2)
        lw $t4, 268($s1)
        nop
        lbu $t5, 2($t4)
        lui $t6, 49088
        ori $t5, $t5, 16
        sb $t5, 2($t4)
        lbu $t7, 0($t6)
        lw $t8, 12($s0)
        nop
        addiu $s3, $t8, -1
        b BBFC07BAC
        sw $s3, 12($s0)
BBFC07C84:
        jalr $ra, $s2
        addiu $s5, $s5, -1
        b BBFC07C20
        nop
BBFC07C94:
        jalr $ra, $s2
        addiu $s5, $s5, -1
        b BBFC07C34
        nop
        addiu $t0, $zero, 29698
        beq $a1, $t0, BBFC07D78
        addiu $t1, $zero, 29697
        beq $a1, $t1, BBFC07D0C
        lui $t3, 1
        addiu $t2, $zero, 26114
        bne $a1, $t2, BBFC07D4C
        nop
        addiu $sp, $sp, -32
        sw $s0, 20($sp)
        sw $s1, 24($sp)
        sw $ra, 28($sp)
        lui $s0, 1
        addiu $s0, $s0, -20672
BBFC07CDC:
        jal 0xBFC07A24
        addiu $s1, $zero, 192
        sll $t0, $v0, 24
        sra $a1, $t0, 24
        bne $a1, $zero, BBFC07D3C
        addu $a0, $s0, $zero
        lw $ra, 28($sp)
        lw $s0, 20($sp)
        lw $s1, 24($sp)
        addu $v0, $zero, $zero
        jr $ra
        addiu $sp, $sp, 32
BBFC07D0C:
        lw $t4, -20672($t3)
        beq $a2, $zero, BBFC07D60
        nop
        ori $t4, $t4, 1
        sw $t4, -20672($t3)
        jr $ra
        addu $v0, $zero, $zero
BBFC07D28:
        addiu $t2, $zero, 22
        sw $t2, 24($a0)
        nop
        jr $ra
        addiu $v0, $zero, -1
BBFC07D3C:
        jalr $ra, $s1
        addiu $t1, $zero, 21
        b BBFC07CDC
        nop
BBFC07D4C:
        addiu $t0, $zero, 29699
        bne $a1, $t0, BBFC07D28
        nop
        j 0xBFC079C8
        nop
BBFC07D60:
        addiu $t5, $zero, -2
        and $t4, $t4, $t5
        sw $t4, -20672($t3)
        addu $v0, $zero, $zero
        jr $ra
        nop
BBFC07D78:
        lui $t0, 1
        addiu $t0, $t0, -20672
        addiu $t1, $t0, 12
        sw $t1, 8($t0)
        sw $t1, 4($t0)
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
