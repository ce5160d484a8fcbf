# The device operation with nothing to do, 0xBFC22B80-0xBFC22B87, as
# translated/bios/devices/ reads it; linked at 0xBFC22B80.
        .set noreorder
        .set noat
        .text
        jr      $ra                     # 0xBFC22B80
        addu    $v0, $zero, $zero
