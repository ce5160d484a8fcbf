# v0 = 5.
        .set noreorder
        .text
        jr    $ra
        addiu $v0, $zero, 5
