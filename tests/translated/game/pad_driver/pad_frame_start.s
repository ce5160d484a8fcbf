        .set noreorder
        .set noat
        .text
# s0 is the record, s1 the SIO0 block. A stuck interrupt that an
# acknowledge does not clear runs a bare 0x01, 0x42, 0x01 selection and
# returns 0; otherwise 1 unless a held exchange has a command queued.
        .org 0x0
func_80129F48:
L_80129F48: addiu $sp, $sp, -32
L_80129F4C: sw $s0, 16($sp)
L_80129F50: addu $s0, $a0, $zero
L_80129F54: sw $s1, 20($sp)
L_80129F58: lui $s1, 0x8014
L_80129F5C: lw $s1, -0x4888($s1)
L_80129F60: sw $ra, 24($sp)
L_80129F64: addiu $v0, $zero, 0x40
L_80129F68: sh $v0, 10($s1)
L_80129F6C: sh $zero, 10($s1)
L_80129F70: addiu $v0, $zero, 0x0D
L_80129F74: sh $v0, 8($s1)
L_80129F78: addiu $v0, $zero, 0x88
L_80129F7C: sh $v0, 14($s1)
L_80129F80: lbu $v1, 232($s0)
L_80129F84: addiu $v0, $zero, 8
L_80129F88: bne $v1, $v0, L_80129F94
L_80129F8C: addiu $a0, $zero, 145
L_80129F90: addiu $a0, $zero, 80
L_80129F94: jal 0x8012C25C
L_80129F98: nop
L_80129F9C: lui $v0, 0x8014
L_80129FA0: lw $v0, -0x48AC($v0)
L_80129FA4: nop
L_80129FA8: bne $v0, $zero, L_80129FB4
L_80129FAC: addiu $v0, $zero, 0x3003
L_80129FB0: addiu $v0, $zero, 0x1003
L_80129FB4: sh $v0, 10($s1)
L_80129FB8: lui $v0, 0x8014
L_80129FBC: lw $v0, -0x48AC($v0)
L_80129FC0: lui $at, 0x8014
L_80129FC4: sll $v0, $v0, 2
L_80129FC8: addu $at, $at, $v0
L_80129FCC: lw $v0, -0x4894($at)
L_80129FD0: nop
L_80129FD4: bltz $v0, L_8012A0A4
L_80129FD8: nop
L_80129FDC: blez $v0, L_8012A050
L_80129FE0: nop
L_80129FE4: lui $v1, 0x8014
L_80129FE8: lw $v1, -0x48AC($v1)
L_80129FEC: nop
L_80129FF0: sll $v1, $v1, 2
L_80129FF4: lui $at, 0x8014
L_80129FF8: addu $at, $at, $v1
L_80129FFC: lw $v0, -0x4894($at)
L_8012A000: nop
L_8012A004: addiu $v0, $v0, -1
L_8012A008: sw $v0, -0x4894($at)
L_8012A00C: lw $a0, 12($s0)
L_8012A010: sll $a1, $v0, 8
L_8012A014: lui $v1, 0x8014
L_8012A018: lw $v1, -0x48CC($v1)
L_8012A01C: sll $v0, $v0, 4
L_8012A020: subu $v0, $a1, $v0
L_8012A024: jalr $ra, $v1
L_8012A028: addu $a0, $a0, $v0
L_8012A02C: lui $v0, 0x8014
L_8012A030: lw $v0, -0x48AC($v0)
L_8012A034: lui $at, 0x8014
L_8012A038: sll $v0, $v0, 2
L_8012A03C: addu $at, $at, $v0
L_8012A040: lw $v0, -0x4894($at)
L_8012A044: nop
L_8012A048: bgtz $v0, L_80129FE4
L_8012A04C: nop
L_8012A050: lui $v0, 0x8014
L_8012A054: lw $v0, -0x48AC($v0)
L_8012A058: lui $at, 0x8014
L_8012A05C: sll $v0, $v0, 2
L_8012A060: addu $at, $at, $v0
L_8012A064: lw $v0, -0x4894($at)
L_8012A068: nop
L_8012A06C: bne $v0, $zero, L_8012A0A4
L_8012A070: nop
L_8012A074: addiu $v0, $zero, -1
L_8012A078: sw $v0, -0x4894($at)
L_8012A07C: lui $v0, 0x8014
L_8012A080: lw $v0, -0x48CC($v0)
L_8012A084: nop
L_8012A088: jalr $ra, $v0
L_8012A08C: addu $a0, $s0, $zero
L_8012A090: lui $v0, 0x8014
L_8012A094: lw $v0, -0x48C8($v0)
L_8012A098: nop
L_8012A09C: jalr $ra, $v0
L_8012A0A0: addu $a0, $s0, $zero
L_8012A0A4: lui $v1, 0x8014
L_8012A0A8: lw $v1, -0x4888($v1)
L_8012A0AC: nop
L_8012A0B0: lhu $v0, 4($v1)
L_8012A0B4: nop
L_8012A0B8: andi $v0, $v0, 0x200
L_8012A0BC: beq $v0, $zero, L_8012A244
L_8012A0C0: nop
L_8012A0C4: lhu $v0, 10($v1)
L_8012A0C8: nop
L_8012A0CC: ori $v0, $v0, 0x10
L_8012A0D0: sh $v0, 10($v1)
L_8012A0D4: lhu $v0, 4($v1)
L_8012A0D8: nop
L_8012A0DC: andi $v0, $v0, 0x200
L_8012A0E0: beq $v0, $zero, L_8012A234
L_8012A0E4: nop
L_8012A0E8: jal 0x8012C27C
L_8012A0EC: nop
L_8012A0F0: beq $v0, $zero, L_8012A0E8
L_8012A0F4: nop
L_8012A0F8: addiu $v0, $zero, 0x01
L_8012A0FC: sb $v0, 0($s1)
L_8012A100: addiu $a0, $zero, 100
L_8012A104: jal 0x8012C25C
L_8012A108: nop
L_8012A10C: jal 0x8012A754
L_8012A110: nop
L_8012A114: beq $v0, $zero, L_8012A22C
L_8012A118: nop
L_8012A11C: jal 0x8012A7E4
L_8012A120: nop
L_8012A124: lui $v0, 0x8014
L_8012A128: lw $v0, -0x4888($v0)
L_8012A12C: addiu $a0, $zero, 430
L_8012A130: lbu $v0, 0($v0)
L_8012A134: jal 0x8012C25C
L_8012A138: nop
L_8012A13C: j L_8012A154
L_8012A140: nop
L_8012A144: jal 0x8012C27C
L_8012A148: nop
L_8012A14C: bne $v0, $zero, L_8012A22C
L_8012A150: nop
L_8012A154: lui $v0, 0x8014
L_8012A158: lw $v0, -0x488C($v0)
L_8012A15C: nop
L_8012A160: lw $v0, 0($v0)
L_8012A164: nop
L_8012A168: andi $v0, $v0, 0x80
L_8012A16C: beq $v0, $zero, L_8012A144
L_8012A170: nop
L_8012A174: addiu $v0, $zero, 0x42
L_8012A178: sb $v0, 0($s1)
L_8012A17C: addiu $a0, $zero, 60
L_8012A180: jal 0x8012C25C
L_8012A184: nop
L_8012A188: jal 0x8012A754
L_8012A18C: nop
L_8012A190: beq $v0, $zero, L_8012A22C
L_8012A194: nop
L_8012A198: jal 0x8012A7E4
L_8012A19C: nop
L_8012A1A0: lui $v0, 0x8014
L_8012A1A4: lw $v0, -0x4888($v0)
L_8012A1A8: addiu $a0, $zero, 430
L_8012A1AC: lbu $v0, 0($v0)
L_8012A1B0: jal 0x8012C25C
L_8012A1B4: nop
L_8012A1B8: j L_8012A1D0
L_8012A1BC: nop
L_8012A1C0: jal 0x8012C27C
L_8012A1C4: nop
L_8012A1C8: bne $v0, $zero, L_8012A22C
L_8012A1CC: nop
L_8012A1D0: lui $v0, 0x8014
L_8012A1D4: lw $v0, -0x488C($v0)
L_8012A1D8: nop
L_8012A1DC: lw $v0, 0($v0)
L_8012A1E0: nop
L_8012A1E4: andi $v0, $v0, 0x80
L_8012A1E8: beq $v0, $zero, L_8012A1C0
L_8012A1EC: nop
L_8012A1F0: addiu $v0, $zero, 0x01
L_8012A1F4: sb $v0, 0($s1)
L_8012A1F8: addiu $a0, $zero, 60
L_8012A1FC: jal 0x8012C25C
L_8012A200: nop
L_8012A204: jal 0x8012A754
L_8012A208: nop
L_8012A20C: beq $v0, $zero, L_8012A22C
L_8012A210: nop
L_8012A214: jal 0x8012A7E4
L_8012A218: nop
L_8012A21C: lui $v0, 0x8014
L_8012A220: lw $v0, -0x4888($v0)
L_8012A224: nop
L_8012A228: lbu $v0, 0($v0)
L_8012A22C: j L_8012A268
L_8012A230: addu $v0, $zero, $zero
L_8012A234: lui $v1, 0x8014
L_8012A238: lw $v1, -0x488C($v1)
L_8012A23C: addiu $v0, $zero, -129
L_8012A240: sw $v0, 0($v1)
L_8012A244: lbu $v0, 80($s0)
L_8012A248: nop
L_8012A24C: beq $v0, $zero, L_8012A264
L_8012A250: nop
L_8012A254: lbu $v0, 54($s0)
L_8012A258: nop
L_8012A25C: bne $v0, $zero, L_8012A22C
L_8012A260: nop
L_8012A264: addiu $v0, $zero, 1
L_8012A268: lw $ra, 24($sp)
L_8012A26C: lw $s1, 20($sp)
L_8012A270: lw $s0, 16($sp)
L_8012A274: jr $ra
L_8012A278: addiu $sp, $sp, 32
