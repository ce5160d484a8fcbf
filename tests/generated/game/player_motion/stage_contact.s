# The guest code of the stage records' empty routine.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EFD0C
func_800EFD0C:
        jr      $ra
        nop
