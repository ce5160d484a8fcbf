        .set noreorder
        .set noat
        .text
# The streaming ring: restart position, parameters, release, clear, take.
        .org 0x0
func_8010A0D8:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        lui $v0, 0x801B
        lw $v0, -0x58C0($v0)
        sw $ra, 20($sp)
        bne $v0, $zero, l0A11C
        lui $a0, 0x801B
l0A0F8:
        jal 0x8010763C
        addiu $a0, $a0, -0x34B8
l0A100:
        addiu $a0, $v0, 1
        jal 0x80107538
        addu $a1, $s0, $zero
l0A10C:
        lui $v0, 0x801B
        lw $v0, -0x34B4($v0)
        j l0A120
        nop
l0A11C:
        addiu $v0, $zero, -1
l0A120:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x64
func_8010A13C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        sw $s1, 20($sp)
        addu $s1, $a3, $zero
        sw $s2, 24($sp)
        lw $s2, 48($sp)
        sw $ra, 28($sp)
        jal 0x8010A37C
        addiu $a0, $zero, 1
l0A164:
        lui $at, 0x801B
        sw $zero, -0x5908($at)
        lui $at, 0x801B
        sw $s1, -0x34A8($at)
        andi $s0, $s0, 1
        lui $at, 0x801B
        sw $s0, -0x5930($at)
        lui $at, 0x801B
        sw $zero, -0x5920($at)
        lui $at, 0x801B
        sw $zero, -0x5928($at)
        lui $at, 0x801B
        sh $zero, -0x5934($at)
        lui $at, 0x801B
        sw $zero, -0x5938($at)
        lui $at, 0x801B
        sw $s2, -0x34A4($at)
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
        .org 0xF4
func_8010A1CC:
        lui $v0, 0x801B
        lw $v0, -0x58F4($v0)
        lui $v1, 0x801B
        lw $v1, -0x58F8($v1)
        sll $v0, $v0, 5
        addu $v1, $v1, $v0
        subu $a0, $a0, $v1
        sra $v1, $a0, 2
        lui $v0, 0x8208
        ori $v0, $v0, 0x2083
        mult $v1, $v0
        sra $a0, $a0, 31
        mfhi $t0
        addu $t0, $t0, $v1
        sra $t0, $t0, 8
        subu $a1, $t0, $a0
        lui $v0, 0x801B
        lw $v0, -0x58F8($v0)
        sll $v1, $a1, 5
        addu $v1, $v0, $v1
        lh $v0, 0($v1)
        addiu $a0, $zero, 4
        bne $v0, $a0, l0A274
        addiu $v0, $zero, 1
l0A22C:
        lh $a2, 6($v1)
        nop
        blez $a2, l0A268
        addu $a3, $zero, $zero
l0A23C:
        lui $v0, 0x801B
        lw $v0, -0x58F8($v0)
        addu $v1, $a1, $a3
        sll $v1, $v1, 5
        addu $v1, $v0, $v1
        sh $zero, 0($v1)
        addiu $a3, $a3, 1
        slt $v0, $a3, $a2
        bne $v0, $zero, l0A23C
        nop
l0A264:
        addu $a1, $a1, $a2
l0A268:
        lui $at, 0x801B
        sw $a1, -0x590C($at)
        addu $v0, $zero, $zero
l0A274:
        jr $ra
        nop
        .org 0x1A4
func_8010A27C:
        beq $a1, $zero, l0A2AC
        addu $a2, $zero, $zero
l0A284:
        lui $v0, 0x801B
        lw $v0, -0x58F8($v0)
        addu $v1, $a0, $a2
        sll $v1, $v1, 5
        addu $v1, $v0, $v1
        sw $zero, 0($v1)
        addiu $a2, $a2, 1
        sltu $v0, $a2, $a1
        bne $v0, $zero, l0A284
        nop
l0A2AC:
        jr $ra
        nop
        .org 0x1E4
func_8010A2BC:
        lui $v1, 0x801B
        lw $v1, -0x590C($v1)
        lui $v0, 0x801B
        lw $v0, -0x58F8($v0)
        sll $v1, $v1, 5
        addu $a2, $v0, $v1
        lhu $v1, 0($a2)
        addiu $v0, $zero, 1
        bne $v1, $v0, l0A31C
        nop
l0A2E4:
        lui $at, 0x801B
        sw $zero, -0x590C($at)
        lui $v0, 0x801B
        lw $v0, -0x5904($v0)
        nop
        beq $v0, $zero, l0A304
        nop
l0A300:
        sh $zero, 0($a2)
l0A304:
        lui $v1, 0x801B
        lw $v1, -0x590C($v1)
        lui $v0, 0x801B
        lw $v0, -0x58F8($v0)
        sll $v1, $v1, 5
        addu $a2, $v0, $v1
l0A31C:
        lhu $v1, 0($a2)
        addiu $v0, $zero, 2
        bne $v1, $v0, l0A370
        addiu $v0, $zero, 1
l0A32C:
        addiu $v0, $zero, 4
        sh $v0, 0($a2)
        lui $v0, 0x801B
        lw $v0, -0x58F4($v0)
        lui $v1, 0x801B
        lw $v1, -0x590C($v1)
        sll $v0, $v0, 5
        sll $t0, $v1, 11
        sll $v1, $v1, 5
        subu $t0, $t0, $v1
        lui $v1, 0x801B
        lw $v1, -0x58F8($v1)
        addu $v0, $v0, $t0
        addu $v0, $v1, $v0
        sw $v0, 0($a0)
        sw $a2, 0($a1)
        addu $v0, $zero, $zero
l0A370:
        jr $ra
        nop
        .org 0x2A4
func_8010A37C:
        lui $at, 0x801B
        sw $a0, -0x5900($at)
        lui $at, 0x801B
        sw $a1, -0x5924($at)
        lui $at, 0x801B
        sw $a2, -0x5904($at)
        jr $ra
        nop
