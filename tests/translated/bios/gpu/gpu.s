# The BIOS GPU driver, 0xBFC05190-0xBFC05577, rebuilt from its blocks as
# translated/bios/gpu/ reads it; linked at 0xBFC05190. The texts it prints
# are ROM data: 0xBFC097B4 (the abort report), 0xBFC097CC, 0xBFC097D4 and
# 0xBFC097E4 (the time-outs), 0xBFC097F4, 0xBFC09800 and 0xBFC09808 (the
# ordering-table send).
        .set noreorder
        .set noat
        .text
        .org 0x0
        lui $v0, 8064
        sw $a0, 6164($v0)
        jr $ra
        nop
        lui $v0, 8064
        addiu $v1, $zero, 1025
        sw $v1, 4264($v0)
        lui $v1, 1024
        sw $v1, 6164($v0)
        lui $v1, 512
        sw $v1, 6164($v0)
        lui $v1, 256
        sw $v1, 6164($v0)
        jr $ra
        nop
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        addu $a1, $a0, $zero
        lui $v0, 8064
        lw $a2, 6164($v0)
        lui $a0, 49089
        jal 0xBFC04F64
        addiu $a0, $a0, -26700
        lw $ra, 20($sp)
        j 0xBFC051A0
        addiu $sp, $sp, 24
        addiu $sp, $sp, -48
        sw $s0, 28($sp)
        sw $s1, 32($sp)
        sw $s2, 36($sp)
        sw $s3, 40($sp)
        sw $ra, 44($sp)
        lw $s1, 64($sp)
        addu $s0, $a0, $zero
        lui $a0, 49089
        lui $s3, 8064
        lui $s2, 1024
        lui $v1, 16
        addiu $a0, $a0, -26676
BBFC0522C:
        lw $v0, 6164($s3)
        mult $a2, $a3
        and $v0, $v0, $s2
        beq $v0, $zero, BBFC05298
        nop
        lui $t0, 40960
        sw $t0, 6160($s3)
        sll $t1, $a1, 16
        andi $t2, $s0, 65535
        or $t1, $t1, $t2
        sw $t1, 6160($s3)
        sll $t1, $a3, 16
        andi $t2, $a2, 65535
        or $t1, $t1, $t2
        sw $t1, 6160($s3)
        mflo $t3
        srl $t3, $t3, 1
        lw $ra, 44($sp)
BBFC05274:
        beq $t3, $zero, BBFC052CC
        addu $v0, $zero, $zero
        lw $t0, 0($s1)
        nop
        sw $t0, 6160($s3)
        addiu $s1, $s1, 4
        addiu $t3, $t3, -1
        b BBFC05274
        nop
BBFC05298:
        bne $v1, $zero, BBFC0522C
        addiu $v1, $v1, -1
        sw $a1, 52($sp)
        sw $a2, 56($sp)
        sw $a3, 60($sp)
        jal 0xBFC051CC
        sw $a0, 16($sp)
        lw $a0, 16($sp)
        lw $a1, 52($sp)
        lw $a2, 56($sp)
        lw $a3, 60($sp)
        b BBFC0522C
        addiu $v1, $zero, -1
BBFC052CC:
        lw $s3, 40($sp)
        lw $s2, 36($sp)
        lw $s1, 32($sp)
        lw $s0, 28($sp)
        jr $ra
        addiu $sp, $sp, 48
        lui $v1, 8064
        lw $v0, 6164($v1)
        jr $ra
        nop
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        lui $t0, 8064
        lw $v0, 6164($t0)
        lui $t1, 24576
        lui $v1, 4096
        and $v0, $v0, $t1
        ori $v1, $v1, 1
        lui $t2, 4096
        bne $v0, $zero, BBFC05384
        lui $t3, 256
        lui $a0, 49089
BBFC05324:
        lw $v0, 6164($t0)
        nop
        and $v0, $v0, $t2
        bne $v0, $zero, BBFC05370
        nop
        addiu $v1, $v1, -1
        bne $v1, $zero, BBFC05324
        nop
        b BBFC05354
        addiu $a0, $a0, -26668
BBFC0534C:
        lui $a0, 49089
        addiu $a0, $a0, -26652
BBFC05354:
        jal 0xBFC051CC
        nop
        addiu $v0, $zero, -1
BBFC05360:
        lw $ra, 20($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
BBFC05370:
        b BBFC05360
        addu $v0, $zero, $zero
BBFC05378:
        addiu $v1, $v1, -1
        beq $v1, $zero, BBFC0534C
        nop
BBFC05384:
        lw $v0, 4264($t0)
        nop
        and $v0, $v0, $t3
        bne $v0, $zero, BBFC05378
        nop
        lui $t4, 1024
        nop
        nop
BBFC053A4:
        lw $v0, 6164($t0)
        nop
        and $v0, $v0, $t4
        beq $v0, $zero, BBFC053A4
        nop
        sw $t4, 6164($t0)
        b BBFC05360
        addu $v0, $zero, $zero
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        sw $a0, 24($sp)
        sw $a1, 28($sp)
        sw $a2, 32($sp)
        jal 0xBFC052F4
        sw $a3, 36($sp)
        lui $v0, 8064
        lui $t1, 40960
        sw $t1, 6160($v0)
        lw $t2, 28($sp)
        lhu $t3, 24($sp)
        sll $t2, $t2, 16
        or $t2, $t2, $t3
        sw $t2, 6160($v0)
        lw $t4, 32($sp)
        lw $t5, 36($sp)
        andi $t6, $t4, 65535
        sll $t7, $t5, 16
        or $t7, $t7, $t6
        sw $t7, 6160($v0)
        lui $t1, 1024
        ori $t1, $t1, 2
        sw $t1, 6164($v0)
        lw $t2, 4336($v0)
        mult $t4, $t5
        ori $t2, $t2, 2048
        sw $t2, 4336($v0)
        lw $t3, 40($sp)
        nop
        sw $t3, 4256($v0)
        mflo $t6
        srl $t6, $t6, 5
        sll $t6, $t6, 16
        ori $t6, $t6, 16
        sw $t6, 4260($v0)
        lui $t1, 256
        ori $t1, $t1, 513
        sw $t1, 4264($v0)
        lw $ra, 20($sp)
        nop
        nop
        jr $ra
        addiu $sp, $sp, 24
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        jal 0xBFC052F4
        sw $a0, 24($sp)
        lw $a0, 24($sp)
        lui $t0, 8064
        sw $a0, 6160($t0)
        lw $ra, 20($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        sw $a0, 24($sp)
        sw $a1, 28($sp)
        jal 0xBFC052F4
        nop
        lw $a0, 24($sp)
        lw $a1, 28($sp)
        lui $v0, 8064
BBFC054C4:
        beq $a1, $zero, BBFC054DC
        addiu $a1, $a1, -1
        lw $t0, 0($a0)
        addiu $a0, $a0, 4
        b BBFC054C4
        sw $t0, 6160($v0)
BBFC054DC:
        lw $ra, 20($sp)
        nop
        nop
        nop
        jr $ra
        addiu $sp, $sp, 24
        addiu $sp, $sp, -32
        sw $s0, 24($sp)
        sw $ra, 28($sp)
        sw $a0, 16($sp)
        addu $a1, $a0, $zero
        lui $a0, 49089
        jal 0xBFC04F64
        addiu $a0, $a0, -26636
        jal 0xBFC052F4
        lui $s0, 8064
        lui $t0, 1024
        ori $t0, $t0, 2
        sw $t0, 6164($s0)
        sw $zero, 4340($s0)
        lw $t1, 4336($s0)
        lw $t2, 16($sp)
        ori $t1, $t1, 2048
        sw $t1, 4336($s0)
        sw $t2, 4256($s0)
        sw $zero, 4260($s0)
        lw $a1, 16($sp)
        lui $a0, 49089
        jal 0xBFC04F64
        addiu $a0, $a0, -26624
        lui $t0, 256
        ori $t0, $t0, 1025
        sw $t0, 4264($s0)
        lw $ra, 28($sp)
        lw $s0, 24($sp)
        lui $a0, 49089
        addiu $a0, $a0, -26616
        j 0xBFC04F64
        addiu $sp, $sp, 32
