# A caller in RAM that enters the gouraud quad chain at its entry stub, which no
# translated code calls; past the game text, linked at 0x80150000.
        .set noreorder
        .set noat
        .text
first:
        addiu $sp, $sp, -8
        sw $ra, 4($sp)
        jal 0x8010F50C
        nop
        lw $ra, 4($sp)
        addiu $sp, $sp, 8
        jr $ra
        nop
