        .set noreorder
        .set noat
        .text
# Polling stays off until both ports are reset. Inside a critical section
# the record is taken off and put at the head of list 2, the vertical blank
# acknowledged and enabled and the kernel's own acknowledge of it turned
# off. v0 = 1.
        .org 0x0
func_80129E38:
L_80129E38: addiu $sp, $sp, -24
L_80129E3C: sw $ra, 20($sp)
L_80129E40: sw $s0, 16($sp)
L_80129E44: lui $at, 0x8014
L_80129E48: jal 0x80128CEC
L_80129E4C: sw $zero, -0x48B4($at)
L_80129E50: lui $s0, 0x801B
L_80129E54: addiu $s0, $s0, 0x2DD8
L_80129E58: addiu $a0, $zero, 2
L_80129E5C: jal 0x8012953C
L_80129E60: addu $a1, $s0, $zero
L_80129E64: addiu $a0, $zero, 2
L_80129E68: jal 0x8012952C
L_80129E6C: addu $a1, $s0, $zero
L_80129E70: lui $v0, 0x8014
L_80129E74: lw $v0, -0x488C($v0)
L_80129E78: addiu $v1, $zero, -2
L_80129E7C: sw $v1, 0($v0)
L_80129E80: lw $v1, 4($v0)
L_80129E84: addiu $a0, $zero, 3
L_80129E88: ori $v1, $v1, 1
L_80129E8C: sw $v1, 4($v0)
L_80129E90: jal 0x80128DBC
L_80129E94: addu $a1, $zero, $zero
L_80129E98: jal 0x80128CFC
L_80129E9C: nop
L_80129EA0: lui $v0, 0x8014
L_80129EA4: lw $v0, -0x48E8($v0)
L_80129EA8: lui $a0, 0x8014
L_80129EAC: lw $a0, -0x48B8($a0)
L_80129EB0: nop
L_80129EB4: jalr $ra, $v0
L_80129EB8: nop
L_80129EBC: lui $v0, 0x8014
L_80129EC0: lw $v0, -0x48E8($v0)
L_80129EC4: lui $a0, 0x8014
L_80129EC8: lw $a0, -0x48B8($a0)
L_80129ECC: nop
L_80129ED0: jalr $ra, $v0
L_80129ED4: addiu $a0, $a0, 240
L_80129ED8: lui $at, 0x801B
L_80129EDC: sw $zero, 0x2DEC($at)
L_80129EE0: lui $at, 0x801B
L_80129EE4: sw $zero, 0x2DE8($at)
L_80129EE8: addiu $v0, $zero, 1
L_80129EEC: lui $at, 0x8014
L_80129EF0: sw $v0, -0x48B4($at)
L_80129EF4: lw $ra, 20($sp)
L_80129EF8: lw $s0, 16($sp)
L_80129EFC: jr $ra
L_80129F00: addiu $sp, $sp, 24
# The kernel acknowledges the vertical blank itself again and the record
# leaves list 2; everything else stays. v0: the critical section's leave.
        .org 0xCC
func_80129F04:
L_80129F04: addiu $sp, $sp, -24
L_80129F08: sw $ra, 16($sp)
L_80129F0C: jal 0x80128CEC
L_80129F10: nop
L_80129F14: addiu $a0, $zero, 3
L_80129F18: jal 0x80128DBC
L_80129F1C: addiu $a1, $zero, 1
L_80129F20: lui $a1, 0x801B
L_80129F24: addiu $a0, $zero, 2
L_80129F28: jal 0x8012953C
L_80129F2C: addiu $a1, $a1, 0x2DD8
L_80129F30: jal 0x80128CFC
L_80129F34: nop
L_80129F38: lw $ra, 16($sp)
L_80129F3C: nop
L_80129F40: jr $ra
L_80129F44: addiu $sp, $sp, 24
