# The card search mode's setter and reader, 0xBFC22B88-0xBFC22B9F, as
# translated/bios/card_files/ reads them; linked at 0xBFC22B88.
        .set noreorder
        .set noat
        .text
        lui     $at, 1                  # 0xBFC22B88
        jr      $ra
        sw      $a0, -0x4EA8($at)
        lui     $v0, 1                  # 0xBFC22B94
        jr      $ra
        lw      $v0, -0x4EA8($v0)
