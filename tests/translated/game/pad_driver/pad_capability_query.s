        .set noreorder
        .set noat
        .text
# a0: the port record, a1: the table storage. Lays the three tables out
# from the counts and installs the extended query's handlers; 0 when there
# is no storage, the tables exist already or the gate is closed.
        .org 0x0
func_8012AA30:
L_8012AA30: addiu $sp, $sp, -32
L_8012AA34: sw $s0, 16($sp)
L_8012AA38: addu $s0, $a0, $zero
L_8012AA3C: sw $s1, 20($sp)
L_8012AA40: addu $s1, $a1, $zero
L_8012AA44: sw $ra, 24($sp)
L_8012AA48: beq $s1, $zero, L_8012AAF0
L_8012AA4C: addu $v0, $zero, $zero
L_8012AA50: lw $v0, 4($s0)
L_8012AA54: lui $v1, 0x8014
L_8012AA58: lw $v1, -0x48D0($v1)
L_8012AA5C: bne $v0, $zero, L_8012AAF0
L_8012AA60: addu $v0, $zero, $zero
L_8012AA64: addu $a0, $s0, $zero
L_8012AA68: jalr $ra, $v1
L_8012AA6C: addu $a1, $s1, $zero
L_8012AA70: bne $v0, $zero, L_8012AAF0
L_8012AA74: addu $v0, $zero, $zero
L_8012AA78: addiu $v0, $zero, 4
L_8012AA7C: sb $v0, 73($s0)
L_8012AA80: addiu $v0, $zero, 1
L_8012AA84: sb $v0, 70($s0)
L_8012AA88: lui $v0, 0x8013
L_8012AA8C: addiu $v0, $v0, -0x54FC
L_8012AA90: sw $v0, 20($s0)
L_8012AA94: lui $v0, 0x8013
L_8012AA98: addiu $v0, $v0, -0x5454
L_8012AA9C: sw $v0, 24($s0)
L_8012AAA0: lbu $v1, 227($s0)
L_8012AAA4: addiu $v0, $s1, 3
L_8012AAA8: srl $v0, $v0, 2
L_8012AAAC: sll $v0, $v0, 2
L_8012AAB0: sw $v0, 0($s0)
L_8012AAB4: sb $zero, 71($s0)
L_8012AAB8: addiu $v1, $v1, 1
L_8012AABC: srl $v1, $v1, 1
L_8012AAC0: sll $v1, $v1, 2
L_8012AAC4: addu $v0, $v0, $v1
L_8012AAC8: sw $v0, 4($s0)
L_8012AACC: lbu $v1, 233($s0)
L_8012AAD0: nop
L_8012AAD4: sll $a0, $v1, 2
L_8012AAD8: addu $a0, $a0, $v1
L_8012AADC: addiu $a0, $a0, 3
L_8012AAE0: andi $a0, $a0, 0xFFC
L_8012AAE4: addu $v0, $v0, $a0
L_8012AAE8: sw $v0, 8($s0)
L_8012AAEC: addiu $v0, $zero, 1
L_8012AAF0: lw $ra, 24($sp)
L_8012AAF4: lw $s1, 20($sp)
L_8012AAF8: lw $s0, 16($sp)
L_8012AAFC: jr $ra
L_8012AB00: addiu $sp, $sp, 32
# The extended query's commands: 2 a mode's ID, 3 an actuator's entry, 4 a
# list's start or, while bytes are left, its next part.
        .org 0xD4
func_8012AB04:
L_8012AB04: addiu $sp, $sp, -24
L_8012AB08: sw $ra, 16($sp)
L_8012AB0C: lbu $v1, 70($a0)
L_8012AB10: addiu $v0, $zero, 3
L_8012AB14: beq $v1, $v0, L_8012AB5C
L_8012AB18: slti $v0, $v1, 4
L_8012AB1C: beq $v0, $zero, L_8012AB34
L_8012AB20: addiu $v0, $zero, 2
L_8012AB24: beq $v1, $v0, L_8012AB48
L_8012AB28: nop
L_8012AB2C: j L_8012AB9C
L_8012AB30: nop
L_8012AB34: addiu $v0, $zero, 4
L_8012AB38: beq $v1, $v0, L_8012AB70
L_8012AB3C: nop
L_8012AB40: j L_8012AB9C
L_8012AB44: nop
L_8012AB48: lbu $a1, 71($a0)
L_8012AB4C: jal 0x8012B0EC
L_8012AB50: nop
L_8012AB54: j L_8012AB9C
L_8012AB58: nop
L_8012AB5C: lbu $a1, 71($a0)
L_8012AB60: jal 0x8012B10C
L_8012AB64: nop
L_8012AB68: j L_8012AB9C
L_8012AB6C: nop
L_8012AB70: lbu $v0, 72($a0)
L_8012AB74: nop
L_8012AB78: bne $v0, $zero, L_8012AB94
L_8012AB7C: nop
L_8012AB80: lbu $a1, 71($a0)
L_8012AB84: jal 0x8012B12C
L_8012AB88: nop
L_8012AB8C: j L_8012AB9C
L_8012AB90: nop
L_8012AB94: jal 0x8012B14C
L_8012AB98: nop
L_8012AB9C: lw $ra, 16($sp)
L_8012ABA0: nop
L_8012ABA4: jr $ra
L_8012ABA8: addiu $sp, $sp, 24
# Extended query replies, by config_state: 2 a mode's ID, 3 an actuator's
# entry, 4 a list (its count and first three bytes, then six a time).
# v0: the step to add to config_state.
        .org 0x17C
func_8012ABAC:
L_8012ABAC: lbu $v1, 70($a0)
L_8012ABB0: lw $t0, 60($a0)
L_8012ABB4: addiu $v0, $zero, 3
L_8012ABB8: beq $v1, $v0, L_8012AC1C
L_8012ABBC: slti $v0, $v1, 4
L_8012ABC0: beq $v0, $zero, L_8012ACC8
L_8012ABC4: addiu $v0, $zero, 2
L_8012ABC8: bne $v1, $v0, L_8012AE10
L_8012ABCC: nop
L_8012ABD0: lbu $v1, 71($a0)
L_8012ABD4: lw $v0, 0($a0)
L_8012ABD8: lbu $a1, 4($t0)
L_8012ABDC: lbu $a2, 5($t0)
L_8012ABE0: sll $a3, $v1, 1
L_8012ABE4: addu $v0, $v0, $a3
L_8012ABE8: sll $a1, $a1, 8
L_8012ABEC: or $a1, $a1, $a2
L_8012ABF0: sh $a1, 0($v0)
L_8012ABF4: addiu $v1, $v1, 1
L_8012ABF8: andi $v1, $v1, 0xFF
L_8012ABFC: sb $v1, 71($a0)
L_8012AC00: lbu $v0, 227($a0)
L_8012AC04: nop
L_8012AC08: sltu $v0, $v1, $v0
L_8012AC0C: bne $v0, $zero, L_8012AE18
L_8012AC10: nop
L_8012AC14: j L_8012AE10
L_8012AC18: sb $zero, 71($a0)
L_8012AC1C: lbu $v1, 71($a0)
L_8012AC20: lw $a1, 4($a0)
L_8012AC24: sll $v0, $v1, 2
L_8012AC28: addu $v0, $v0, $v1
L_8012AC2C: addu $a1, $a1, $v0
L_8012AC30: lbu $v0, 4($t0)
L_8012AC34: nop
L_8012AC38: sb $v0, 0($a1)
L_8012AC3C: lw $t0, 60($a0)
L_8012AC40: nop
L_8012AC44: lbu $v0, 5($t0)
L_8012AC48: nop
L_8012AC4C: andi $v0, $v0, 0x7F
L_8012AC50: sb $v0, 1($a1)
L_8012AC54: lw $t0, 60($a0)
L_8012AC58: nop
L_8012AC5C: lbu $v0, 6($t0)
L_8012AC60: nop
L_8012AC64: sb $v0, 2($a1)
L_8012AC68: lw $t0, 60($a0)
L_8012AC6C: nop
L_8012AC70: lbu $v0, 7($t0)
L_8012AC74: nop
L_8012AC78: sb $v0, 3($a1)
L_8012AC7C: lw $t0, 60($a0)
L_8012AC80: nop
L_8012AC84: lbu $v0, 5($t0)
L_8012AC88: nop
L_8012AC8C: srl $v0, $v0, 7
L_8012AC90: sb $v0, 4($a1)
L_8012AC94: lbu $v1, 71($a0)
L_8012AC98: nop
L_8012AC9C: addiu $v1, $v1, 1
L_8012ACA0: andi $v1, $v1, 0xFF
L_8012ACA4: sb $v1, 71($a0)
L_8012ACA8: lbu $v0, 233($a0)
L_8012ACAC: nop
L_8012ACB0: sltu $v0, $v1, $v0
L_8012ACB4: bne $v0, $zero, L_8012AE18
L_8012ACB8: nop
L_8012ACBC: sb $zero, 71($a0)
L_8012ACC0: j L_8012AE10
L_8012ACC4: sb $zero, 72($a0)
L_8012ACC8: addiu $v0, $zero, 4
L_8012ACCC: bne $v1, $v0, L_8012AE10
L_8012ACD0: nop
L_8012ACD4: lbu $v1, 71($a0)
L_8012ACD8: lw $a1, 8($a0)
L_8012ACDC: sll $v0, $v1, 3
L_8012ACE0: addu $a1, $a1, $v0
L_8012ACE4: lbu $v0, 72($a0)
L_8012ACE8: nop
L_8012ACEC: bne $v0, $zero, L_8012AD5C
L_8012ACF0: nop
L_8012ACF4: lbu $v0, 4($t0)
L_8012ACF8: nop
L_8012ACFC: sb $v0, 72($a0)
L_8012AD00: lw $t0, 60($a0)
L_8012AD04: nop
L_8012AD08: lbu $v0, 4($t0)
L_8012AD0C: nop
L_8012AD10: bne $v1, $zero, L_8012AD2C
L_8012AD14: sb $v0, 0($a1)
L_8012AD18: lbu $v0, 234($a0)
L_8012AD1C: lw $a2, 8($a0)
L_8012AD20: sll $v0, $v0, 3
L_8012AD24: j L_8012AD40
L_8012AD28: addu $a2, $a2, $v0
L_8012AD2C: lbu $v0, -8($a1)
L_8012AD30: lw $a2, -4($a1)
L_8012AD34: addiu $v0, $v0, 3
L_8012AD38: andi $v0, $v0, 0x1FC
L_8012AD3C: addu $a2, $a2, $v0
L_8012AD40: sw $a2, 4($a1)
L_8012AD44: lui $v0, 0x801B
L_8012AD48: sw $a2, 0x2DF8($v0)
L_8012AD4C: lw $t0, 60($a0)
L_8012AD50: addiu $a3, $zero, 3
L_8012AD54: j L_8012AD68
L_8012AD58: addiu $a2, $t0, 5
L_8012AD5C: lw $t0, 60($a0)
L_8012AD60: addiu $a3, $zero, 6
L_8012AD64: addiu $a2, $t0, 2
# A byte whose place lies outside this port's table area is dropped and
# still counted, so a list that grew since the size check, or a cursor the
# other port moved, cannot write past the area.
L_8012AD68: addiu $t3, $a0, 99
L_8012AD6C: addiu $t4, $a0, 227
L_8012AD70: lui $t1, 0x801B
L_8012AD74: lbu $v0, 72($a0)
L_8012AD78: nop
L_8012AD7C: beq $v0, $zero, L_8012ADC4
L_8012AD80: nop
L_8012AD84: lw $t2, 0x2DF8($t1)
L_8012AD88: lbu $t5, 0($a2)
L_8012AD8C: sltu $t6, $t2, $t3
L_8012AD90: bne $t6, $zero, L_8012ADA4
L_8012AD94: sltu $t6, $t2, $t4
L_8012AD98: beq $t6, $zero, L_8012ADA4
L_8012AD9C: nop
L_8012ADA0: sb $t5, 0($t2)
L_8012ADA4: addiu $t2, $t2, 1
L_8012ADA8: sw $t2, 0x2DF8($t1)
L_8012ADAC: addiu $a2, $a2, 1
L_8012ADB0: addiu $v0, $v0, -1
L_8012ADB4: sb $v0, 72($a0)
L_8012ADB8: addiu $a3, $a3, -1
L_8012ADBC: bne $a3, $zero, L_8012AD74
L_8012ADC0: nop
L_8012ADC4: lbu $v0, 72($a0)
L_8012ADC8: nop
L_8012ADCC: bne $v0, $zero, L_8012AE18
L_8012ADD0: nop
L_8012ADD4: lbu $v1, 71($a0)
L_8012ADD8: nop
L_8012ADDC: addiu $v1, $v1, 1
L_8012ADE0: andi $v1, $v1, 0xFF
L_8012ADE4: sb $v1, 71($a0)
L_8012ADE8: lbu $v0, 234($a0)
L_8012ADEC: nop
L_8012ADF0: sltu $v0, $v1, $v0
L_8012ADF4: bne $v0, $zero, L_8012AE18
L_8012ADF8: sb $zero, 72($a0)
L_8012ADFC: addiu $v0, $zero, 6
L_8012AE00: sb $v0, 73($a0)
L_8012AE04: addiu $v0, $zero, 254
L_8012AE08: j L_8012AE18
L_8012AE0C: sb $v0, 70($a0)
L_8012AE10: jr $ra
L_8012AE14: addiu $v0, $zero, 1
L_8012AE18: jr $ra
L_8012AE1C: addu $v0, $zero, $zero
