# A store run as the game's clears make them: words counting up from a2
# (a1 of them, from a0 on), then the next value as a half after them and
# the one after it as a byte at the half's third byte.
        .set noreorder
        .set noat
        .text
1:      sw      $a2, 0($a0)
        addiu   $a2, $a2, 1
        addiu   $a1, $a1, -1
        bne     $a1, $zero, 1b
        addiu   $a0, $a0, 4
        sh      $a2, 0($a0)
        addiu   $a2, $a2, 1
        sb      $a2, 2($a0)
        jr      $ra
        addiu   $v0, $a2, 1
