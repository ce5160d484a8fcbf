        .set noreorder
        .set noat
        .text
# Unpacker of the bitstream decoder's lookup tables.
# Run pass over the packed bytes (literal runs and copies from a fixed
# distance back in the output, up to the 0xFF 0xFF marker), then each
# half-word from 4 on XORed with the one four before it. The output size
# is not checked: the packed data come with the game.
        .org 0x0
func_80125C2C:
        move $v1, $zero
        lui $a3, 0x8014
        addiu $a3, $a3, -0x5814
        move $a2, $a0
        addiu $t2, $zero, 240
        lui $t0, 0xFFFF
        ori $t0, $t0, 0x0F01
        addiu $t1, $zero, 0xF00
L_80125C4C:
        lbu $v0, 0($a3)
        addiu $a3, $a3, 1
        move $a1, $v0
        sltu $v0, $v0, $t2
        beq $v0, $zero, L_80125CBC
        nop
L_80125C64:
        beq $v1, $zero, L_80125C94
        nop
L_80125C6C:
        bltz $a1, L_80125CD8
        nop
L_80125C74:
        subu $v0, $a2, $v1
        lbu $v0, 0($v0)
        addiu $a1, $a1, -1
        sb $v0, 0($a2)
        bgez $a1, L_80125C74
        addiu $a2, $a2, 1
L_80125C8C:
        j L_80125CD8
        nop
L_80125C94:
        bltz $a1, L_80125CD8
        nop
L_80125C9C:
        lbu $v0, 0($a3)
        addiu $a3, $a3, 1
        addiu $a1, $a1, -1
        sb $v0, 0($a2)
        bgez $a1, L_80125C9C
        addiu $a2, $a2, 1
L_80125CB4:
        j L_80125CD8
        nop
L_80125CBC:
        beq $a1, $t2, L_80125CD8
        move $v1, $zero
L_80125CC4:
        lbu $v0, 0($a3)
        sll $a1, $a1, 8
        addiu $a3, $a3, 1
        or $v1, $a1, $v0
        addu $v1, $v1, $t0
L_80125CD8:
        bne $v1, $t1, L_80125C4C
        addiu $a1, $zero, 4
L_80125CE0:
        ori $a2, $zero, 0x87FF
        addiu $a0, $a0, 8
L_80125CE8:
        lhu $v0, 0($a0)
        lhu $v1, -8($a0)
        addiu $a1, $a1, 1
        xor $v0, $v0, $v1
        sh $v0, 0($a0)
        slt $v0, $a2, $a1
        beq $v0, $zero, L_80125CE8
        addiu $a0, $a0, 2
L_80125D08:
        jr $ra
        nop
