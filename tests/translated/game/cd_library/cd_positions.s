        .set noreorder
        .set noat
        .text
# The forwarding entries and the position conversions.
        .org 0x0
func_80107494:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x8010856C
        nop
        lw $ra, 16($sp)
        addiu $v0, $zero, 1
        jr $ra
        addiu $sp, $sp, 24
        .org 0x20
func_801074B4:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80108B4C
        nop
        lw $ra, 16($sp)
        sltiu $v0, $v0, 1
        jr $ra
        addiu $sp, $sp, 24
        .org 0x40
func_801074D4:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80108C4C
        nop
        lw $ra, 16($sp)
        sltiu $v0, $v0, 1
        jr $ra
        addiu $sp, $sp, 24
        .org 0x60
func_801074F4:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addu $a1, $a0, $zero
        jal 0x8010635C
        addiu $a0, $zero, 3
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x84
func_80107518:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x801089E4
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0xA4
func_80107538:
        addiu $a0, $a0, 150  # n = sector + 150
        lui $v1, 0x1B4E
        ori $v1, $v1, 0x81B5
        mult $a0, $v1  # n / 75
        addu $v0, $a1, $zero
        sra $t0, $a0, 31
        mfhi $t1
        sra $t1, $t1, 3
        subu $a2, $t1, $t0  # t: total seconds
        lui $v1, 0x8888
        ori $v1, $v1, 0x8889
        mult $a2, $v1  # t / 60
        sll $t1, $a2, 2
        addu $t1, $t1, $a2
        sll $t3, $t1, 4
        subu $t3, $t3, $t1  # 75 t
        mfhi $a3
        subu $t0, $a0, $t3  # f: sector in the second
        lui $v1, 0x6666
        ori $v1, $v1, 0x6667
        mult $t0, $v1  # f / 10
        addu $a3, $a3, $a2
        sra $a3, $a3, 5
        sra $t1, $a2, 31
        subu $a3, $a3, $t1  # m: minutes
        mfhi $a0
        sll $t1, $a3, 4
        subu $t1, $t1, $a3
        sll $t1, $t1, 2  # 60 m
        subu $a2, $a2, $t1  # s: seconds
        mult $a2, $v1  # s / 10
        sra $a0, $a0, 2
        sra $t1, $t0, 31
        subu $a0, $a0, $t1  # f / 10
        mfhi $a1
        sll $t1, $a0, 2
        addu $t1, $t1, $a0
        sll $t1, $t1, 1
        subu $t0, $t0, $t1
        sll $a0, $a0, 4
        addu $t0, $a0, $t0  # BCD of f
        mult $a3, $v1  # m / 10
        sb $t0, 2($v0)
        sra $a1, $a1, 2
        sra $t1, $a2, 31
        subu $a1, $a1, $t1  # s / 10
        sll $t1, $a1, 2
        addu $t1, $t1, $a1
        sll $t1, $t1, 1
        subu $a2, $a2, $t1
        sll $a1, $a1, 4
        addu $a2, $a1, $a2  # BCD of s
        sb $a2, 1($v0)
        mfhi $t1
        sra $t1, $t1, 2
        sra $t3, $a3, 31
        subu $t1, $t1, $t3  # m / 10
        sll $t3, $t1, 2
        addu $t3, $t3, $t1
        sll $t3, $t3, 1
        subu $a3, $a3, $t3
        sll $t1, $t1, 4
        addu $a3, $t1, $a3  # BCD of m
        jr $ra
        sb $a3, 0($v0)
        .org 0x1A8
func_8010763C:
        lbu $v1, 0($a0)
        lbu $a1, 1($a0)
        srl $v0, $v1, 4
        sll $a2, $v0, 2
        addu $a2, $a2, $v0
        sll $a2, $a2, 1
        andi $v1, $v1, 0xF
        addu $v1, $a2, $v1  # minute
        srl $v0, $a1, 4
        sll $a2, $v0, 2
        addu $a2, $a2, $v0
        sll $a2, $a2, 1
        andi $a1, $a1, 0xF
        addu $a1, $a2, $a1  # second
        sll $v0, $v1, 4
        subu $v0, $v0, $v1
        sll $v0, $v0, 2
        addu $v1, $v0, $a1  # total seconds
        lbu $a0, 2($a0)
        sll $v0, $v1, 2
        addu $v0, $v0, $v1
        sll $a1, $v0, 4
        subu $a1, $a1, $v0  # 75 x total
        srl $v0, $a0, 4
        sll $a2, $v0, 2
        addu $a2, $a2, $v0
        sll $a2, $a2, 1
        andi $a0, $a0, 0xF
        addu $a0, $a2, $a0  # sector
        addu $v0, $a1, $a0
        jr $ra
        addiu $v0, $v0, -150
