        .set noreorder
        .set noat
        .text
# The game-state test and the two empty routines, 0x800E3570-0x800E35A7;
# linked at 0x800E3570.
first:
        .org 0x0
func_800E3570:
        lh $v1, 654($gp)
        addiu $v0, $zero, 12
        bne $v1, $v0, L_800E3590
        addiu $v0, $zero, 1
        xori $v0, $a0, 1
        sltu $v0, $zero, $v0
        jr $ra
        nop
L_800E3590:
        jr $ra
        nop
        .org 0x28
func_800E3598:
        jr $ra
        nop
        .org 0x30
func_800E35A0:
        jr $ra
        nop

