        .set noreorder
        .set noat
        .text
# The sound tick removal, 0x800FF04C-0x800FF0F7; linked at 0x800FF04C.
#@file The sound tick taken off the interrupt system again: vertical-blank slot
#@file 4 emptied, root counter 2's handler removed, or source 0 given back the
#@file handler the tick replaced.
#@fn Nothing while the rate timer is off; v0 is 127 on every return.
func_800FF04C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        lui $s0, 0x8013
        sw $ra, 20($sp)
        lw $v0, 0x2884($s0)            # guest_sound_tick_timer_off
        nop
        bne $v0, $zero, L_800FF0E4
        addiu $s0, $s0, 0x2890         # the slot byte; halved, source behind it
        sb $zero, 1($s0)               # guest_sound_tick_halved
        lb $v1, 2($s0)                 # guest_sound_tick_source
        addiu $v0, $zero, 127
        beq $v1, $v0, L_800FF0E4            # no tick installed
        nop
        jal 0x80128CEC
        nop
        lb $v0, 0($s0)                 # guest_sound_tick_vblank_slot
        nop
        beq $v0, $zero, L_800FF0A8
        nop
        jal 0x8010638C
        addu $a0, $zero, $zero
        j L_800FF0D4
        sb $zero, 0($s0)
L_800FF0A8:
        lb $v0, 2($s0)
        nop
        bne $v0, $zero, L_800FF0CC
        addiu $a0, $zero, 6
        lw $a1, -4($s0)                # guest_sound_tick_prev_handler back on source 0
        jal 0x8010632C
        addu $a0, $zero, $zero
        j L_800FF0D4
        sw $zero, -4($s0)
L_800FF0CC:
        jal 0x8010632C
        addu $a1, $zero, $zero
L_800FF0D4:
        jal 0x80128CFC
        nop
        addiu $v0, $zero, 127
        sb $v0, 2($s0)
L_800FF0E4:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        addiu $v0, $zero, 127
        jr $ra
        addiu $sp, $sp, 24
