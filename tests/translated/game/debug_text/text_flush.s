# The guest code of the debug-text flush, 0x801218C4-0x80121BDF, as
# translated/game/debug_text/text_flush.cpp reads it; linked at 0x801218C4.
# The link helpers and the list draw are the test's stubs.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
L801218C4: addiu $sp, $sp, -80
L801218C8: sw $s0, 40($sp)
L801218CC: sw $s1, 44($sp)
L801218D0: sw $s2, 48($sp)
L801218D4: sw $s3, 52($sp)
L801218D8: sw $s4, 56($sp)
L801218DC: sw $s5, 60($sp)
L801218E0: sw $s6, 64($sp)
L801218E4: sw $s7, 68($sp)
L801218E8: sw $fp, 72($sp)
L801218EC: sw $ra, 76($sp)
L801218F0: addiu $v0, $zero, 128
L801218F4: sb $v0, 16($sp)
L801218F8: sb $v0, 17($sp)
L801218FC: sb $v0, 18($sp)
L80121900: bltz $a0, L80121920
L80121904: sw $zero, 20($sp)
L80121908: lui $v1, 0x8014
L8012190C: lw $v1, -0x6544($v1)
L80121910: nop
L80121914: slt $v1, $a0, $v1
L80121918: bne $v1, $zero, L80121958
L8012191C: nop
L80121920: lui $v0, 0x8014
L80121924: lw $a0, -0x6540($v0)
L80121928: nop
L8012192C: sll $v0, $a0, 1
L80121930: addu $v0, $v0, $a0
L80121934: sll $v0, $v0, 4
L80121938: lui $at, 0x8014
L8012193C: addu $at, $at, $v0
L80121940: lw $v0, -0x66A0($at)
L80121944: nop
L80121948: bne $v0, $zero, L80121958
L8012194C: nop
L80121950: j L80121BB0
L80121954: addu $v0, $zero, $zero
L80121958: sll $v0, $a0, 1
L8012195C: addu $v0, $v0, $a0
L80121960: sll $v0, $v0, 4
L80121964: lui $s0, 0x8014
L80121968: addiu $s0, $s0, -0x66C4
L8012196C: addu $s0, $s0, $v0
L80121970: addiu $a0, $s0, 16
L80121974: sw $a0, 28($sp)
L80121978: lw $s1, 36($s0)
L8012197C: lw $s2, 28($s0)
L80121980: lh $s3, 8($s0)
L80121984: lh $s4, 10($s0)
L80121988: lh $v0, 14($s0)
L8012198C: lh $s5, 12($s0)
L80121990: addu $v0, $s4, $v0
L80121994: sw $v0, 24($sp)
L80121998: addu $s5, $s5, $s3
L8012199C: lw $s6, 32($s0)
L801219A0: lw $s7, 44($s0)
L801219A4: jal 0x8012505C
L801219A8: nop
L801219AC: j L80121B40
L801219B0: nop
L801219B4: beq $s2, $zero, L80121B50
L801219B8: addu $fp, $zero, $zero
L801219BC: lb $v1, 0($s1)
L801219C0: addiu $v0, $zero, 32
L801219C4: beq $v1, $v0, L80121AE4
L801219C8: nop
L801219CC: slti $v0, $v1, 33
L801219D0: beq $v0, $zero, L801219F0
L801219D4: addiu $v0, $zero, 9
L801219D8: bne $v1, $v0, L801219E8
L801219DC: addiu $v0, $zero, 10
L801219E0: j L80121AE8
L801219E4: addiu $s3, $s3, 32
L801219E8: beq $v1, $v0, L80121AFC
L801219EC: nop
L801219F0: addiu $v0, $zero, 126
L801219F4: bne $v1, $v0, L80121A70
L801219F8: addu $a2, $zero, $zero
L801219FC: addiu $s1, $s1, 1
L80121A00: lb $v0, 0($s1)
L80121A04: addiu $v1, $zero, 99
L80121A08: bne $v0, $v1, L80121A50
L80121A0C: addiu $a1, $sp, 16
L80121A10: addiu $s1, $s1, 1
L80121A14: lb $v0, 0($s1)
L80121A18: addiu $a2, $a2, 1
L80121A1C: addiu $v1, $v0, -48
L80121A20: sll $v1, $v1, 4
L80121A24: sb $v1, 0($a1)
L80121A28: addiu $a1, $a1, 1
L80121A2C: sltu $t0, $zero, $v0
L80121A30: slti $t1, $a2, 3
L80121A34: and $t0, $t0, $t1
L80121A38: nop
L80121A3C: nop
L80121A40: nop
L80121A44: nop
L80121A48: bne $t0, $zero, L80121A10
L80121A4C: nop
L80121A50: beq $v0, $zero, L80121B50
L80121A54: nop
L80121A58: nop
L80121A5C: nop
L80121A60: nop
L80121A64: nop
L80121A68: j L80121B00
L80121A6C: nop
L80121A70: andi $v0, $v1, 0xFF
L80121A74: addiu $v0, $v0, -97
L80121A78: sltiu $v0, $v0, 26
L80121A7C: beq $v0, $zero, L80121A8C
L80121A80: nop
L80121A84: j L80121A90
L80121A88: addiu $a0, $v1, -64
L80121A8C: addiu $a0, $v1, -32
L80121A90: sra $v0, $a0, 31
L80121A94: srl $v0, $v0, 28
L80121A98: addu $v0, $a0, $v0
L80121A9C: sra $v0, $v0, 4
L80121AA0: sll $t0, $v0, 4
L80121AA4: subu $t0, $a0, $t0
L80121AA8: sll $t0, $t0, 3
L80121AAC: sll $v0, $v0, 3
L80121AB0: sb $t0, 12($s6)
L80121AB4: sb $v0, 13($s6)
L80121AB8: sh $s3, 8($s6)
L80121ABC: sh $s4, 10($s6)
L80121AC0: lhu $t0, 16($sp)
L80121AC4: lbu $t1, 18($sp)
L80121AC8: sh $t0, 4($s6)
L80121ACC: sb $t1, 6($s6)
L80121AD0: lw $a0, 28($sp)
L80121AD4: addu $a1, $s6, $zero
L80121AD8: nop
L80121ADC: jal 0x8012501C
L80121AE0: addiu $s6, $s6, 16
L80121AE4: addiu $s3, $s3, 8
L80121AE8: slt $v0, $s3, $s5
L80121AEC: bne $v0, $zero, L80121B00
L80121AF0: nop
L80121AF4: bne $s7, $zero, L80121B00
L80121AF8: nop
L80121AFC: addiu $fp, $zero, 1
L80121B00: beq $fp, $zero, L80121B38
L80121B04: nop
L80121B08: lw $v0, 20($sp)
L80121B0C: nop
L80121B10: slt $v0, $v0, $s3
L80121B14: beq $v0, $zero, L80121B20
L80121B18: nop
L80121B1C: sw $s3, 20($sp)
L80121B20: lw $v0, 24($sp)
L80121B24: addiu $s4, $s4, 8
L80121B28: lh $s3, 8($s0)
L80121B2C: slt $v0, $s4, $v0
L80121B30: beq $v0, $zero, L80121B50
L80121B34: nop
L80121B38: addiu $s1, $s1, 1
L80121B3C: addiu $s2, $s2, -1
L80121B40: lb $v0, 0($s1)
L80121B44: nop
L80121B48: bne $v0, $zero, L801219B4
L80121B4C: nop
L80121B50: lbu $v0, 7($s0)
L80121B54: nop
L80121B58: beq $v0, $zero, L80121B94
L80121B5C: nop
L80121B60: lw $a0, 28($sp)
L80121B64: jal 0x8012501C
L80121B68: addu $a1, $s0, $zero
L80121B6C: beq $s7, $zero, L80121B94
L80121B70: nop
L80121B74: lw $v0, 20($sp)
L80121B78: lh $v1, 8($s0)
L80121B7C: lh $a0, 10($s0)
L80121B80: subu $v0, $v0, $v1
L80121B84: addiu $a0, $a0, -8
L80121B88: sh $v0, 12($s0)
L80121B8C: subu $a0, $s4, $a0
L80121B90: sh $a0, 14($s0)
L80121B94: lw $a0, 28($sp)
L80121B98: jal 0x8012291C
L80121B9C: nop
L80121BA0: lw $v1, 36($s0)
L80121BA4: sw $zero, 40($s0)
L80121BA8: sb $zero, 0($v1)
L80121BAC: lw $v0, 28($sp)
L80121BB0: lw $ra, 76($sp)
L80121BB4: lw $fp, 72($sp)
L80121BB8: lw $s7, 68($sp)
L80121BBC: lw $s6, 64($sp)
L80121BC0: lw $s5, 60($sp)
L80121BC4: lw $s4, 56($sp)
L80121BC8: lw $s3, 52($sp)
L80121BCC: lw $s2, 48($sp)
L80121BD0: lw $s1, 44($sp)
L80121BD4: lw $s0, 40($sp)
L80121BD8: jr $ra
L80121BDC: addiu $sp, $sp, 80
