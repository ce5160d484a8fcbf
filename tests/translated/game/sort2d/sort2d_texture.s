# The 3D library's texture-image header reader, 0x8011402C-0x8011410F, as
# translated/game/sort2d/sort2d_texture.cpp reads it; linked at 0x8011402C.
        .set noreorder
        .set noat
        .text
func_8011402C:
        lw $v0, 0($a0)                  # the flag word, copied whole
        nop
        sw $v0, 0($a1)
        andi $v0, $v0, 8
        addiu $a0, $a0, 4
        bne $v0, $zero, .Lclut          # a colour table comes first
        nop
.Lpixels:
        lhu $v0, 4($a0)
        nop
        sh $v0, 4($a1)
        lhu $v0, 6($a0)
        nop
        sh $v0, 6($a1)
        lhu $v0, 8($a0)
        nop
        sh $v0, 8($a1)
        addiu $v1, $a0, 12
        sw $v1, 12($a1)
        lhu $v0, 10($a0)
        nop
        sh $v0, 10($a1)
        jr $ra
        nop
.Lclut:
        lw $v1, 0($a0)                  # its length, rounded down to words
        lhu $v0, 4($a0)
        nop
        sh $v0, 16($a1)
        lhu $v0, 6($a0)
        nop
        sh $v0, 18($a1)
        lhu $v0, 8($a0)
        nop
        sh $v0, 20($a1)
        lhu $v0, 10($a0)
        nop
        sh $v0, 22($a1)
        addiu $v0, $a0, 12
        sw $v0, 24($a1)
        srl $v1, $v1, 2
        sll $v1, $v1, 2
        addu $a0, $a0, $v1              # the pixel block behind it
        lhu $v0, 4($a0)
        nop
        sh $v0, 4($a1)
        lhu $v0, 6($a0)
        nop
        sh $v0, 6($a1)
        lhu $v0, 8($a0)
        nop
        sh $v0, 8($a1)
        lhu $v0, 10($a0)
        nop
        sh $v0, 10($a1)
        addiu $v0, $a0, 12
        sw $v0, 12($a1)
        jr $ra
        nop
