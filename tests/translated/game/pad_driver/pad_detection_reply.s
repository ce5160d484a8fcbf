        .set noreorder
        .set noat
        .text
# Detection replies, by config_state: 2 the counts, 3 the current mode's
# ID, 4 one list's size; after the last list the tables are laid out when
# they fit the port's area, else configuration mode is left without them.
# v0: the step to add to config_state.
        .org 0x0
func_8012A8AC:
L_8012A8AC: addiu $sp, $sp, -24
L_8012A8B0: sw $s0, 16($sp)
L_8012A8B4: addu $s0, $a0, $zero
L_8012A8B8: sw $ra, 20($sp)
L_8012A8BC: lbu $v1, 70($a0)
L_8012A8C0: addiu $v0, $zero, 3
L_8012A8C4: beq $v1, $v0, L_8012A91C
L_8012A8C8: slti $v0, $v1, 4
L_8012A8CC: beq $v0, $zero, L_8012A944
L_8012A8D0: addiu $v0, $zero, 2
L_8012A8D4: bne $v1, $v0, L_8012A93C
L_8012A8D8: nop
L_8012A8DC: lw $v0, 60($s0)
L_8012A8E0: nop
L_8012A8E4: lbu $v1, 3($v0)
L_8012A8E8: sh $zero, 230($s0)
L_8012A8EC: sb $v1, 227($s0)
L_8012A8F0: lbu $v1, 4($v0)
L_8012A8F4: nop
L_8012A8F8: sb $v1, 228($s0)
L_8012A8FC: lbu $v1, 5($v0)
L_8012A900: nop
L_8012A904: sb $v1, 233($s0)
L_8012A908: lbu $v1, 6($v0)
L_8012A90C: sw $zero, 236($s0)
L_8012A910: sb $v1, 234($s0)
L_8012A914: j L_8012A9E8
L_8012A918: addiu $v0, $zero, 1
L_8012A91C: lw $v0, 60($s0)
L_8012A920: nop
L_8012A924: lbu $v1, 4($v0)
L_8012A928: lbu $v0, 5($v0)
L_8012A92C: sb $zero, 71($s0)
L_8012A930: sll $v1, $v1, 8
L_8012A934: or $v1, $v1, $v0
L_8012A938: sh $v1, 230($s0)
L_8012A93C: j L_8012A9E8
L_8012A940: addiu $v0, $zero, 1
L_8012A944: addiu $v0, $zero, 4
L_8012A948: bne $v1, $v0, L_8012A93C
L_8012A94C: nop
L_8012A950: lw $v0, 60($s0)
L_8012A954: nop
L_8012A958: lbu $v0, 4($v0)
L_8012A95C: lbu $v1, 71($s0)
L_8012A960: nop
L_8012A964: addiu $v1, $v1, 1
L_8012A968: sb $v1, 71($s0)
L_8012A96C: addiu $v0, $v0, 3
L_8012A970: andi $v0, $v0, 0x1FC
L_8012A974: addiu $v0, $v0, 8
L_8012A978: lw $a0, 236($s0)
L_8012A97C: andi $v1, $v1, 0xFF
L_8012A980: addu $v0, $a0, $v0
L_8012A984: sw $v0, 236($s0)
L_8012A988: lbu $v0, 234($s0)
L_8012A98C: nop
L_8012A990: sltu $v0, $v1, $v0
L_8012A994: bne $v0, $zero, L_8012A9E0
L_8012A998: nop
L_8012A99C: addu $a0, $s0, $zero
L_8012A9A0: jal 0x8012A9F8
L_8012A9A4: nop
L_8012A9A8: sltiu $v0, $v0, 129
L_8012A9AC: bne $v0, $zero, L_8012A9C4
L_8012A9B0: addiu $v0, $zero, 254
L_8012A9B4: sb $v0, 70($s0)
L_8012A9B8: addiu $v0, $zero, 2
L_8012A9BC: j L_8012A9E0
L_8012A9C0: sb $v0, 73($s0)
# The gate lets the start through only in state 255; the extended query
# then begins at state 2, still in configuration mode.
L_8012A9C4: addiu $v0, $zero, 255
L_8012A9C8: sb $v0, 70($s0)
L_8012A9CC: addu $a0, $s0, $zero
L_8012A9D0: jal 0x8012AA30
L_8012A9D4: addiu $a1, $s0, 99
L_8012A9D8: addiu $v0, $zero, 2
L_8012A9DC: sb $v0, 70($s0)
L_8012A9E0: j L_8012A9E8
L_8012A9E4: addu $v0, $zero, $zero
L_8012A9E8: lw $ra, 20($sp)
L_8012A9EC: lw $s0, 16($sp)
L_8012A9F0: jr $ra
L_8012A9F4: addiu $sp, $sp, 24
