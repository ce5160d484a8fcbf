# The shell's byte fill, rebuilt from its description; linked at 0x80030C60.
        .set noreorder
        .set noat
        .text
        .org 0x0
fill:   addu $v0, $a0, $zero
        addu $a2, $a0, $a2
        beq $a0, $a2, done
        nop
loop:   sb $a1, 0($a0)
        addiu $a0, $a0, 1
        bne $a0, $a2, loop
        nop
done:   jr $ra
        lui $t0, 0x1F80        # the sector fetch's first instruction
