# Half of a positive value, -1 for the rest (code/halve.cpp).
        .set noreorder
        .set noat
        .text
halve:  blez $a0, rest
        nop
        jr $ra
        sra $v0, $a0, 1
rest:   jr $ra
        li $v0, -1
