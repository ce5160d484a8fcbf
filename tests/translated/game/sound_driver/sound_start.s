        .set noreorder
        .set noat
        .text
# The sound start-up, 0x8010002C-0x801002FF: register defaults and the
# sequencer reset, the start-up entry, the library reset, the event and DMA
# callback set-up; linked at 0x8010002C.
#@file The sound start-up: the SPU reset and the library's state, the transfer
#@file event and DMA callback once per run, the reverb area, the register
#@file defaults of every voice and the sequencer's tables and records.
#@fn The same eight register defaults into every voice, the common defaults,
#@fn the sequencer's tables for 24 voices, its records cleared and the tick
#@fn rate 60 (left in v0).
func_8010002C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $a1, 0x1F80
        ori $a1, $a1, 0x1C00           # voice 0's registers
        lui $t4, 0x8013
        addiu $t4, $t4, 0x238C         # the voice register defaults
        addu $t0, $zero, $zero
L_80100048:                            # a voice: the table again from its start
        addu $a2, $t4, $zero
        addu $a0, $zero, $zero
L_80100050:
        lhu $v0, 0($a2)
        addiu $a0, $a0, 1
        addiu $a2, $a2, 2
        sh $v0, 0($a1)
        slti $v1, $a0, 8
        bne $v1, $zero, L_80100050
        addiu $a1, $a1, 2
        addiu $t0, $t0, 1
        slti $v0, $t0, 24
        bne $v0, $zero, L_80100048
        nop
        lui $a2, 0x8013                # the common registers from 0x180
        addiu $a2, $a2, 0x239C         # the common register defaults
        addu $a0, $zero, $zero
L_80100088:
        lhu $v0, 0($a2)
        addiu $a0, $a0, 1
        addiu $a2, $a2, 2
        sh $v0, 0($a1)
        slti $v1, $a0, 16
        bne $v1, $zero, L_80100088
        addiu $a1, $a1, 2
        addiu $a0, $zero, 24
        jal 0x8010342C
        nop
        lui $a1, 0x801B                # the sequence records behind the table
        addiu $a1, $a1, -0x6B38
        lui $t1, 0x801B
        addiu $t1, $t1, -0x6338        # their end, the slot count word
L_801000C0:                            # a record: its last word first
        addiu $a2, $a1, 60
        addiu $a0, $zero, 15
L_801000C8:
        sw $zero, 0($a2)
        addiu $a0, $a0, -1
        bgez $a0, L_801000C8
        addiu $a2, $a2, -4
        addiu $a1, $a1, 64
        sltu $v0, $a1, $t1
        bne $v0, $zero, L_801000C0
        nop
        addiu $v0, $zero, 60
        lui $at, 0x801B
        sw $v0, -0x6BBC($at)           # guest_sound_tick_rate
        lui $at, 0x801B
        sw $zero, -0x6BC0($at)         # guest_open_slot_mask
        lui $at, 0x801B
        sw $zero, -0x6BC4($at)         # guest_sequencer_busy
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0xF0
#@fn The start-up entry; a0 goes on to the interrupt system's start.
func_8010011C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x801062FC
        nop
        jal 0x8010015C
        nop
        jal 0x8010030C
        addiu $a0, $zero, 7            # the reverb area of type 7, its result dropped
        jal 0x8010002C
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x130
#@fn The full library reset.
func_8010015C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x8010017C
        addu $a0, $zero, $zero
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
#@fn a0: the start mode, 0 for a full start (the base notes and the SPU's
#@fn voices reset too).
func_8010017C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        jal 0x801062FC
        addu $s0, $a0, $zero
        jal 0x800FF4EC
        addu $a0, $s0, $zero
        bne $s0, $zero, L_801001C4
        ori $a0, $zero, 0xC000
        addiu $v1, $zero, 23           # the base notes, the last first
        lui $a1, 0x8013
        addiu $a1, $a1, 0x23FC         # guest_voice_base_notes
L_801001AC:
        sll $v0, $v1, 1
        addu $v0, $v0, $a1
        sh $a0, 0($v0)
        addiu $v1, $v1, -1
        bgez $v1, L_801001AC
        nop
L_801001C4:
        jal 0x80100264
        nop
        lui $at, 0x8013
        sw $zero, 0x23D4($at)
        lui $at, 0x8013
        sw $zero, 0x23D8($at)          # guest_sound_reserve_on
        lui $at, 0x8013
        sw $zero, 0x23E4($at)
        lui $at, 0x8013
        sh $zero, 0x23E8($at)
        lui $at, 0x8013
        sh $zero, 0x23EA($at)
        lui $at, 0x8013
        sw $zero, 0x23EC($at)
        lui $at, 0x8013
        sw $zero, 0x23F0($at)
        lui $v0, 0x8013
        lw $v0, 0x2850($v0)            # entry 0 of the reverb start table
        lui $at, 0x8013
        sw $v0, 0x23DC($at)            # guest_sound_reserve_start
        addiu $a0, $zero, 209          # the reverb area register, unconverted
        addu $a1, $v0, $zero
        jal 0x800FFDF8
        addu $a2, $zero, $zero
        lui $at, 0x8013
        sw $zero, 0x2440($at)          # guest_sound_memory_capacity
        sw $zero, 0x2444($at)          # guest_sound_memory_end_index
        sw $zero, 0x2448($at)          # guest_sound_memory_table
        sw $zero, 0x23D0($at)          # transfer_mode
        lui $at, 0x8013
        sw $zero, 0x233C($at)          # transfer_port_mode
        sw $zero, 0x23CC($at)          # guest_keyed_on_voices
        sw $zero, 0x23F8($at)          # guest_spu_image_dirty
        sw $zero, 0x23F4($at)          # guest_keyed_on_voices_deferred
        lui $at, 0x8013
        sw $zero, 0x242C($at)          # guest_spu_defer_flag
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
#@fn Once per run, in a critical section: the completion callback of DMA
#@fn channel 4 and the transfer event, opened and enabled.
func_80100264:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v1, 0x8013
        lw $v0, 0x2430($v1)            # the set-up done flag
        nop
        bne $v0, $zero, L_801002C4
        addiu $v0, $zero, 1
        jal 0x80128CEC
        sw $v0, 0x2430($v1)
        lui $a0, 0x8010
        jal 0x801002DC
        addiu $a0, $a0, -0x06D4        # func_800FF92C
        lui $a0, 0xF000
        ori $a0, $a0, 9                # the SPU's event class
        addiu $a1, $zero, 0x20
        addiu $a2, $zero, 0x2000
        jal 0x80128C5C
        addu $a3, $zero, $zero
        lui $at, 0x8013
        sw $v0, 0x23C8($at)            # transfer_event
        jal 0x80128C9C
        addu $a0, $v0, $zero
        jal 0x80128CFC
        nop
L_801002C4:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x2B0
#@fn a0: the routine that DMA channel 4's completion calls.
func_801002DC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addu $a1, $a0, $zero
        jal 0x8010635C
        addiu $a0, $zero, 4
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
