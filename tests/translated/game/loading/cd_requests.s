        .set noreorder
        .set noat
        .text
# The file-table set-up, the request post and the request machine's step
# with its nine state blocks, 0x800F6FDC-0x800F733B; linked at 0x800F6FDC.
func_800F6FDC:
        addiu $sp, $sp, -64
        sw $s3, 52($sp)
        addu $s3, $a0, $zero
        sw $ra, 60($sp)
        sw $s4, 56($sp)
        sw $s2, 48($sp)
        sw $s1, 44($sp)
        sw $s0, 40($sp)
        addiu $s1, $sp, 16
        lw $v0, 0x24($gp)
        nop
        blez $v0, L_800F7088
        addu $s2, $zero, $zero
L_800F7010:
        sll $v0, $s2, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $s4, 0x0BF8($at)
        addu $s0, $zero, $zero
L_800F7024:
        addu $a0, $s1, $zero
        jal 0x80108E1C
        addu $a1, $s4, $zero
        bne $v0, $zero, L_800F704C
        addiu $s0, $s0, 1
        slt $v0, $s3, $s0
        beq $v0, $zero, L_800F7024
        nop
        j L_800F708C
        addu $v0, $zero, $zero
L_800F704C:
        jal 0x8010763C
        addu $a0, $s1, $zero
        sll $v1, $s2, 2
        lui $at, 0x8018
        addu $at, $at, $v1
        sw $v0, 0x4858($at)
        lw $v0, 4($s1)
        lui $at, 0x8018
        addu $at, $at, $v1
        sw $v0, 0x4890($at)
        lw $v0, 0x24($gp)
        addiu $s2, $s2, 1
        slt $v0, $s2, $v0
        bne $v0, $zero, L_800F7010
        nop
L_800F7088:
        addiu $v0, $zero, 1
L_800F708C:
        lw $ra, 60($sp)
        lw $s4, 56($sp)
        lw $s3, 52($sp)
        lw $s2, 48($sp)
        lw $s1, 44($sp)
        lw $s0, 40($sp)
        jr $ra
        addiu $sp, $sp, 64
func_800F70AC:
        sw $zero, 0x45C($gp)
        sw $a0, 0x460($gp)
        sw $a1, 0x464($gp)
        sw $a2, 0x468($gp)
        jr $ra
        addiu $v0, $zero, 1
func_800F70C4:
        lw $v1, 0x45C($gp)
func_800F70C8:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        addu $s1, $a0, $zero
        sw $ra, 24($sp)
        sltiu $v0, $v1, 9
        beq $v0, $zero, L_800F7324
        sw $s0, 16($sp)
        lui $s0, 0x8014
        sll $v0, $v1, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x1D44($at)
        addiu $s0, $s0, -0x43D8
        jr $v0
        nop
        addiu $a0, $zero, 1
        jal 0x80107070
        addu $a1, $s0, $zero
        beq $v0, $zero, L_800F7324
        addiu $v0, $zero, 1
        lui $at, 0x8014
        sw $v0, -0x43E8($at)
        lui $at, 0x8014
        sw $zero, -0x43C4($at)
        jal 0x800E3ACC
        addiu $a0, $zero, 1
        j L_800F7324
        nop
        addiu $a0, $zero, 0x0F
        addu $a1, $zero, $zero
        jal 0x801070D8
        addu $a2, $s0, $zero
        beq $v0, $zero, L_800F7324
        nop
        addiu $v0, $zero, 2
        lui $at, 0x8014
        j L_800F7324
        sw $v0, -0x43E8($at)
        addiu $a0, $zero, 1
        jal 0x80107070
        addu $a1, $s0, $zero
        addiu $v1, $zero, 5
        bne $v0, $v1, L_800F7188
        nop
        addiu $v0, $zero, 1
        lui $at, 0x8014
        j L_800F72EC
        sw $v0, -0x43E8($at)
L_800F7188:
        addiu $a0, $zero, 1
        jal 0x80107070
        addu $a1, $s0, $zero
        beq $v0, $zero, L_800F7324
        nop
        lui $v0, 0x8014
        lbu $v0, -0x43D7($v0)
        nop
        andi $v0, $v0, 0x80
        beq $v0, $zero, L_800F71C0
        addiu $v0, $zero, 5
        lui $at, 0x8014
        j L_800F7324
        sw $v0, -0x43E8($at)
L_800F71C0:
        addiu $v0, $zero, 3
        lui $at, 0x8014
        j L_800F7324
        sw $v0, -0x43E8($at)
        addiu $v0, $zero, 0x80
        lui $at, 0x8014
        sb $v0, -0x43D0($at)
        addiu $a0, $zero, 0x0E
        lui $a1, 0x8014
        addiu $a1, $a1, -0x43D0
        jal 0x801070D8
        addu $a2, $s0, $zero
        beq $v0, $zero, L_800F7324
        addiu $v0, $zero, 4
        lui $at, 0x8014
        sw $zero, -0x43C8($at)
        j L_800F7324
        sw $v0, -0x43E8($at)
        lui $v1, 0x8014
        lw $v0, -0x43C8($v1)
        nop
        addiu $v0, $v0, 1
        sw $v0, -0x43C8($v1)
        sltiu $v0, $v0, 5
        beq $v0, $zero, L_800F7324
        addiu $v0, $zero, 5
        j L_800F7324
        sw $v0, -0x43E8($v1)
        addiu $v0, $zero, 0x80
        lui $a1, 0x8014
        sb $v0, -0x43D0($a1)
        lui $a0, 0x8014
        lw $a0, -0x43E4($a0)
        jal 0x80107538
        addiu $a1, $a1, -0x43D0
        addiu $a0, $zero, 2
        lui $a1, 0x8014
        addiu $a1, $a1, -0x43D0
        jal 0x801070D8
        addu $a2, $s0, $zero
        beq $v0, $zero, L_800F7324
        lui $at, 0x8014
        addiu $v0, $zero, 6
        sw $v0, -0x43E8($at)
        j L_800F7324
        sw $zero, -0x43C4($at)
        addiu $a0, $zero, 1
        jal 0x80107070
        addu $a1, $s0, $zero
        beq $v0, $zero, L_800F7324
        nop
        lui $v0, 0x8014
        lw $a0, -0x43E0($v0)
        lw $a1, -0x43DC($v0)
        jal 0x80109D4C
        addiu $a2, $zero, 0x80
        beq $v0, $zero, L_800F7324
        addiu $v0, $zero, 7
        lui $at, 0x8014
        j L_800F7324
        sw $v0, -0x43E8($at)
        addiu $a0, $zero, 1
        jal 0x80109E4C
        addu $a1, $s0, $zero
        addiu $v1, $zero, -1
        bne $v0, $v1, L_800F72D8
        addiu $v1, $zero, 5
        lui $at, 0x8014
        j L_800F72EC
        sw $v1, -0x43E8($at)
L_800F72D8:
        bne $v0, $zero, L_800F7324
        addiu $v0, $zero, 8
        lui $at, 0x8014
        j L_800F7324
        sw $v0, -0x43E8($at)
L_800F72EC:
        lui $v1, 0x8014
        lw $v0, -0x43C4($v1)
        nop
        addiu $v0, $v0, 1
        sw $v0, -0x43C4($v1)
        sltu $v0, $s1, $v0
        beq $v0, $zero, L_800F7324
        nop
        j L_800F7328
        addiu $v0, $zero, -1
        jal 0x800E3ACC
        addu $a0, $zero, $zero
        j L_800F7328
        addu $v0, $zero, $zero
L_800F7324:
        addiu $v0, $zero, 1
L_800F7328:
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
