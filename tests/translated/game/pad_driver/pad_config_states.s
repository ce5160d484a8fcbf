        .set noreorder
        .set noat
        .text
# Before an exchange: queue what config_state calls for. A controller still
# in configuration mode with no type recorded is told to leave it; one in
# configuration mode after the detection gave up is reset first. v0 = 0.
        .org 0x0
func_8012BE00:
L_8012BE00: addiu $sp, $sp, -24
L_8012BE04: sw $s0, 16($sp)
L_8012BE08: addu $s0, $a0, $zero
L_8012BE0C: sw $ra, 20($sp)
L_8012BE10: lw $v0, 60($a0)
L_8012BE14: nop
L_8012BE18: lbu $v1, 0($v0)
L_8012BE1C: addiu $v0, $zero, 0xF3
L_8012BE20: bne $v1, $v0, L_8012BE5C
L_8012BE24: nop
L_8012BE28: lbu $v0, 232($s0)
L_8012BE2C: nop
L_8012BE30: beq $v0, $zero, L_8012BEB0
L_8012BE34: nop
L_8012BE38: lbu $v1, 73($s0)
L_8012BE3C: addiu $v0, $zero, 2
L_8012BE40: bne $v1, $v0, L_8012BE5C
L_8012BE44: nop
L_8012BE48: lui $v0, 0x8014
L_8012BE4C: lw $v0, -0x48E8($v0)
L_8012BE50: nop
L_8012BE54: jalr $ra, $v0
L_8012BE58: addu $a0, $s0, $zero
L_8012BE5C: lbu $v1, 70($s0)
L_8012BE60: addiu $v0, $zero, 1
L_8012BE64: beq $v1, $v0, L_8012BE9C
L_8012BE68: sltiu $v0, $v1, 2
L_8012BE6C: bne $v0, $zero, L_8012BEEC
L_8012BE70: addiu $v0, $zero, 254
L_8012BE74: beq $v1, $v0, L_8012BEB0
L_8012BE78: addiu $v0, $zero, 255
L_8012BE7C: beq $v1, $v0, L_8012BEEC
L_8012BE80: nop
L_8012BE84: lw $v0, 20($s0)
L_8012BE88: nop
L_8012BE8C: beq $v0, $zero, L_8012BEE4
L_8012BE90: nop
L_8012BE94: j L_8012BED0
L_8012BE98: nop
L_8012BE9C: addiu $a1, $zero, 1
L_8012BEA0: jal 0x8012B0B8
L_8012BEA4: addu $a0, $s0, $zero
L_8012BEA8: j L_8012BEEC
L_8012BEAC: nop
L_8012BEB0: addu $a1, $zero, $zero
L_8012BEB4: jal 0x8012B0B8
L_8012BEB8: addu $a0, $s0, $zero
L_8012BEBC: addu $v0, $zero, $zero
L_8012BEC0: lw $ra, 20($sp)
L_8012BEC4: lw $s0, 16($sp)
L_8012BEC8: jr $ra
L_8012BECC: addiu $sp, $sp, 24
L_8012BED0: addu $a0, $s0, $zero
L_8012BED4: jalr $ra, $v0
L_8012BED8: nop
L_8012BEDC: j L_8012BEEC
L_8012BEE0: nop
L_8012BEE4: jal 0x8012A828
L_8012BEE8: addu $a0, $s0, $zero
L_8012BEEC: addu $v0, $zero, $zero
L_8012BEF0: lw $ra, 20($sp)
L_8012BEF4: lw $s0, 16($sp)
L_8012BEF8: jr $ra
L_8012BEFC: addiu $sp, $sp, 24
# After a good exchange: hand the reply to the game's input buffer (not
# while the controller answers in configuration mode), reset the port on a
# lost or changed controller, and advance the sequence by one step.
        .org 0x100
func_8012BF00:
L_8012BF00: addiu $sp, $sp, -32
L_8012BF04: sw $s0, 16($sp)
L_8012BF08: addu $s0, $a0, $zero
L_8012BF0C: sw $ra, 24($sp)
L_8012BF10: sw $s1, 20($sp)
L_8012BF14: lw $v0, 60($a0)
L_8012BF18: lbu $s1, 232($a0)
L_8012BF1C: lbu $v1, 0($v0)
L_8012BF20: nop
L_8012BF24: srl $v1, $v1, 4
L_8012BF28: sb $v1, 232($s0)
L_8012BF2C: addiu $v0, $zero, 15
L_8012BF30: bne $v1, $v0, L_8012BF40
L_8012BF34: nop
L_8012BF38: j L_8012BF98
L_8012BF3C: sb $s1, 232($s0)
L_8012BF40: lw $v1, 48($s0)
L_8012BF44: lw $v0, 60($s0)
L_8012BF48: sb $zero, 0($v1)
L_8012BF4C: lbu $v0, 0($v0)
L_8012BF50: nop
L_8012BF54: sb $v0, 1($v1)
L_8012BF58: lbu $v0, 68($s0)
L_8012BF5C: nop
L_8012BF60: sltiu $v0, $v0, 3
L_8012BF64: bne $v0, $zero, L_8012BF98
L_8012BF68: addiu $a1, $zero, 2
L_8012BF6C: lw $v0, 60($s0)
L_8012BF70: lw $v1, 48($s0)
L_8012BF74: addu $v0, $v0, $a1
L_8012BF78: lbu $a0, 0($v0)
L_8012BF7C: addu $v1, $v1, $a1
L_8012BF80: sb $a0, 0($v1)
L_8012BF84: lbu $v0, 68($s0)
L_8012BF88: addiu $a1, $a1, 1
L_8012BF8C: slt $v0, $a1, $v0
L_8012BF90: bne $v0, $zero, L_8012BF6C
L_8012BF94: nop
L_8012BF98: lw $v0, 60($s0)
L_8012BF9C: nop
L_8012BFA0: lbu $v0, 1($v0)
L_8012BFA4: nop
L_8012BFA8: bne $v0, $zero, L_8012BFE0
L_8012BFAC: addiu $v1, $zero, 1
L_8012BFB0: lbu $v0, 70($s0)
L_8012BFB4: nop
L_8012BFB8: bne $v0, $v1, L_8012BFD0
L_8012BFBC: nop
L_8012BFC0: lw $v0, 20($s0)
L_8012BFC4: nop
L_8012BFC8: beq $v0, $zero, L_8012BFE0
L_8012BFCC: nop
L_8012BFD0: lbu $v0, 80($s0)
L_8012BFD4: nop
L_8012BFD8: beq $v0, $zero, L_8012C020
L_8012BFDC: nop
L_8012BFE0: jal 0x8012C22C
L_8012BFE4: addu $a0, $s0, $zero
L_8012BFE8: bne $v0, $zero, L_8012C034
L_8012BFEC: nop
L_8012BFF0: lbu $v0, 55($s0)
L_8012BFF4: nop
L_8012BFF8: bne $v0, $zero, L_8012C034
L_8012BFFC: nop
L_8012C000: lbu $v0, 74($s0)
L_8012C004: nop
L_8012C008: bne $v0, $zero, L_8012C034
L_8012C00C: nop
L_8012C010: lbu $v0, 232($s0)
L_8012C014: nop
L_8012C018: beq $v0, $s1, L_8012C034
L_8012C01C: nop
L_8012C020: lui $v0, 0x8014
L_8012C024: lw $v0, -0x48E8($v0)
L_8012C028: nop
L_8012C02C: jalr $ra, $v0
L_8012C030: addu $a0, $s0, $zero
L_8012C034: sb $zero, 74($s0)
L_8012C038: lbu $v1, 70($s0)
L_8012C03C: addiu $v0, $zero, 255
L_8012C040: beq $v1, $v0, L_8012C13C
L_8012C044: addiu $v0, $v1, -2
L_8012C048: andi $v0, $v0, 0xFF
L_8012C04C: sltiu $v0, $v0, 252
L_8012C050: beq $v0, $zero, L_8012C084
L_8012C054: nop
L_8012C058: lw $v0, 60($s0)
L_8012C05C: nop
L_8012C060: lbu $v1, 0($v0)
L_8012C064: addiu $v0, $zero, 0xF3
L_8012C068: beq $v1, $v0, L_8012C084
L_8012C06C: nop
L_8012C070: lui $v0, 0x8014
L_8012C074: lw $v0, -0x48E8($v0)
L_8012C078: nop
L_8012C07C: jalr $ra, $v0
L_8012C080: addu $a0, $s0, $zero
L_8012C084: lbu $v1, 70($s0)
L_8012C088: nop
L_8012C08C: beq $v1, $zero, L_8012C0A4
L_8012C090: nop
L_8012C094: lbu $v0, 54($s0)
L_8012C098: nop
L_8012C09C: beq $v0, $zero, L_8012C13C
L_8012C0A0: nop
L_8012C0A4: lbu $v1, 70($s0)
L_8012C0A8: addiu $v0, $zero, 1
L_8012C0AC: bne $v1, $v0, L_8012C0D4
L_8012C0B0: nop
L_8012C0B4: sb $zero, 71($s0)
L_8012C0B8: addiu $v0, $zero, 2
L_8012C0BC: sb $v0, 70($s0)
L_8012C0C0: lw $ra, 24($sp)
L_8012C0C4: lw $s1, 20($sp)
L_8012C0C8: lw $s0, 16($sp)
L_8012C0CC: jr $ra
L_8012C0D0: addiu $sp, $sp, 32
L_8012C0D4: bne $v1, $zero, L_8012C0EC
L_8012C0D8: addiu $v0, $zero, 1
L_8012C0DC: sb $v0, 73($s0)
L_8012C0E0: sb $v0, 70($s0)
L_8012C0E4: j L_8012C13C
L_8012C0E8: nop
L_8012C0EC: addiu $v0, $zero, 254
L_8012C0F0: bne $v1, $v0, L_8012C104
L_8012C0F4: nop
L_8012C0F8: addiu $v0, $zero, 255
L_8012C0FC: j L_8012C13C
L_8012C100: sb $v0, 70($s0)
L_8012C104: lw $v0, 24($s0)
L_8012C108: nop
L_8012C10C: beq $v0, $zero, L_8012C124
L_8012C110: nop
L_8012C114: jalr $ra, $v0
L_8012C118: addu $a0, $s0, $zero
L_8012C11C: j L_8012C12C
L_8012C120: nop
L_8012C124: jal 0x8012A8AC
L_8012C128: addu $a0, $s0, $zero
L_8012C12C: lbu $v1, 70($s0)
L_8012C130: nop
L_8012C134: addu $v0, $v1, $v0
L_8012C138: sb $v0, 70($s0)
L_8012C13C: lw $ra, 24($sp)
L_8012C140: lw $s1, 20($sp)
L_8012C144: lw $s0, 16($sp)
L_8012C148: jr $ra
L_8012C14C: addiu $sp, $sp, 32
# A failed exchange: count it, retry, and in the end give the detection up
# (state 1) or tell the game that no controller answered.
        .org 0x350
func_8012C150:
L_8012C150: addiu $sp, $sp, -24
L_8012C154: sw $s0, 16($sp)
L_8012C158: addu $s0, $a0, $zero
L_8012C15C: sw $ra, 20($sp)
L_8012C160: lw $v0, 76($a0)
L_8012C164: lbu $v1, 70($a0)
L_8012C168: addiu $v0, $v0, 1
L_8012C16C: beq $v1, $zero, L_8012C1E8
L_8012C170: sw $v0, 76($a0)
L_8012C174: addiu $v0, $zero, 1
L_8012C178: bne $v1, $v0, L_8012C1B0
L_8012C17C: nop
L_8012C180: lbu $v0, 74($s0)
L_8012C184: nop
L_8012C188: sltiu $v1, $v0, 2
L_8012C18C: bne $v1, $zero, L_8012C1A8
L_8012C190: addiu $v0, $v0, 1
L_8012C194: addiu $v0, $zero, 2
L_8012C198: sb $v0, 73($s0)
L_8012C19C: addiu $v0, $zero, 255
L_8012C1A0: j L_8012C21C
L_8012C1A4: sb $v0, 70($s0)
L_8012C1A8: j L_8012C21C
L_8012C1AC: sb $v0, 74($s0)
L_8012C1B0: lbu $v0, 74($s0)
L_8012C1B4: nop
L_8012C1B8: sltiu $v1, $v0, 4
L_8012C1BC: bne $v1, $zero, L_8012C1A8
L_8012C1C0: addiu $v0, $v0, 1
L_8012C1C4: lbu $v0, 73($s0)
L_8012C1C8: nop
L_8012C1CC: beq $v0, $zero, L_8012C1E8
L_8012C1D0: nop
L_8012C1D4: lui $v0, 0x8014
L_8012C1D8: lw $v0, -0x48E8($v0)
L_8012C1DC: nop
L_8012C1E0: jalr $ra, $v0
L_8012C1E4: addu $a0, $s0, $zero
L_8012C1E8: lw $v0, 60($s0)
L_8012C1EC: nop
L_8012C1F0: lbu $v1, 0($v0)
L_8012C1F4: addiu $v0, $zero, 0xF3
L_8012C1F8: beq $v1, $v0, L_8012C21C
L_8012C1FC: nop
L_8012C200: lw $v0, 48($s0)
L_8012C204: addiu $v1, $zero, 0xFF
L_8012C208: sb $v1, 0($v0)
L_8012C20C: lw $v0, 48($s0)
L_8012C210: nop
L_8012C214: sb $zero, 1($v0)
L_8012C218: sb $zero, 232($s0)
L_8012C21C: lw $ra, 20($sp)
L_8012C220: lw $s0, 16($sp)
L_8012C224: jr $ra
L_8012C228: addiu $sp, $sp, 24
# 0 when a request may start: the mode is known and the sequence finished.
        .org 0x42C
func_8012C22C:
L_8012C22C: lhu $v0, 230($a0)
L_8012C230: nop
L_8012C234: beq $v0, $zero, L_8012C24C
L_8012C238: addiu $v1, $zero, 255
L_8012C23C: lbu $v0, 70($a0)
L_8012C240: nop
L_8012C244: beq $v0, $v1, L_8012C250
L_8012C248: addu $v0, $zero, $zero
L_8012C24C: addiu $v0, $zero, 1
L_8012C250: jr $ra
L_8012C254: nop
