# The guest code of the clear-memory kernel-call stub, 0x8012BDBC-0x8012BDCB,
# as translated/game/kernel/ reads it; linked at 0x8012BDBC. The routine its
# filler runs into is in tests/translated/game/pad_driver/pad_lookups.s.
        .set noreorder
        .set noat
        .text
func_8012BDBC:
        addiu   $t2, $zero, 0xA0
        jr      $t2
        addiu   $t1, $zero, 0x28
        nop
