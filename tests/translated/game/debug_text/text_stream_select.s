# The guest code of the debug-text stream selection, 0x8012152C-0x8012156B,
# as translated/game/debug_text/text_stream_select.cpp reads it; linked at
# 0x8012152C.
        .set noreorder
        .set noat
        .text
select:                                 # 0x8012152C
        bltz    $a0, select_done
        nop
        lui     $v0, 0x8014
        lw      $v0, -0x6544($v0)
        nop
        slt     $v0, $a0, $v0
        beq     $v0, $zero, select_done
        nop
        lui     $at, 0x8014
        sw      $a0, -0x6540($at)
        lui     $v0, 0x8012
        addiu   $v0, $v0, 0x1BE0
        lui     $at, 0x8014
        sw      $v0, -0x5AE8($at)
select_done:
        jr      $ra
        nop
