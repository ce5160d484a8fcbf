# The forwarder to A0 function 3Fh, 0xBFC06990-0xBFC0699B, as
# translated/bios/tables/ reads it; linked at 0xBFC06990.
        .set noreorder
        .set noat
        .text
        addiu   $t2, $zero, 0xA0        # 0xBFC06990
        jr      $t2
        addiu   $t1, $zero, 0x3F
