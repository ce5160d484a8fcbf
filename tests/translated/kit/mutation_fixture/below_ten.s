# 1 for a value below 10, else 0 (code/below_ten.cpp).
        .set noreorder
        .set noat
        .text
below_ten:
        jr $ra
        slti $v0, $a0, 10
