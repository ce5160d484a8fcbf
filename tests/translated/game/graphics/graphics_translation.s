# The 3D library's translation loader, 0x8011258C-0x801125AB, as
# translated/game/graphics/graphics_translation.cpp reads it; linked at
# 0x8011258C.
        .set noreorder
        .set noat
        .text
func_8011258C:
        lw $t0, 20($a0)
        lw $t1, 24($a0)
        lw $t2, 28($a0)
        ctc2 $t0, $5
        ctc2 $t1, $6
        ctc2 $t2, $7
        jr $ra
        nop
