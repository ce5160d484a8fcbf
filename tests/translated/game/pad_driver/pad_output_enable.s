        .set noreorder
        .set noat
        .text
# a0: the port record. The six flags cleared, then one of the table pass,
# the two-byte pass and the type pass grants positions.
        .org 0x0
func_8012BAE4:
L_8012BAE4: addiu $sp, $sp, -24
L_8012BAE8: sw $s0, 16($sp)
L_8012BAEC: addu $s0, $a0, $zero
L_8012BAF0: sw $ra, 20($sp)
L_8012BAF4: addiu $a0, $a0, 87
L_8012BAF8: jal 0x8012BDBC
L_8012BAFC: addiu $a1, $zero, 6
L_8012BB00: lhu $v0, 230($s0)
L_8012BB04: nop 
L_8012BB08: beq $v0, $zero, L_8012BB20
L_8012BB0C: nop 
L_8012BB10: lw $v0, 40($s0)
L_8012BB14: nop 
L_8012BB18: bne $v0, $zero, L_8012BC2C
L_8012BB1C: nop 
L_8012BB20: lbu $v1, 232($s0)
L_8012BB24: nop 
L_8012BB28: addiu $v0, $zero, 4
L_8012BB2C: beq $v1, $v0, L_8012BB4C
L_8012BB30: nop 
L_8012BB34: addiu $v0, $zero, 5
L_8012BB38: beq $v1, $v0, L_8012BB4C
L_8012BB3C: nop 
L_8012BB40: addiu $v0, $zero, 7
L_8012BB44: bne $v1, $v0, L_8012BBE0
L_8012BB48: nop 
L_8012BB4C: lhu $v0, 230($s0)
L_8012BB50: nop 
L_8012BB54: bne $v0, $zero, L_8012BBE0
L_8012BB58: nop 
L_8012BB5C: lbu $v0, 52($s0)
L_8012BB60: nop 
L_8012BB64: sltiu $v0, $v0, 2
L_8012BB68: bne $v0, $zero, L_8012BBE0
L_8012BB6C: nop 
L_8012BB70: lw $v1, 40($s0)
L_8012BB74: nop 
L_8012BB78: lbu $a1, 0($v1)
L_8012BB7C: lw $v1, 40($s0)
L_8012BB80: nop 
L_8012BB84: lbu $v0, 1($v1)
L_8012BB88: andi $a1, $a1, 0xC0
L_8012BB8C: addiu $a0, $zero, 0x40
L_8012BB90: bne $a1, $a0, L_8012BD50
L_8012BB94: andi $v0, $v0, 1
L_8012BB98: beq $v0, $zero, L_8012BD50
L_8012BB9C: lui $a0, 0x8014
L_8012BBA0: lw $v0, -0x48A4($a0)
L_8012BBA4: nop 
L_8012BBA8: addiu $v0, $v0, 10
L_8012BBAC: slti $v0, $v0, 61
L_8012BBB0: beq $v0, $zero, L_8012BD50
L_8012BBB4: nop 
L_8012BBB8: addiu $v0, $zero, 1
L_8012BBBC: sb $v0, 88($s0)
L_8012BBC0: sb $v0, 87($s0)
L_8012BBC4: lui $a0, 0x8014
L_8012BBC8: lw $v0, -0x48A4($a0)
L_8012BBCC: nop 
L_8012BBD0: addiu $v0, $v0, 10
L_8012BBD4: sw $v0, -0x48A4($a0)
L_8012BBD8: j L_8012BD50
L_8012BBDC: nop 
L_8012BBE0: lbu $v1, 232($s0)
L_8012BBE4: addiu $v0, $zero, 3
L_8012BBE8: bne $v1, $v0, L_8012BBFC
L_8012BBEC: addiu $v0, $zero, 1
L_8012BBF0: sb $v0, 87($s0)
L_8012BBF4: j L_8012BD50
L_8012BBF8: nop 
L_8012BBFC: lhu $v1, 230($s0)
L_8012BC00: nop 
L_8012BC04: bne $v1, $zero, L_8012BD50
L_8012BC08: nop 
L_8012BC0C: sb $v0, 92($s0)
L_8012BC10: sb $v0, 91($s0)
L_8012BC14: sb $v0, 90($s0)
L_8012BC18: sb $v0, 89($s0)
L_8012BC1C: sb $v0, 88($s0)
L_8012BC20: sb $v0, 87($s0)
L_8012BC24: j L_8012BD50
L_8012BC28: nop 
L_8012BC2C: lbu $a3, 52($s0)
L_8012BC30: nop 
L_8012BC34: sltiu $v0, $a3, 7
L_8012BC38: bne $v0, $zero, L_8012BC44
L_8012BC3C: nop 
L_8012BC40: addiu $a3, $zero, 6
L_8012BC44: lbu $v0, 233($s0)
L_8012BC48: nop 
L_8012BC4C: beq $v0, $zero, L_8012BD50
L_8012BC50: addu $t0, $zero, $zero
L_8012BC54: lw $v0, 4($s0)
L_8012BC58: sll $v1, $t0, 2
L_8012BC5C: addu $v1, $v1, $t0
L_8012BC60: addu $t2, $v0, $v1
L_8012BC64: lbu $v0, 2($t2)
L_8012BC68: nop 
L_8012BC6C: bne $v0, $zero, L_8012BC78
L_8012BC70: addiu $t3, $zero, 0xFF
L_8012BC74: addiu $t3, $zero, 1
L_8012BC78: beq $a3, $zero, L_8012BD34
L_8012BC7C: addu $v1, $zero, $zero
L_8012BC80: addu $v0, $s0, $v1
L_8012BC84: lbu $v0, 93($v0)
L_8012BC88: nop 
L_8012BC8C: bne $v0, $t0, L_8012BCB4
L_8012BC90: nop 
L_8012BC94: lw $v0, 40($s0)
L_8012BC98: nop 
L_8012BC9C: addu $v0, $v0, $v1
L_8012BCA0: lbu $v0, 0($v0)
L_8012BCA4: nop 
L_8012BCA8: and $v0, $v0, $t3
L_8012BCAC: bne $v0, $zero, L_8012BCC4
L_8012BCB0: nop 
L_8012BCB4: addiu $v1, $v1, 1
L_8012BCB8: slt $v0, $v1, $a3
L_8012BCBC: bne $v0, $zero, L_8012BC80
L_8012BCC0: nop 
L_8012BCC4: slt $v0, $v1, $a3
L_8012BCC8: beq $v0, $zero, L_8012BD34
L_8012BCCC: nop 
L_8012BCD0: lw $v0, 4($s0)
L_8012BCD4: sll $v1, $t0, 2
L_8012BCD8: addu $v1, $v1, $t0
L_8012BCDC: addu $v0, $v0, $v1
L_8012BCE0: lbu $v0, 3($v0)
L_8012BCE4: lui $a0, 0x8014
L_8012BCE8: lw $v1, -0x48A4($a0)
L_8012BCEC: nop 
L_8012BCF0: addu $v0, $v0, $v1
L_8012BCF4: slti $v1, $v0, 61
L_8012BCF8: beq $v1, $zero, L_8012BD34
L_8012BCFC: nop 
L_8012BD00: sw $v0, -0x48A4($a0)
L_8012BD04: addu $v1, $zero, $zero
L_8012BD08: addiu $a1, $zero, 1
L_8012BD0C: addu $a0, $s0, $v1
L_8012BD10: lbu $v0, 93($a0)
L_8012BD14: nop 
L_8012BD18: bne $v0, $t0, L_8012BD24
L_8012BD1C: nop 
L_8012BD20: sb $a1, 87($a0)
L_8012BD24: addiu $v1, $v1, 1
L_8012BD28: slt $v0, $v1, $a3
L_8012BD2C: bne $v0, $zero, L_8012BD0C
L_8012BD30: nop 
L_8012BD34: addiu $t0, $t0, 1
L_8012BD38: andi $t0, $t0, 0xFF
L_8012BD3C: lbu $v0, 233($s0)
L_8012BD40: nop 
L_8012BD44: sltu $v0, $t0, $v0
L_8012BD48: bne $v0, $zero, L_8012BC54
L_8012BD4C: nop 
L_8012BD50: lw $ra, 20($sp)
L_8012BD54: lw $s0, 16($sp)
L_8012BD58: jr $ra
L_8012BD5C: addiu $sp, $sp, 24
