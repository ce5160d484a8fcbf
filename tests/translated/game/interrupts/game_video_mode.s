        .set noreorder
        .set noat
        .text
# Video-mode setter: the previous word back.
        .org 0x0
func_80106D7C:
        lui $v1, 0x8013
        lw $v0, 0x3C8C($v1)  # guest_video_mode
        sw $a0, 0x3C8C($v1)
        jr $ra
        nop
# Video-mode getter.
        .org 0x14
func_80106D90:
        lui $v0, 0x8013
        lw $v0, 0x3C8C($v0)
        jr $ra
        nop
