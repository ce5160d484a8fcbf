# The 3D library's drawing-mode word and ordering-table header routines,
# 0x80113B4C-0x80113C83, as translated/game/graphics/graphics_ordering_header.cpp
# reads them; linked at 0x80113B4C.
        .set noreorder
        .set noat
        .text
func_80113B4C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        beq $a0, $zero, 1f
        addiu $v0, $zero, 1
        beq $a0, $v0, 2f
        addiu $v0, $zero, 2
        beq $a0, $v0, 3f
        addiu $v0, $zero, 3
        beq $a0, $v0, 4f
        nop
        addu $a1, $a0, $zero
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2938
        b 5f
        nop
1:      lui $at, 0x801B
        b 5f
        sw $zero, -0x3344($at)
2:      lui $at, 0x801B
        b 5f
        sw $a0, -0x3344($at)
3:      lui $at, 0x801B
        b 5f
        sw $a0, -0x3344($at)
4:      lui $at, 0x801B
        sw $a0, -0x3344($at)
5:      lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0xB0
func_80113BFC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lw $a0, 16($a0)
        jal 0x8012291C
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0xE0
func_80113C2C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        andi $a0, $a0, 0xFFFF
        andi $a1, $a1, 0xFFFF
        sw $a0, 8($a2)
        sw $a1, 12($a2)
        lw $v0, 0($a2)
        lw $a0, 4($a2)
        nop
        addiu $v1, $zero, 4
        sllv $v1, $v1, $v0
        addu $v1, $a0, $v1
        addiu $v1, $v1, -4
        sw $v1, 16($a2)
        addiu $a1, $zero, 1
        sllv $a1, $a1, $v0
        jal 0x80122814
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
