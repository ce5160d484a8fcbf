# The 3D library's light-colour store and read-back and its background
# colour, 0x80113A94-0x80113B43 and 0x80113BCC-0x80113BF3, as
# translated/game/graphics/graphics_light_colour.cpp reads them; linked at
# 0x80113A94.
        .set noreorder
        .set noat
        .text
func_80113A94:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v0, 0x801B                 # light_colour_matrix at -0x3318
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        sw $t0, -13080($v0)
        sw $t1, -13076($v0)
        sw $t2, -13072($v0)
        sw $t3, -13068($v0)
        lw $t0, 16($a0)
        lw $t1, 20($a0)
        lw $t2, 24($a0)
        lw $t3, 28($a0)
        sw $t0, -13064($v0)
        sw $t1, -13060($v0)
        sw $t2, -13056($v0)
        sw $t3, -13052($v0)
        jal 0x8010BC4C
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
func_80113AF8:
        lui $v0, 0x801B
        lw $t0, -13080($v0)
        lw $t1, -13076($v0)
        lw $t2, -13072($v0)
        lw $t3, -13068($v0)
        sw $t0, 0($a0)
        sw $t1, 4($a0)
        sw $t2, 8($a0)
        sw $t3, 12($a0)
        lw $t0, -13064($v0)
        lw $t1, -13060($v0)
        lw $t2, -13056($v0)
        lw $t3, -13052($v0)
        sw $t0, 16($a0)
        sw $t1, 20($a0)
        sw $t2, 24($a0)
        sw $t3, 28($a0)
        jr $ra
        nop

        .org 0x80113BCC - 0x80113A94
func_80113BCC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        sra $a0, $a0, 4
        sra $a1, $a1, 4
        jal 0x8010BD8C
        sra $a2, $a2, 4
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
