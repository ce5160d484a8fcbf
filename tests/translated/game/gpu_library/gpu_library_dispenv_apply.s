        .set noreorder
        .set noat
        .text
# Applies a display environment: the display start every time, the display
# mode only when the area or the flags changed, the ranges only when the
# screen rectangle changed or the mode was sent; then keeps a copy. Any
# video mode but 0 counts as PAL, so the range table is never read past
# its two modes.
        .org 0x0
func_80122B58:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        move $s0, $a0
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        lui $v0, 0x8014
        lbu $v0, -23266($v0)
        lui $s1, 0x8014
        addiu $s1, $s1, -23160
        sltiu $v0, $v0, 2
        bne $v0, $zero, L_80122BA8
        nop
L_80122B8C:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11888
        move $a1, $s0
        jalr $v0
        nop
L_80122BA8:
        lui $s2, 0x800
        lhu $v0, 0($s0)
        lhu $v1, 2($s0)
        andi $v0, $v0, 0x3ff
        andi $v1, $v1, 0x3ff
        sll $v1, $v1, 10
        lui $a1, 0x8014
        lw $a1, -23276($a1)
        or $v0, $v0, $v1
        lw $a1, 16($a1)
        lui $a0, 0x500
        jalr $a1
        or $a0, $v0, $a0
L_80122BDC:
        lw $v0, 16($s0)
        lw $v1, 16($s1)
        nop
        bne $v0, $v1, L_80122C50
        nop
L_80122BF0:
        lhu $v0, 0($s0)
        lhu $v1, 0($s1)
        sll $v0, $v0, 16
        sll $v1, $v1, 16
        bne $v0, $v1, L_80122C50
        nop
L_80122C08:
        lhu $v0, 2($s0)
        lhu $v1, 2($s1)
        sll $v0, $v0, 16
        sll $v1, $v1, 16
        bne $v0, $v1, L_80122C50
        nop
L_80122C20:
        lhu $v0, 4($s0)
        lhu $v1, 4($s1)
        sll $v0, $v0, 16
        sll $v1, $v1, 16
        bne $v0, $v1, L_80122C50
        nop
L_80122C38:
        lhu $v0, 6($s0)
        lhu $v1, 6($s1)
        sll $v0, $v0, 16
        sll $v1, $v1, 16
        beq $v0, $v1, L_80122D3C
        nop
L_80122C50:
        jal 0x80106D90
        nop
L_80122C58:
        sb $v0, 18($s0)
        lbu $v0, 18($s0)
        nop
        beq $v0, $zero, L_80122C70
        nop
L_80122C6C:
        ori $s2, $s2, 0x8
L_80122C70:
        lbu $v0, 17($s0)
        nop
        beq $v0, $zero, L_80122C84
        nop
L_80122C80:
        ori $s2, $s2, 0x10
L_80122C84:
        lbu $v0, 16($s0)
        nop
        beq $v0, $zero, L_80122C98
        nop
L_80122C94:
        ori $s2, $s2, 0x20
L_80122C98:
        lui $v0, 0x8014
        lbu $v0, -23265($v0)
        nop
        beq $v0, $zero, L_80122CB0
        nop
L_80122CAC:
        ori $s2, $s2, 0x80
L_80122CB0:
        lh $v1, 4($s0)
        nop
        slti $v0, $v1, 281
        bne $v0, $zero, L_80122CF8
        slti $v0, $v1, 353
L_80122CC4:
        bne $v0, $zero, L_80122CF4
        slti $v0, $v1, 401
L_80122CCC:
        bne $v0, $zero, L_80122CEC
        slti $v0, $v1, 561
L_80122CD4:
        bne $v0, $zero, L_80122CE4
        nop
L_80122CDC:
        b L_80122CF8
        ori $s2, $s2, 0x3
L_80122CE4:
        b L_80122CF8
        ori $s2, $s2, 0x2
L_80122CEC:
        b L_80122CF8
        ori $s2, $s2, 0x40
L_80122CF4:
        ori $s2, $s2, 0x1
L_80122CF8:
        lbu $v0, 18($s0)
        lh $a0, 6($s0)
        beq $v0, $zero, L_80122D0C
        slti $v0, $a0, 257
L_80122D08:
        slti $v0, $a0, 289
L_80122D0C:
        bne $v0, $zero, L_80122D18
        nop
L_80122D14:
        ori $s2, $s2, 0x24
L_80122D18:
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $v0, 16($v0)
        move $a0, $s2
        jalr $v0
        nop
L_80122D34:
        li $v0, 8
        sb $v0, 18($s0)
L_80122D3C:
        addiu $a0, $s0, 8
        addiu $a1, $s1, 8
        lhu $v0, 0($a0)
        lhu $v1, 0($a1)
        sll $v0, $v0, 16
        sll $v1, $v1, 16
        bne $v0, $v1, L_80122DB4
        nop
L_80122D5C:
        lhu $v0, 2($a0)
        lhu $v1, 2($a1)
        sll $v0, $v0, 16
        sll $v1, $v1, 16
        bne $v0, $v1, L_80122DB4
        nop
L_80122D74:
        lhu $v0, 4($a0)
        lhu $v1, 4($a1)
        sll $v0, $v0, 16
        sll $v1, $v1, 16
        bne $v0, $v1, L_80122DB4
        nop
L_80122D8C:
        lhu $v0, 6($a0)
        lhu $v1, 6($a1)
        sll $v0, $v0, 16
        sll $v1, $v1, 16
        bne $v0, $v1, L_80122DB4
        nop
L_80122DA4:
        lbu $v0, 18($s0)
        li $v1, 8
        bne $v0, $v1, L_80123020
        nop
L_80122DB4:
        jal 0x80106D90
        nop
L_80122DBC:
        sb $v0, 18($s0)
        andi $a3, $v0, 0xff
        lh $v1, 10($s0)
        beq $a3, $zero, L_80122DD4
        addiu $t0, $v1, 16
L_80122DD0:
        addiu $t0, $v1, 19
L_80122DD4:
        lh $v0, 14($s0)
        nop
        bne $v0, $zero, L_80122DE8
        addu $t1, $t0, $v0
L_80122DE4:
        addiu $t1, $t0, 240
L_80122DE8:
        lh $v1, 4($s0)
        nop
        slti $v0, $v1, 281
        bne $v0, $zero, L_80122E24
        move $a0, $zero
L_80122DFC:
        slti $v0, $v1, 353
        bne $v0, $zero, L_80122E24
        li $a0, 1
L_80122E08:
        slti $v0, $v1, 401
        bne $v0, $zero, L_80122E24
        li $a0, 2
L_80122E14:
        slti $v0, $v1, 561
        bne $v0, $zero, L_80122E24
        li $a0, 3
L_80122E20:
        li $a0, 4
L_80122E24:
        lui $v0, 0x8014
        addiu $v0, $v0, -23016
        addu $v0, $v0, $a0
        lbu $t2, 0($v0)
        lbu $v1, 18($s0)
        nop
        sltu $v1, $zero, $v1
        sll $v0, $v1, 2
        addu $v0, $v0, $v1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        lui $v1, 0x8014
        addu $v1, $v1, $v0
        lhu $t3, -23056($v1)
        lhu $t4, -23054($v1)
        lh $v0, 8($s0)
        lh $a1, 12($s0)
        mult $v0, $t2
        mflo $v0
        addu $t5, $t3, $v0
        subu $t6, $t4, $t3
        beq $a1, $zero, L_80122E8C
        nop
L_80122E80:
        mult $t6, $a1
        mflo $t6
        sra $t6, $t6, 8
L_80122E8C:
        addu $t7, $t5, $t6
        li $a0, 500
        sll $t8, $t2, 2
        beq $a3, $zero, L_80122EA8
        li $a1, 3250
L_80122EA0:
        li $a0, 540
        li $a1, 3220
L_80122EA8:
        slt $v0, $t5, $a0
        beq $v0, $zero, L_80122EB8
        nop
L_80122EB4:
        move $t5, $a0
L_80122EB8:
        slt $v0, $a1, $t5
        subu $v0, $zero, $v0
        xor $v1, $t5, $a1
        and $v1, $v1, $v0
        xor $t5, $t5, $v1
        addu $v1, $t5, $t8
        slt $v0, $t7, $v1
        bne $v0, $zero, L_80122EE8
        addiu $a2, $a1, 40
L_80122EDC:
        slt $v0, $a2, $t7
        beq $v0, $zero, L_80122EEC
        move $v1, $a2
L_80122EE8:
        move $t7, $v1
L_80122EEC:
        andi $t9, $t5, 0xfff
L_80122EF0:
        andi $v0, $t7, 0xfff
        sll $v0, $v0, 12
L_80122EF8:
        or $t9, $t9, $v0
        lui $v0, 0x600
        or $t9, $t9, $v0
L_80122F04:
        beq $a3, $zero, L_80122F10
        li $a0, 16
L_80122F0C:
        li $a0, 19
L_80122F10:
        li $a1, 257
        li $a2, 258
        slt $v0, $t0, $a0
        beq $a3, $zero, L_80122F2C
        nop
L_80122F24:
        li $a1, 303
        li $a2, 305
L_80122F2C:
        slt $v1, $a1, $t0
        beq $v0, $zero, L_80122F44
        nop
L_80122F38:
        move $t0, $a0
        b L_80122F48
        move $v1, $zero
L_80122F44:
        subu $v1, $zero, $v1
L_80122F48:
        xor $v0, $t0, $a1
        and $v0, $v0, $v1
        xor $t0, $t0, $v0
        andi $s2, $t0, 0x3ff
        addiu $v1, $t0, 2
        slt $v0, $t1, $v1
        lui $a0, 0x700
        bne $v0, $zero, L_80122F78
        or $s2, $s2, $a0
L_80122F6C:
        slt $v0, $a2, $t1
        beq $v0, $zero, L_80122F7C
        move $v1, $a2
L_80122F78:
        move $t1, $v1
L_80122F7C:
        andi $v0, $t1, 0x3ff
L_80122F80:
        sll $v0, $v0, 10
        or $s2, $s2, $v0
# The guest spends longer on the range stage than these steps need; the
# padding keeps its blocks and its time to the horizontal range.
L_80122F88:
        nop
        nop
        nop
L_80122F94:
        nop
        nop
L_80122F9C:
        nop
L_80122FA0:
        nop
        nop
        nop
        nop
        nop
L_80122FB4:
        nop
L_80122FB8:
        nop
        nop
L_80122FC0:
        nop
L_80122FC4:
        nop
        nop
        nop
        nop
        nop
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $v0, 16($v0)
        move $a0, $t9
        jalr $v0
        nop
L_80122FF4:
        nop
        nop
        nop
        nop
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $v0, 16($v0)
        move $a0, $s2
        jalr $v0
        nop
L_80123020:
        move $a0, $s1
        move $a1, $s0
        nop
        jal 0x8012829C
        li $a2, 20
L_80123034:
        move $v0, $s0
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
