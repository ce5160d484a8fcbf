        .set noreorder
        .set noat
        .text
# The sound tick-rate selection with its six cases, 0x8010104C-0x80101193;
# linked at 0x8010104C.
#@file The sound tick-rate selection: the tick kind for the timer's next start
#@file and the ticks per second the tempo conversion divides by.
#@fn a0: the tick code; bit 0x1000 switches the rate timer off and leaves the
#@fn low 12 bits as the code. Codes 0-5 are named settings, 6 and up a rate.
#@switch 801010D0 801010F4 80101114 80101124 80101134 8010114C
func_8010104C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        jal 0x80106D90
        addu $s0, $a0, $zero
        addu $a0, $v0, $zero           # the video mode, for the cases
        bltz $s0, L_8010108C              # a negative code is kept whole
        andi $v0, $s0, 0x1000
        beq $v0, $zero, L_8010108C
        lui $at, 0x8013
        addiu $v0, $zero, 1
        sw $v0, 0x2884($at)            # guest_sound_tick_timer_off
        andi $v0, $s0, 0x0FFF
        lui $at, 0x8013
        j L_80101098
        sw $v0, 0x2880($at)            # guest_sound_tick_mode
L_8010108C:
        lui $at, 0x8013
        sw $zero, 0x2884($at)
        sw $s0, 0x2880($at)
L_80101098:
        lui $v1, 0x8013
        lw $v1, 0x2880($v1)
        nop
        slti $v0, $v1, 6
        beq $v0, $zero, L_8010116C     # a rate in ticks per second
        addu $v0, $v1, $zero
        bltz $v1, L_80101164
        sll $v0, $v1, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x22A8($at)
        nop
        jr $v0                         # the case from the table at 0x800E22A8
        nop
L_801010D0:                                 # 50 a second: the vertical blank on PAL
        addiu $v0, $zero, 50
        lui $at, 0x801B
        sw $v0, -0x6BBC($at)           # guest_sound_tick_rate
        addiu $v1, $zero, 1
        bne $a0, $v1, L_8010117C
        nop
        addiu $v0, $zero, 5
        j L_8010117C
        nop
L_801010F4:                                 # 60 a second: the vertical blank on NTSC
        addiu $v0, $zero, 60
        lui $at, 0x801B
        sw $v0, -0x6BBC($at)
        bne $a0, $zero, L_8010117C
        nop
        addiu $v0, $zero, 5
        j L_8010117C
        nop
L_80101114:
        addiu $v0, $zero, 120
        lui $at, 0x801B
        j L_80101184
        sw $v0, -0x6BBC($at)
L_80101124:
        addiu $v0, $zero, 240
        lui $at, 0x801B
        j L_80101184
        sw $v0, -0x6BBC($at)
L_80101134:                              # the display's field rate
        addiu $v1, $zero, 1
        bne $a0, $v1, L_8010116C
        addiu $v0, $zero, 60
        addiu $v0, $zero, 50
        j L_8010116C
        nop
L_8010114C:
        addiu $v1, $zero, 1
        bne $a0, $v1, L_8010116C
        addiu $v0, $zero, 60
        addiu $v0, $zero, 50
        j L_8010116C
        nop
L_80101164:
        j L_8010116C
        addiu $v0, $zero, 60
L_8010116C:
        lui $at, 0x801B
        sw $v0, -0x6BBC($at)           # guest_sound_tick_rate
        j L_80101184
        nop
L_8010117C:
        lui $at, 0x8013
        sw $v0, 0x2880($at)            # guest_sound_tick_mode
L_80101184:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
