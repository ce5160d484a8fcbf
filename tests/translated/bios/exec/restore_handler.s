# Guest code in RAM for the restore inside an interrupt, linked at
# 0x80100400: the handler, which restores the register-state buffer at
# 0x80100800 with 5; and at 0x80100500 the code it interrupts, which
# enables interrupt line 0, waits for the word at 0x80100A00 and then jumps
# to the endless loop at 0xBFC065D4.
        .set noreorder
        .set noat
        .text
handler:
        lui     $k0, 0x1F80
        sw      $zero, 0x1070($k0)      # I_STAT: every line acknowledged
        lui     $a0, 0x8010
        ori     $a0, $a0, 0x0800
        lui     $k0, 0xBFC0
        ori     $k0, $k0, 0x66EC
        jr      $k0                     # the restore
        addiu   $a1, $zero, 5
        .org    0x100
        lui     $t2, 0x1F80
        addiu   $t3, $zero, 1
        sw      $t3, 0x1074($t2)        # I_MASK: line 0
spin:
        lui     $t0, 0x8010
        lw      $t1, 0x0A00($t0)
        nop
        beq     $t1, $zero, spin
        nop
        lui     $t0, 0xBFC0
        ori     $t0, $t0, 0x65D4
        jr      $t0
        nop
