        .set noreorder
        .set noat
        .text
# The poll-ran read, 0x80129E24-0x80129E37, as translated/game/pad_driver/
# pad_poll_ran.cpp reads it; linked at 0x80129E24.
func_80129E24:
        lui $v1, 0x8014
        lw $v0, -0x4884($v1)
        sw $zero, -0x4884($v1)
        jr $ra
        nop
