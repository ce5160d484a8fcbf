# The card device's control stop, as translated/bios/card_files/ reads it;
# linked at 0xBFC02554.
        .set noreorder
        .set noat
        .text
first:
LBFC02554:
        addiu   $sp, $sp, -24                   # 0xBFC02554
        sw      $ra, 16($sp)                    # 0xBFC02558
        lui     $a0, 0xBFC1                     # 0xBFC0255C
        addiu   $a0, $a0, -26992                # 0xBFC02560
        addu    $a2, $ra, $zero                 # 0xBFC02564
        lui     $a1, 0xBFC1                     # 0xBFC02568
        jal     0xBFC091EC                      # 0xBFC0256C
        addiu   $a1, $a1, -26936                # 0xBFC02570
LBFC02574:
        lui     $a0, 0xBFC1                     # 0xBFC02574
        jal     0xBFC091EC                      # 0xBFC02578
        addiu   $a0, $a0, -27024                # 0xBFC0257C
LBFC02580:
        lui     $t0, 0x1F80                     # 0xBFC02580
        sb      $zero, 8321($t0)                # 0xBFC02584
LBFC02588:
        b       LBFC02588                       # 0xBFC02588
        nop                                     # 0xBFC0258C
