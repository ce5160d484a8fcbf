        .set noreorder
        .set noat
        .text
# Byte fill: count bytes of the low byte of a1; v0 counts down to -1.
        .org 0x0
func_80124F90:
        beq $a2, $zero, Lb_out
        addiu $v0, $a2, -1
        addiu $v1, $zero, -1
Lb_loop:
        sb $a1, 0($a0)
        addiu $v0, $v0, -1
        bne $v0, $v1, Lb_loop
        addiu $a0, $a0, 1
Lb_out:
        jr $ra
        nop
# Texture-page word: colour mode, semi-transparency, x / 64 and the two
# halves of y.
        .org 0x2C
func_80124FBC:
        andi $a0, $a0, 3
        sll $a0, $a0, 7
        andi $a1, $a1, 3
        sll $a1, $a1, 5
        or $a0, $a0, $a1
        andi $v0, $a3, 0x100
        srl $v0, $v0, 4
        or $a0, $a0, $v0
        andi $v0, $a2, 0x3FF
        srl $v0, $v0, 6
        or $a0, $a0, $v0
        andi $a3, $a3, 0x200
        sll $a3, $a3, 2
        jr $ra
        or $v0, $a0, $a3
# Colour-table id: y above x / 16.
        .org 0x6C
func_80124FFC:
        sll $a1, $a1, 6
        sra $a0, $a0, 4
        andi $a0, $a0, 0x3F
        or $v0, $a1, $a0
        jr $ra
        andi $v0, $v0, 0xFFFF
# Link the packet at a1 in front of the list the entry at a0 heads.
        .org 0x8C
func_8012501C:
        lui $at, 0xFF00
        lw $v0, 0($a1)
        lw $v1, 0($a0)
        and $v0, $v0, $at
        lui $a2, 0xFF
        ori $a2, $a2, 0xFFFF
        and $v1, $v1, $a2
        or $v0, $v0, $v1
        sw $v0, 0($a1)
        lw $v0, 0($a0)
        and $a1, $a1, $a2
        and $v0, $v0, $at
        or $v0, $v0, $a1
        jr $ra
        sw $v0, 0($a0)
# End a list at the tag a0 points to.
        .org 0xCC
func_8012505C:
        lw $v0, 0($a0)
        lui $at, 0xFF
        ori $at, $at, 0xFFFF
        or $v0, $v0, $at
        jr $ra
        sw $v0, 0($a0)
# Semi-transparency bit of the command code on or off.
        .org 0xEC
func_8012507C:
        beq $a1, $zero, Lst_clear
        lbu $v0, 7($a0)
        b Lst_store
        ori $v0, $v0, 2
Lst_clear:
        nop
        andi $v0, $v0, 0xFD
Lst_store:
        jr $ra
        sb $v0, 7($a0)
# Raw-texture bit of the command code on or off.
        .org 0x11C
func_801250AC:
        beq $a1, $zero, Lrt_clear
        lbu $v0, 7($a0)
        b Lrt_store
        ori $v0, $v0, 1
Lrt_clear:
        nop
        andi $v0, $v0, 0xFE
Lrt_store:
        jr $ra
        sb $v0, 7($a0)
# Initialiser: flat triangle.
        .org 0x14C
func_801250DC:
        addiu $v0, $zero, 4
        sb $v0, 3($a0)
        addiu $v0, $zero, 32
        jr $ra
        sb $v0, 7($a0)
# Initialiser: flat textured triangle.
        .org 0x16C
func_801250FC:
        addiu $v0, $zero, 7
        sb $v0, 3($a0)
        addiu $v0, $zero, 36
        jr $ra
        sb $v0, 7($a0)
# Initialiser: gouraud triangle.
        .org 0x18C
func_8012511C:
        addiu $v0, $zero, 6
        sb $v0, 3($a0)
        addiu $v0, $zero, 48
        jr $ra
        sb $v0, 7($a0)
# Initialiser: gouraud textured triangle.
        .org 0x1AC
func_8012513C:
        addiu $v0, $zero, 9
        sb $v0, 3($a0)
        addiu $v0, $zero, 52
        jr $ra
        sb $v0, 7($a0)
# Initialiser: flat quadrilateral.
        .org 0x1CC
func_8012515C:
        addiu $v0, $zero, 5
        sb $v0, 3($a0)
        addiu $v0, $zero, 40
        jr $ra
        sb $v0, 7($a0)
# Initialiser: flat textured quadrilateral.
        .org 0x1EC
func_8012517C:
        addiu $v0, $zero, 9
        sb $v0, 3($a0)
        addiu $v0, $zero, 44
        jr $ra
        sb $v0, 7($a0)
# Initialiser: gouraud quadrilateral.
        .org 0x20C
func_8012519C:
        addiu $v0, $zero, 8
        sb $v0, 3($a0)
        addiu $v0, $zero, 56
        jr $ra
        sb $v0, 7($a0)
# Initialiser: gouraud textured quadrilateral.
        .org 0x22C
func_801251BC:
        addiu $v0, $zero, 12
        sb $v0, 3($a0)
        addiu $v0, $zero, 60
        jr $ra
        sb $v0, 7($a0)
# Initialiser: 8x8 textured sprite.
        .org 0x24C
func_801251DC:
        addiu $v0, $zero, 3
        sb $v0, 3($a0)
        addiu $v0, $zero, 116
        jr $ra
        sb $v0, 7($a0)
# Initialiser: rectangle of any size.
        .org 0x26C
func_801251FC:
        addiu $v0, $zero, 3
        sb $v0, 3($a0)
        addiu $v0, $zero, 96
        jr $ra
        sb $v0, 7($a0)
