        .set noreorder
        .set noat
        .text
# Finish: the queued command becomes the previous one; returns it.
        .org 0x0
func_8012BA18:
L_8012BA18: lbu $v0, 54($a0)
L_8012BA1C: sb $zero, 54($a0)
L_8012BA20: jr $ra
L_8012BA24: sb $v0, 55($a0)
# Data byte i = send_index - 3 (signed compares throughout). A read sends
# the game's output byte where it is enabled (positions 6 and up have no
# enable) and within output_length, else 0; a command its parameter byte
# within the count, else 0xFF for the actuator map 0x4D and 0 otherwise.
        .org 0x10
func_8012BA28:
L_8012BA28: lbu $v0, 69($a0)
L_8012BA2C: nop 
L_8012BA30: addiu $v1, $v0, -3
L_8012BA34: lbu $a1, 54($a0)
L_8012BA38: slti $v0, $v1, 6
L_8012BA3C: bne $a1, $zero, L_8012BA88
L_8012BA40: nop 
L_8012BA44: beq $v0, $zero, L_8012BA5C
L_8012BA48: addu $v0, $a0, $v1
L_8012BA4C: lbu $v0, 87($v0)
L_8012BA50: nop 
L_8012BA54: beq $v0, $zero, L_8012BADC
L_8012BA58: nop 
L_8012BA5C: lbu $v0, 52($a0)
L_8012BA60: nop 
L_8012BA64: slt $v0, $v1, $v0
L_8012BA68: beq $v0, $zero, L_8012BADC
L_8012BA6C: nop 
L_8012BA70: lw $v0, 40($a0)
L_8012BA74: nop 
L_8012BA78: addu $v0, $v0, $v1
L_8012BA7C: lbu $v0, 0($v0)
L_8012BA80: jr $ra
L_8012BA84: nop 
L_8012BA88: addiu $v0, $zero, 0x4D
L_8012BA8C: bne $a1, $v0, L_8012BAB0
L_8012BA90: nop 
L_8012BA94: lbu $v0, 53($a0)
L_8012BA98: nop 
L_8012BA9C: slt $v0, $v1, $v0
L_8012BAA0: bne $v0, $zero, L_8012BAC4
L_8012BAA4: nop 
L_8012BAA8: jr $ra
L_8012BAAC: addiu $v0, $zero, 0xFF
L_8012BAB0: lbu $v0, 53($a0)
L_8012BAB4: nop 
L_8012BAB8: slt $v0, $v1, $v0
L_8012BABC: beq $v0, $zero, L_8012BADC
L_8012BAC0: nop 
L_8012BAC4: lw $v0, 44($a0)
L_8012BAC8: nop 
L_8012BACC: addu $v0, $v0, $v1
L_8012BAD0: lbu $v0, 0($v0)
L_8012BAD4: jr $ra
L_8012BAD8: nop 
L_8012BADC: jr $ra
L_8012BAE0: addu $v0, $zero, $zero
