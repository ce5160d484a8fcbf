        .set noreorder
        .set noat
        .text
# The sound tick timer: its start, the two fixed-argument entries and the two
# handlers, 0x80100A4C-0x80100D4F; linked at 0x80100A4C. The division
# guards' trap words are nops here.
#@file The sound tick: root counter 2 at a rate or the vertical blank, with the
#@file chaining handler for the vertical blank and the halving one for slow
#@file rates.
#@fn a0: for the vertical-blank kind, non-zero puts the chaining handler on
#@fn source 0, zero uses vertical-blank slot 4.
func_80100A4C:
        addiu $sp, $sp, -32
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        addiu $v0, $zero, 999
        addiu $v0, $v0, -1
L_80100A68:                               # the fixed delay, 1,000 passes
        bgez $v0, L_80100A68
        addiu $v0, $v0, -1
        lui $s0, 0x8013
        addiu $s0, $s0, 0x2890         # the slot byte; halved, source behind it
        lw $v0, -4($s0)                # the previous handler before this start
        lui $s2, 0xF200
        sw $v0, 12($sp)                # kept for a start over a start
        ori $s2, $s2, 2                # root counter 2
        ori $s1, $zero, 17640
        addiu $v0, $zero, 6
        sb $v0, 2($s0)                 # guest_sound_tick_source
        sb $zero, 0($s0)               # guest_sound_tick_vblank_slot
        sb $zero, 1($s0)               # guest_sound_tick_halved
        sw $zero, -4($s0)              # guest_sound_tick_prev_handler
        lui $v1, 0x8013
        lw $v1, 0x2880($v1)            # guest_sound_tick_mode
        addiu $v0, $zero, 2
        beq $v1, $v0, L_80100BAC
        addiu $v0, $zero, 3
        beq $v1, $v0, L_80100B78
        nop
        beq $v1, $zero, L_80100B80
        addiu $v0, $zero, 5
        beq $v1, $v0, L_80100B8C
        nop
        lui $v0, 0x8013
        lw $v0, 0x2884($v0)            # guest_sound_tick_timer_off
        nop
        bne $v0, $zero, L_80100C64
        nop
        lui $v1, 0x8013
        lw $v1, 0x2880($v1)            # the rate, read again
        nop
        slti $v0, $v1, 70
        beq $v0, $zero, L_80100B3C
        lui $v0, 0x0020
        ori $v0, $v0, 0x4CC0           # 2,116,800: twice the rate
        div $zero, $v0, $v1
        bne $v1, $zero, L_80100B0C
        nop
        nop                            # break 7: only its step
L_80100B0C:
        addiu $at, $zero, -1
        bne $v1, $at, L_80100B24
        lui $at, 0x8000
        bne $v0, $at, L_80100B24
        nop
        nop                            # break 6: only its step
L_80100B24:
        mflo $s1
        lbu $v0, 1($s0)
        nop
        addiu $v0, $v0, 1
        j L_80100BAC
        sb $v0, 1($s0)                 # guest_sound_tick_halved
L_80100B3C:
        lui $v0, 0x0040
        ori $v0, $v0, 0x9980           # 4,233,600
        div $zero, $v0, $v1
        bne $v1, $zero, L_80100B54
        nop
        nop                            # break 7: only its step
L_80100B54:
        addiu $at, $zero, -1
        bne $v1, $at, L_80100B6C
        lui $at, 0x8000
        bne $v0, $at, L_80100B6C
        nop
        nop                            # break 6: only its step
L_80100B6C:
        mflo $s1
        j L_80100BAC
        nop
L_80100B78:
        j L_80100BAC
        ori $s1, $zero, 35280
L_80100B80:
        addiu $v0, $zero, 127          # no tick
        j L_80100C64
        sb $v0, 2($s0)
L_80100B8C:
        beq $a0, $zero, L_80100BA4
        sb $zero, 2($s0)               # the vertical blank
        lui $s2, 0xF200
        ori $s2, $s2, 3                # no counter: the counter calls do nothing
        j L_80100BAC
        addiu $s1, $zero, 1
L_80100BA4:
        addiu $v0, $zero, 1
        sb $v0, 0($s0)
L_80100BAC:
        jal 0x80128CEC
        nop
        lb $v0, 0($s0)
        nop
        beq $v0, $zero, L_80100BD8
        nop
        lw $a0, -8($s0)                # guest_sound_tick_routine
        jal 0x8010638C
        nop
        j L_80100C5C
        nop
L_80100BD8:
        jal 0x80128F04
        addu $a0, $s2, $zero
        addu $a0, $s2, $zero
        andi $a1, $s1, 0xFFFF
        jal 0x80128DCC
        addiu $a2, $zero, 0x1000
        lb $v0, 2($s0)
        nop
        bne $v0, $zero, L_80100C3C
        nop
        addu $a0, $zero, $zero
        jal 0x8010632C
        addu $a1, $zero, $zero
        lui $v1, 0x8010
        addiu $v1, $v1, 0x0CBC
        bne $v0, $v1, L_80100C20
        nop
        lw $v0, 12($sp)                # our own handler: never chain to it
L_80100C20:
        sw $v0, -4($s0)                # guest_sound_tick_prev_handler
        addu $a0, $zero, $zero
        lui $a1, 0x8010
        jal 0x8010632C
        addiu $a1, $a1, 0x0CBC         # func_80100CBC
        j L_80100C5C
        nop
L_80100C3C:
        lbu $v1, 1($s0)
        lui $a1, 0x8010
        bne $v1, $zero, L_80100C50
        addiu $a1, $a1, 0x0D08         # func_80100D08
        lw $a1, -8($s0)                # guest_sound_tick_routine
L_80100C50:
        lb $a0, 2($s0)
        jal 0x8010632C
        nop
L_80100C5C:
        jal 0x80128CFC
        nop
L_80100C64:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
#@fn The tick start with the chaining vertical-blank handler.
func_80100C7C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80100A4C
        addiu $a0, $zero, 1
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
#@fn The tick start with vertical-blank slot 4.
func_80100C9C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80100A4C
        addu $a0, $zero, $zero
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
#@fn Source 0: the handler it replaced first, then the tick routine.
func_80100CBC:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        lui $s0, 0x8013
        addiu $s0, $s0, 0x288C         # guest_sound_tick_prev_handler
        sw $ra, 20($sp)
        lw $v0, 0($s0)
        nop
        beq $v0, $zero, L_80100CE8
        nop
        jalr $v0
        nop
L_80100CE8:
        lw $v0, -4($s0)                # guest_sound_tick_routine
        nop
        jalr $v0                       # if set
        nop
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
#@fn Source 6 at twice the rate: the tick routine on every second interrupt.
func_80100D08:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v1, 0x8013
        lw $v0, 0x2894($v1)            # guest_sound_tick_phase
        nop
        beq $v0, $zero, L_80100D48
        addiu $v0, $zero, 1
        sw $zero, 0x2894($v1)          # cleared before the call
        lw $v0, 0x2888($v1)            # guest_sound_tick_routine
        nop
        jalr $v0                       # if set
        nop
L_80100D38:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
L_80100D48:
        j L_80100D38
        sw $v0, 0x2894($v1)
