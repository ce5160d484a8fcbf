# The guest code of the renderer installer, rebuilt from its stores and their order.
        .set noreorder
        .set noat
        .text
first:
func_800E7CC4:
        lui $v1, 0x801B
        lui $v0, 0x800F
        addiu $v0, $v0, -0x592C
        sw $v0, -0x3238($v1)
        addiu $v1, $v1, -0x3238
        lui $v0, 0x800F
        addiu $v0, $v0, -0x5598
        sw $v0, 0x80($v1)
        lui $v0, 0x800F
        addiu $v0, $v0, -0x61BC
        sw $v0, 0x20($v1)
        lui $v0, 0x800F
        addiu $v0, $v0, -0x5DE4
        sw $v0, 0xA0($v1)
        lui $v0, 0x800E
        addiu $v0, $v0, 0x7D30
        sw $v0, 0x40($v1)
        lui $v0, 0x800F
        addiu $v0, $v0, -0x7C58
        sw $v0, 0xC0($v1)
        lui $v0, 0x800F
        addiu $v0, $v0, -0x7188
        sw $v0, 0x60($v1)
        lui $v0, 0x800F
        addiu $v0, $v0, -0x6A90
        jr $ra
        sw $v0, 0xE0($v1)
