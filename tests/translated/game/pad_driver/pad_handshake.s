        .set noreorder
        .set noat
        .text
# Handshake, under the time-out the caller started: clear the SIO bit of
# I_STAT, wait while the controller still holds its acknowledge line low
# (0 when the time-out runs out first), then acknowledge the port's
# interrupt request; 1.
        .org 0x0
func_8012A754:
L_8012A754: addiu $sp, $sp, -24
L_8012A758: sw $ra, 16($sp)
L_8012A75C: lui $v1, 0x8014
L_8012A760: lw $v0, -0x488C($v1)
L_8012A764: addiu $at, $zero, -129
L_8012A768: sw $at, 0($v0)
L_8012A76C: lw $v1, -0x4888($v1)
L_8012A770: nop 
L_8012A774: lhu $v0, 4($v1)
L_8012A778: nop 
L_8012A77C: andi $v0, $v0, 0x80
L_8012A780: beq $v0, $zero, L_8012A7B8
L_8012A784: nop 
L_8012A788: jal 0x8012C27C
L_8012A78C: nop 
L_8012A790: bne $v0, $zero, L_8012A7D4
L_8012A794: addu $v0, $zero, $zero
L_8012A798: lui $v1, 0x8014
L_8012A79C: lw $v1, -0x4888($v1)
L_8012A7A0: nop 
L_8012A7A4: lhu $v0, 4($v1)
L_8012A7A8: nop 
L_8012A7AC: andi $v0, $v0, 0x80
L_8012A7B0: bne $v0, $zero, L_8012A788
L_8012A7B4: nop 
L_8012A7B8: lui $v1, 0x8014
L_8012A7BC: lw $v1, -0x4888($v1)
L_8012A7C0: nop 
L_8012A7C4: lhu $a0, 10($v1)
L_8012A7C8: addiu $v0, $zero, 1
L_8012A7CC: ori $a0, $a0, 0x10
L_8012A7D0: sh $a0, 10($v1)
L_8012A7D4: lw $ra, 16($sp)
L_8012A7D8: nop 
L_8012A7DC: jr $ra
L_8012A7E0: addiu $sp, $sp, 24
# Wait for the received byte; SIO0 delivers one for every byte sent.
        .org 0x90
func_8012A7E4:
L_8012A7E4: lui $v1, 0x8014
L_8012A7E8: lw $v1, -0x4888($v1)
L_8012A7EC: nop 
L_8012A7F0: lhu $v0, 4($v1)
L_8012A7F4: nop 
L_8012A7F8: andi $v0, $v0, 2
L_8012A7FC: beq $v0, $zero, L_8012A7F0
L_8012A800: nop 
L_8012A804: jr $ra
L_8012A808: nop 
