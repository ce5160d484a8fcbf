        .set noreorder
        .set noat
        .text
# Draw mode (E1h): page bits 0-8 and 11, dither and draw-to-display flags.
        .org 0x0
func_801236B8:
        beq $a0, $zero, L_801236C4
        lui $v0, 0xe100
L_801236C0:
        ori $v0, $v0, 0x400
L_801236C4:
        beq $a1, $zero, L_801236D0
        andi $a2, $a2, 0x9ff
L_801236CC:
        ori $v0, $v0, 0x200
L_801236D0:
        jr $ra
        or $v0, $v0, $a2
# Drawing-area corner (E3h), each coordinate clamped to the VRAM limits.
        .org 0x20
func_801236D8:
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        bgez $a0, L_801236F0
        sll $a1, $a1, 16
L_801236E8:
        b L_80123718
        move $a0, $zero
L_801236F0:
        lui $v1, 0x8014
        lh $v0, -23264($v1)
        nop
        addiu $v0, $v0, -1
        slt $v0, $v0, $a0
        beq $v0, $zero, L_80123718
        nop
L_8012370C:
        lhu $a0, -23264($v1)
        nop
        addiu $a0, $a0, -1
L_80123718:
        sra $a1, $a1, 16
        bgez $a1, L_8012372C
        nop
L_80123724:
        b L_80123754
        move $a1, $zero
L_8012372C:
        lui $v1, 0x8014
        lh $v0, -23262($v1)
        nop
        addiu $v0, $v0, -1
        slt $v0, $v0, $a1
        beq $v0, $zero, L_80123754
        nop
L_80123748:
        lhu $a1, -23262($v1)
        nop
        addiu $a1, $a1, -1
L_80123754:
        andi $a0, $a0, 0x3ff
        andi $a1, $a1, 0x3ff
        sll $a1, $a1, 10
        lui $v0, 0xe300
        or $v0, $v0, $a0
        jr $ra
        or $v0, $v0, $a1
# The bottom-right corner (E4h), clamped the same way.
        .org 0xb8
func_80123770:
        sll $a0, $a0, 16
        sra $a0, $a0, 16
        bgez $a0, L_80123788
        sll $a1, $a1, 16
L_80123780:
        b L_801237B0
        move $a0, $zero
L_80123788:
        lui $v1, 0x8014
        lh $v0, -23264($v1)
        nop
        addiu $v0, $v0, -1
        slt $v0, $v0, $a0
        beq $v0, $zero, L_801237B0
        nop
L_801237A4:
        lhu $a0, -23264($v1)
        nop
        addiu $a0, $a0, -1
L_801237B0:
        sra $a1, $a1, 16
        bgez $a1, L_801237C4
        nop
L_801237BC:
        b L_801237EC
        move $a1, $zero
L_801237C4:
        lui $v1, 0x8014
        lh $v0, -23262($v1)
        nop
        addiu $v0, $v0, -1
        slt $v0, $v0, $a1
        beq $v0, $zero, L_801237EC
        nop
L_801237E0:
        lhu $a1, -23262($v1)
        nop
        addiu $a1, $a1, -1
L_801237EC:
        andi $a0, $a0, 0x3ff
        andi $a1, $a1, 0x3ff
        sll $a1, $a1, 10
        lui $v0, 0xe400
        or $v0, $v0, $a0
        jr $ra
        or $v0, $v0, $a1
# Drawing offset (E5h): 11-bit two's complement x and y, not clamped.
        .org 0x150
func_80123808:
        andi $a0, $a0, 0x7ff
        andi $a1, $a1, 0x7ff
        sll $a1, $a1, 11
        lui $v0, 0xe500
        or $v0, $v0, $a0
        jr $ra
        or $v0, $v0, $a1
# Texture window (E2h) in 8-pixel units; a null rectangle gives 0.
        .org 0x16c
func_80123824:
        bne $a0, $zero, L_80123834
        nop
L_8012382C:
        b L_8012389C
        move $v0, $zero
L_80123834:
        lh $v1, 4($a0)
        nop
        subu $v1, $zero, $v1
        andi $v1, $v1, 0xff
        srl $v1, $v1, 3
        lh $v0, 6($a0)
        nop
        subu $v0, $zero, $v0
        andi $v0, $v0, 0xff
        srl $v0, $v0, 3
        sll $v0, $v0, 5
        or $v1, $v1, $v0
        lh $v0, 0($a0)
        nop
        andi $v0, $v0, 0xff
        srl $v0, $v0, 3
        sll $v0, $v0, 10
        or $v1, $v1, $v0
        lh $v0, 2($a0)
        nop
        andi $v0, $v0, 0xff
        srl $v0, $v0, 3
        sll $v0, $v0, 15
        or $v1, $v1, $v0
        lui $v0, 0xe200
        or $v0, $v1, $v0
L_8012389C:
        jr $ra
        nop
