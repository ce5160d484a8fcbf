# Absolute jumps, linked at an address off a 16-byte line.
        .set noreorder
        .text
f:      j       g
        nop
g:      jal     f
        nop
