        .set noreorder
        .set noat
        .text
# a0: the port record, a1: the caller's six map bytes. 1 when the
# request was taken, 0 while the gate is closed.
        .org 0x0
func_8012AE20:
L_8012AE20: addiu $sp, $sp, -32
L_8012AE24: sw $s0, 16($sp)
L_8012AE28: lui $v0, 0x8014
L_8012AE2C: sw $s1, 20($sp)
L_8012AE30: lw $v0, -0x48D0($v0)
L_8012AE34: sw $ra, 24($sp)
L_8012AE38: addu $s1, $a1, $zero
L_8012AE3C: jalr $ra, $v0
L_8012AE40: addu $s0, $a0, $zero
L_8012AE44: bne $v0, $zero, L_8012AE74
L_8012AE48: addu $v0, $zero, $zero
L_8012AE4C: addiu $v0, $zero, 1
L_8012AE50: sb $v0, 70($s0)
L_8012AE54: lui $v0, 0x8013
L_8012AE58: addiu $v0, $v0, -0x5178
L_8012AE5C: sw $v0, 20($s0)
L_8012AE60: sw $s1, 32($s0)
L_8012AE64: lui $v0, 0x8013
L_8012AE68: addiu $v0, $v0, -0x515C
L_8012AE6C: sw $v0, 24($s0)
L_8012AE70: addiu $v0, $zero, 1
L_8012AE74: lw $ra, 24($sp)
L_8012AE78: lw $s1, 20($sp)
L_8012AE7C: lw $s0, 16($sp)
L_8012AE80: jr $ra
L_8012AE84: addiu $sp, $sp, 32
# Whatever the state: the caller's map bytes as they stand.
        .org 0x68
func_8012AE88:
L_8012AE88: addiu $v0, $zero, 0x4D
L_8012AE8C: sb $v0, 54($a0)
L_8012AE90: addiu $v0, $zero, 6
L_8012AE94: sb $v0, 53($a0)
L_8012AE98: lw $v0, 32($a0)
L_8012AE9C: jr $ra
L_8012AEA0: sw $v0, 44($a0)
# An actuator keeps the output bytes that name it only when they are at
# least as many as its entry asks for (0 counts as 1); otherwise each of
# them drives nothing. Bytes naming no actuator stay as they were. v0 = 0.
        .org 0x84
func_8012AEA4:
L_8012AEA4: lbu $t1, 233($a0)
L_8012AEA8: nop
L_8012AEAC: beq $t1, $zero, L_8012AF58
L_8012AEB0: addu $t0, $zero, $zero
L_8012AEB4: lw $a1, 32($a0)
L_8012AEB8: addu $t2, $zero, $zero
L_8012AEBC: addu $v1, $zero, $zero
L_8012AEC0: addu $v0, $a1, $v1
L_8012AEC4: lbu $v0, 0($v0)
L_8012AEC8: addiu $v1, $v1, 1
L_8012AECC: bne $v0, $t0, L_8012AED8
L_8012AED0: slti $a2, $v1, 6
L_8012AED4: addiu $t2, $t2, 1
L_8012AED8: bne $a2, $zero, L_8012AEC0
L_8012AEDC: nop
L_8012AEE0: lw $a2, 4($a0)
L_8012AEE4: sll $v0, $t0, 2
L_8012AEE8: addu $v0, $v0, $t0
L_8012AEEC: addu $v0, $a2, $v0
L_8012AEF0: lbu $t3, 2($v0)
L_8012AEF4: nop
L_8012AEF8: bne $t3, $zero, L_8012AF04
L_8012AEFC: addu $v1, $zero, $zero
L_8012AF00: addiu $t3, $zero, 1
L_8012AF04: addu $v0, $a1, $v1
L_8012AF08: lbu $v0, 0($v0)
L_8012AF0C: nop
L_8012AF10: bne $v0, $t0, L_8012AF34
L_8012AF14: addu $a2, $a0, $v1
L_8012AF18: slt $v0, $t2, $t3
L_8012AF1C: beq $v0, $zero, L_8012AF30
L_8012AF20: addiu $v0, $zero, 0xFF
L_8012AF24: sb $v0, 93($a2)
L_8012AF28: j L_8012AF34
L_8012AF2C: addiu $t2, $t2, -1
L_8012AF30: sb $t0, 93($a2)
L_8012AF34: addiu $v1, $v1, 1
L_8012AF38: slti $v0, $v1, 6
L_8012AF3C: bne $v0, $zero, L_8012AF04
L_8012AF40: nop
L_8012AF44: addiu $t0, $t0, 1
L_8012AF48: andi $t0, $t0, 0xFF
L_8012AF4C: sltu $v0, $t0, $t1
L_8012AF50: bne $v0, $zero, L_8012AEB4
L_8012AF54: nop
L_8012AF58: addiu $v0, $zero, 254
L_8012AF5C: sb $v0, 70($a0)
L_8012AF60: addu $v0, $zero, $zero
L_8012AF64: jr $ra
L_8012AF68: nop
# a0: the port record, a1: the mode, a2: the lock byte. 1 when the
# request was taken, 0 while the gate is closed.
        .org 0x14C
func_8012AF6C:
L_8012AF6C: addiu $sp, $sp, -40
L_8012AF70: sw $s0, 16($sp)
L_8012AF74: addu $s0, $a0, $zero
L_8012AF78: sw $s1, 20($sp)
L_8012AF7C: addu $s1, $a1, $zero
L_8012AF80: sw $s2, 24($sp)
L_8012AF84: addu $s2, $a2, $zero
L_8012AF88: lui $v0, 0x8014
L_8012AF8C: sw $s3, 28($sp)
L_8012AF90: lw $v0, -0x48D0($v0)
L_8012AF94: sw $ra, 32($sp)
L_8012AF98: jalr $ra, $v0
L_8012AF9C: andi $s3, $s1, 0xFF
L_8012AFA0: bne $v0, $zero, L_8012AFE8
L_8012AFA4: addu $v0, $zero, $zero
L_8012AFA8: addiu $v0, $zero, 1
L_8012AFAC: sb $v0, 70($s0)
L_8012AFB0: lui $v0, 0x8013
L_8012AFB4: addiu $v0, $v0, -0x4FFC
L_8012AFB8: sw $v0, 20($s0)
L_8012AFBC: lui $v0, 0x8013
L_8012AFC0: addiu $v0, $v0, -0x4FA8
L_8012AFC4: sw $v0, 24($s0)
L_8012AFC8: sb $s1, 81($s0)
L_8012AFCC: sb $s2, 82($s0)
L_8012AFD0: lbu $v1, 228($s0)
L_8012AFD4: nop
L_8012AFD8: xor $v1, $s3, $v1
L_8012AFDC: sltiu $v1, $v1, 1
L_8012AFE0: sb $v1, 83($s0)
L_8012AFE4: addiu $v0, $zero, 1
L_8012AFE8: lw $ra, 32($sp)
L_8012AFEC: lw $s3, 28($sp)
L_8012AFF0: lw $s2, 24($sp)
L_8012AFF4: lw $s1, 20($sp)
L_8012AFF8: lw $s0, 16($sp)
L_8012AFFC: jr $ra
L_8012B000: addiu $sp, $sp, 40
# State 2 sends the mode and its lock, state 3 the stored actuator map.
        .org 0x1E4
func_8012B004:
L_8012B004: lbu $v1, 70($a0)
L_8012B008: addiu $v0, $zero, 2
L_8012B00C: beq $v1, $v0, L_8012B034
L_8012B010: addiu $v0, $zero, 3
L_8012B014: bne $v1, $v0, L_8012B050
L_8012B018: addiu $v0, $zero, 0x4D
L_8012B01C: sb $v0, 54($a0)
L_8012B020: addiu $v0, $a0, 93
L_8012B024: sw $v0, 44($a0)
L_8012B028: addiu $v0, $zero, 6
L_8012B02C: jr $ra
L_8012B030: sb $v0, 53($a0)
L_8012B034: addiu $v0, $zero, 0x44
L_8012B038: sb $v0, 54($a0)
L_8012B03C: addiu $v0, $a0, 81
L_8012B040: sw $v0, 44($a0)
L_8012B044: addiu $v0, $zero, 2
L_8012B048: jr $ra
L_8012B04C: sb $v0, 53($a0)
L_8012B050: jr $ra
L_8012B054: nop
# A new mode means a new controller to the driver: the port is reset and
# detected again. The same mode goes on to the map, then leaves.
        .org 0x238
func_8012B058:
L_8012B058: addiu $sp, $sp, -24
L_8012B05C: sw $ra, 16($sp)
L_8012B060: lbu $v0, 83($a0)
L_8012B064: nop
L_8012B068: beq $v0, $zero, L_8012B090
L_8012B06C: addiu $v1, $zero, 2
L_8012B070: lbu $v0, 70($a0)
L_8012B074: nop
L_8012B078: beq $v0, $v1, L_8012B0A8
L_8012B07C: addiu $v0, $zero, 1
L_8012B080: addiu $v0, $zero, 254
L_8012B084: sb $v0, 70($a0)
L_8012B088: j L_8012B0A8
L_8012B08C: addu $v0, $zero, $zero
L_8012B090: lui $v0, 0x8014
L_8012B094: lw $v0, -0x48E8($v0)
L_8012B098: nop
L_8012B09C: jalr $ra, $v0
L_8012B0A0: nop
L_8012B0A4: addu $v0, $zero, $zero
L_8012B0A8: lw $ra, 16($sp)
L_8012B0AC: nop
L_8012B0B0: jr $ra
L_8012B0B4: addiu $sp, $sp, 24
