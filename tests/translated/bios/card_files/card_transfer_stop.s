# The card device's transfer stop, as translated/bios/card_files/ reads it;
# linked at 0xBFC01A44.
        .set noreorder
        .set noat
        .text
first:
LBFC01A44:
        addiu   $sp, $sp, -24                   # 0xBFC01A44
        sw      $ra, 16($sp)                    # 0xBFC01A48
        lui     $a0, 0xBFC1                     # 0xBFC01A4C
        addiu   $a0, $a0, -26992                # 0xBFC01A50
        addu    $a2, $ra, $zero                 # 0xBFC01A54
        lui     $a1, 0xBFC1                     # 0xBFC01A58
        jal     0xBFC091EC                      # 0xBFC01A5C
        addiu   $a1, $a1, -27004                # 0xBFC01A60
LBFC01A64:
        lui     $a0, 0xBFC1                     # 0xBFC01A64
        jal     0xBFC091EC                      # 0xBFC01A68
        addiu   $a0, $a0, -27024                # 0xBFC01A6C
LBFC01A70:
        lui     $t0, 0x1F80                     # 0xBFC01A70
        sb      $zero, 8321($t0)                # 0xBFC01A74
LBFC01A78:
        b       LBFC01A78                       # 0xBFC01A78
        nop                                     # 0xBFC01A7C
