# The shell's music player, 0x80032740-0x80033B4F, rebuilt from its
# description as translated/bios/shell_music/ reads it; linked at 0x80032740.
# Player variables from 0x80040000 + 0x3D3C on; SPU, DMA and root counter 1
# through their I/O registers.
        .set noreorder
        .set noat
        .text
        .org 0x0
music_start:
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        sw $s0, 16($sp)
        lui $s0, 0xBF80
        lhu $v0, 0x1114($s0)
        lui $v1, 0x8004
        sh $v0, 0x4E84($v1)
        addiu $v0, $zero, 0x100
        sh $v0, 0x1114($s0)
        lui $a0, 0x8003
        jal music_load_own
        addiu $a0, $a0, 0x3B6C
        lui $a0, 0x8004
        lw $v1, 0x3D44($a0)
        lhu $v0, 0x1110($s0)
        nop
        addu $v0, $v0, $v1
        sh $v0, 0x4E86($a0)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24

        .org 0x58
timer_tick:
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        sw $s0, 16($sp)
        lui $s0, 0x8004
        lui $v0, 0xBF80
        lhu $v0, 0x1110($v0)
        lhu $v1, 0x4E86($s0)
        nop
        subu $v0, $v1, $v0
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        bgtz $v0, tick_out
        nop
        jal seq_tick
        nop
        lhu $v0, 0x4E86($s0)
        lw $v1, 0x3D44($s0)
        nop
        addu $v0, $v0, $v1
        sh $v0, 0x4E86($s0)
        lw $v0, 0x3D80($s0)
        addiu $v1, $zero, 60
        beq $v0, $zero, tick_out
        nop
        lw $v0, 0x3D78($s0)
        nop
        bne $v0, $v1, tick_out
        addiu $v0, $zero, 59
        sw $v0, 0x3D78($s0)
tick_out:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24

        .org 0x134
music_end:
        lui $v1, 0x8004
        lhu $v0, 0x4E84($v1)
        lui $v1, 0xBF80
        j sound_stop
        sh $v0, 0x1114($v1)

        .org 0x14C
section_poll:
        lui $v1, 0x8004
        lw $v0, 0x3D3C($v1)
        nop
        beq $v0, $zero, poll_out
        nop
        lw $v1, 0x3D80($v1)
        nop
        beq $v1, $zero, poll_out
        addu $v0, $zero, $zero
        addiu $v0, $zero, 1
        bne $v1, $v0, poll_jump
        lui $v1, 0x8004
        lw $v1, 0x3D78($v1)
        nop
        sltiu $v1, $v1, 31
        bne $v1, $zero, poll_out
        nop
poll_jump:
        lui $v0, 0x8004
        addiu $v1, $zero, 1
        sw $v1, 0x3D5C($v0)
        addiu $v1, $zero, 2
        sw $v1, 0x3D58($v0)
poll_out:
        jr $ra
        nop

        .org 0x1AC
music_enable:
        lui $v1, 0x8004
        lw $v0, 0x3D3C($v1)
        nop
        bne $v0, $zero, enable_out
        addiu $v0, $zero, 1
        sw $v0, 0x3D3C($v1)
        sw $v0, 0x3D5C($v1)
        addiu $v0, $zero, 2
        sw $v0, 0x3D58($v1)
enable_out:
        jr $ra
        nop

        .org 0x1E0
music_disable:
        lui $v1, 0x8004
        sw $zero, 0x3D3C($v1)
        lw $v0, 0x3D80($v1)
        nop
        beq $v0, $zero, disable_out
        addiu $v1, $zero, 1
        bne $v0, $v1, disable_jump
        lui $v1, 0x8004
        lw $v0, 0x3D78($v1)
        nop
        sltiu $v0, $v0, 31
        bne $v0, $zero, disable_out
        nop
disable_jump:
        addiu $v0, $zero, 1
        sw $v0, 0x3D5C($v1)
        addiu $v0, $zero, 3
        sw $v0, 0x3D58($v1)
disable_out:
        jr $ra
        nop

        .org 0x238
music_disable_jump:
        lui $v1, 0x8004
        sw $zero, 0x3D3C($v1)
        addiu $v0, $zero, 1
        sw $v0, 0x3D5C($v1)
        addiu $v0, $zero, 4
        jr $ra
        sw $v0, 0x3D58($v1)

        .org 0x25C
spu_reset:
        lui $v1, 0x1F80
        lw $v0, 0x10F0($v1)
        lui $a0, 0xB
        or $v0, $v0, $a0
        sw $v0, 0x10F0($v1)
        addiu $v0, $zero, 0x3800
        sh $v0, 0x1D80($v1)
        sh $v0, 0x1D82($v1)
        sh $zero, 0x1DAA($v1)
        sh $zero, 0x1D88($v1)
        sh $zero, 0x1D8A($v1)
        ori $v0, $zero, 0xFFFF
        sh $v0, 0x1D8C($v1)
        sh $v0, 0x1D8E($v1)
        addiu $v0, $zero, 4
        sh $v0, 0x1DAC($v1)
        sh $zero, 0x1DB0($v1)
        sh $zero, 0x1DB2($v1)
        sh $zero, 0x1D90($v1)
        sh $zero, 0x1D92($v1)
        sh $zero, 0x1D94($v1)
        sh $zero, 0x1D96($v1)
        sh $zero, 0x1D98($v1)
        sh $zero, 0x1D9A($v1)
        sh $zero, 0x1DB4($v1)
        sh $zero, 0x1DB6($v1)
        ori $v0, $zero, 0x8000
        jr $ra
        sh $v0, 0x1DAA($v1)

        .org 0x2D4
voice_reset:
        sll $a0, $a0, 4
        lui $v0, 0x1F80
        ori $v0, $v0, 0x1C00
        addu $a0, $a0, $v0
        sh $zero, 0($a0)
        sh $zero, 2($a0)
        sh $zero, 4($a0)
        sh $zero, 6($a0)
        addiu $v0, $zero, 15
        sh $v0, 8($a0)
        sh $zero, 12($a0)
        sh $zero, 14($a0)
        jr $ra
        sh $zero, 10($a0)

        .org 0x310
voice_volume:
        lui $v0, 0x8004
        lw $v1, 0x3D40($v0)
        sll $a0, $a0, 4
        lui $v0, 0x1F80
        ori $v0, $v0, 0x1C00
        addu $a0, $a0, $v0
        mult $v1, $a1
        mflo $v0
        srl $v0, $v0, 16
        sh $v0, 0($a0)
        mult $v1, $a2
        mflo $v0
        srl $v0, $v0, 16
        jr $ra
        sh $v0, 2($a0)

        .org 0x350
spu_idle_wait:
        addiu $v1, $zero, 0x7FD
idle_delay:
        addiu $v1, $v1, -1
        bne $v1, $zero, idle_delay
        nop
        lui $v0, 0x1F80
        lhu $v0, 0x1DAE($v0)
        nop
        andi $v0, $v0, 0x7FF
        bne $v0, $zero, spu_idle_wait
        nop
        jr $ra
        nop

        .org 0x380
tempo:
        lui $v0, 0x1F80
        lw $v0, 0x1814($v0)
        lui $v1, 0xBFC8
        lbu $v1, -0xAE($v1)
        lui $a1, 0x10
        and $v0, $v0, $a1
        beq $v0, $zero, tempo_ntsc
        addiu $a1, $zero, 0x45
        bne $v1, $a1, tempo_divide
        ori $v1, $zero, 0x99FE
        b tempo_divide
        ori $v1, $zero, 0x9896
tempo_ntsc:
        bne $v1, $a1, tempo_divide
        ori $v1, $zero, 0x99A8
        ori $v1, $zero, 0x9841
tempo_divide:
        bne $a0, $zero, tempo_store
        divu $zero, $v1, $a0
        break 7
tempo_store:
        mflo $v0
        lui $v1, 0x8004
        jr $ra
        sw $v0, 0x3D44($v1)

        .org 0x3E4
fx_walk:
        lui $v0, 0x8004
        lw $t3, 0x3D68($v0)
        lw $t6, 0x3D88($v0)
        addiu $a3, $v0, 0x4E88
        lui $t1, 0x1F80
        ori $t1, $t1, 0x1C00
        addiu $t4, $v0, 0x372C
        lui $t2, 0x6C
        ori $t2, $t2, 0x3E1D
        addiu $t7, $zero, 1
        addu $t0, $zero, $zero
fx_first_head:
        bne $t0, $t6, fx_first_decode
        nop
        jr $ra
        nop

        .org 0x430
fx_decode:
        lbu $v1, 2($t3)
        lbu $v0, 3($t3)
        andi $v1, $v1, 15
        srl $a0, $v0, 4
        andi $a1, $v0, 15
        sltiu $t5, $v1, 15
        sll $v1, $v1, 2
fx_dispatch:
        beq $t5, $zero, fx_next
        addu $v1, $v1, $t4
        lw $v1, 0($v1)
        nop
        jr $v1
        nop

        .org 0x464
fx_arpeggio:
        beq $v0, $zero, fx_next
        nop
        lui $v1, 0x8004
        lw $v1, 0x3D70($v1)
        addiu $a2, $zero, 3
        andi $v1, $v1, 0xFF
        divu $zero, $v1, $a2
        mfhi $v1
        addiu $a2, $zero, 1
        beq $v1, $a2, fx_arpeggio_x
        addiu $a2, $zero, 2
        beq $v1, $a2, fx_arpeggio_y
        nop
fx_arpeggio_base:
        lh $v0, 2($a3)
        nop
fx_pitch:
        beq $v0, $zero, fx_next
        sll $v0, $v0, 1
        div $zero, $t2, $v0
        mflo $v0
        ori $v1, $zero, 0xAC44
        sll $v0, $v0, 12
        div $zero, $v0, $v1
        mflo $v0
        j fx_next
        sh $v0, 4($t1)

        .org 0x4DC
fx_next:
        addiu $t0, $t0, 1
fx_next_counted:
        addiu $t3, $t3, 4
        addiu $a3, $a3, 16
        bne $t0, $t6, fx_decode
        addiu $t1, $t1, 16
        lw $ra, 20($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24

        .org 0x500
fx_arpeggio_x:
        lhu $v1, 0($a3)
        nop
        addu $v1, $v1, $a0
fx_arpeggio_note:
        sltiu $a2, $v1, 576
        beq $a2, $zero, fx_arpeggio_base
        sll $v1, $v1, 1
        addu $v1, $v1, $t4
        lhu $v0, 0xA8($v1)
        j fx_pitch
        nop

        .org 0x528
fx_arpeggio_y:
        lhu $v1, 0($a3)
        j fx_arpeggio_note
        addu $v1, $v1, $a1

        .org 0x534
fx_slide_up:
        lh $v1, 2($a3)
        nop
        subu $v0, $v1, $v0
        slti $a2, $v0, 108
        beq $a2, $zero, fx_slide_store
        nop
        addiu $v0, $zero, 108
fx_slide_store:
        sh $v0, 2($a3)
        j fx_pitch

        .org 0x558
fx_slide_down:
        lh $v1, 2($a3)
        nop
        addu $v0, $v1, $v0
        slti $a2, $v0, 908
        bne $a2, $zero, fx_slide_store
        nop
        b fx_slide_store
        addiu $v0, $zero, 907

        .org 0x578
fx_slide_porta:
        lbu $a2, 7($a3)
        sltiu $v1, $v0, 17
        beq $v1, $zero, fx_slide_porta_up
        addu $v1, $a2, $a0
        subu $a2, $a2, $v0
        bgez $a2, fx_slide_porta_store
        nop
        addu $a2, $zero, $zero
fx_slide_porta_store:
        sb $a2, 7($a3)
        sll $a1, $a2, 8
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        addu $a2, $a1, $zero
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal voice_volume
        addu $a0, $t0, $zero

        .org 0x5D4
fx_porta:
        lh $v0, 2($a3)
        lhu $v1, 4($a3)
        lbu $a2, 6($a3)
        slt $a0, $v0, $v1
        beq $a0, $zero, fx_porta_not_up
        slt $a0, $v1, $v0
        addu $v0, $v0, $a2
        slt $a0, $v1, $v0
        beq $a0, $zero, fx_porta_store
        nop
fx_porta_on_target:
        b fx_porta_store
        addu $v0, $v1, $zero
fx_porta_not_up:
        beq $a0, $zero, fx_porta_store
        nop
        subu $v0, $v0, $a2
        slt $a0, $v0, $v1
        bne $a0, $zero, fx_porta_on_target
        nop
        b fx_porta_store
        nop
fx_slide_porta_up:
        addu $a2, $v1, $zero
        sltiu $a1, $a2, 64
        bne $a1, $zero, fx_slide_porta_up_set
        nop
        addiu $a2, $zero, 63
fx_slide_porta_up_set:
        j fx_slide_porta_store
        nop
fx_porta_store:
        j fx_pitch
        sh $v0, 2($a3)

        .org 0x65C
fx_slide_vibrato:
        lbu $a2, 7($a3)
        sltiu $v1, $v0, 17
        beq $v1, $zero, fx_slide_vibrato_up
        addu $v1, $a2, $a0
        subu $a2, $a2, $v0
        bgez $a2, fx_slide_vibrato_store
        nop
        addu $a2, $zero, $zero
fx_slide_vibrato_store:
        sb $a2, 7($a3)
        sll $a1, $a2, 8
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        addu $a2, $a1, $zero
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal voice_volume
        addu $a0, $t0, $zero

        .org 0x6B8
fx_vibrato:
        lb $v1, 9($a3)
        lbu $a2, 13($a3)
        andi $a0, $v1, 31
        andi $a2, $a2, 3
        addiu $a1, $zero, 1
        bne $a2, $a1, fx_vibrato_not_ramp
        addiu $a1, $zero, 2
        bgez $v1, fx_vibrato_wave
        sll $v0, $a0, 3
        b fx_vibrato_wave
        xori $v0, $v0, 0xFF
fx_vibrato_not_ramp:
        beq $a2, $a1, fx_vibrato_wave
        addiu $v0, $zero, 255
        addu $v0, $t4, $a0
        lbu $v0, 0x528($v0)
fx_vibrato_wave:
        lbu $a1, 11($a3)
        lh $t8, 2($a3)
        srl $a2, $a1, 4
        mult $a2, $v0
        andi $a1, $a1, 15
        mflo $v0
        srl $v0, $v0, 7
        bgez $v1, fx_vibrato_plus
        addu $v1, $v1, $a1
        b fx_vibrato_move
        subu $v0, $t8, $v0
fx_vibrato_plus:
        addu $v0, $t8, $v0
fx_vibrato_move:
        sll $v1, $v1, 24
        sra $v1, $v1, 24
        slti $a0, $v1, 32
        j fx_vibrato_wrap
        sll $a0, $a0, 6
fx_slide_vibrato_up:
        addu $a2, $v1, $zero
        sltiu $a1, $a2, 64
        bne $a1, $zero, fx_slide_vibrato_up_set
        nop
        addiu $a2, $zero, 63
fx_slide_vibrato_up_set:
        j fx_slide_vibrato_store
        nop
fx_vibrato_wrap:
        addiu $v1, $v1, -64
        addu $v1, $v1, $a0
        j fx_pitch
        sb $v1, 9($a3)

        .org 0x768
fx_tremolo:
        lb $v1, 10($a3)
        lbu $a2, 13($a3)
        andi $a0, $v1, 31
        srl $a2, $a2, 4
        andi $a2, $a2, 3
        addiu $a1, $zero, 1
        bne $a2, $a1, fx_tremolo_not_ramp
        addiu $a1, $zero, 2
        sll $v0, $a0, 3
        bgez $v1, fx_tremolo_wave
        addiu $a1, $zero, 255
        b fx_tremolo_wave
        subu $v0, $a1, $v0
fx_tremolo_not_ramp:
        beq $a2, $a1, fx_tremolo_wave
        addiu $v0, $zero, 255
        addu $v0, $t4, $a0
        lbu $v0, 0x528($v0)
        nop
fx_tremolo_wave:
        lbu $a1, 12($a3)
        nop
        srl $a2, $a1, 4
        mult $a2, $v0
        andi $a1, $a1, 15
        mflo $v0
        srl $v0, $v0, 6
        lbu $a2, 7($a3)
        bgez $v1, fx_tremolo_plus
        nop
        b fx_tremolo_move
        subu $a2, $a2, $v0
fx_tremolo_plus:
        addu $a2, $a2, $v0
fx_tremolo_move:
        addu $v1, $v1, $a1
        sll $v1, $v1, 24
        sra $v1, $v1, 24
        slti $a0, $v1, 32
        bne $a0, $zero, fx_tremolo_store
        nop
        addiu $v1, $v1, -64
fx_tremolo_store:
        sb $v1, 10($a3)
fx_volume_tail:
        slti $a0, $a2, 64
        bne $a0, $zero, fx_volume_low
        nop
        addiu $a2, $zero, 63
fx_volume_low:
        bgez $a2, fx_volume_set
        nop
        addu $a2, $zero, $zero
fx_volume_set:
        sll $a1, $a2, 8
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        addu $a2, $a1, $zero
        jal voice_volume
        addu $a0, $t0, $zero
        j fx_next_counted
        addiu $t0, $t0, 1

        .org 0x860
fx_slide:
        lbu $a2, 7($a3)
        sltiu $v1, $v0, 17
        bne $v1, $zero, fx_slide_down_by
        addu $v1, $a2, $a0
        sltiu $a1, $v1, 64
        bne $a1, $zero, fx_slide_volume
        addu $a2, $v1, $zero
        b fx_slide_volume
        addiu $a2, $zero, 63
fx_slide_down_by:
        subu $a2, $a2, $v0
        bgez $a2, fx_slide_volume
        nop
        addu $a2, $zero, $zero
fx_slide_volume:
        j fx_volume_tail
        sb $a2, 7($a3)

        .org 0x89C
fx_extended:
        addiu $v1, $zero, 9
        bne $a0, $v1, fx_extended_cut
        addiu $v1, $zero, 12
        beq $a1, $zero, fx_next
        lui $v1, 0x8004
        lw $v1, 0x3D70($v1)
        nop
        divu $zero, $v1, $a1
        mfhi $v1
        bne $v1, $zero, fx_next
        sllv $v0, $t7, $t0
        lui $v1, 0x1F80
        sh $v0, 0x1D88($v1)
        srl $v0, $v0, 16
        sh $v0, 0x1D8A($v1)
        j fx_next_counted
        addiu $t0, $t0, 1
fx_extended_cut:
        bne $a0, $v1, fx_next
        lui $v1, 0x8004
        lw $v1, 0x3D70($v1)
        nop
        bne $v1, $a1, fx_next
        nop
        sb $zero, 7($a3)
        j fx_volume_tail
        addu $a2, $zero, $zero

        nop                     # padding, never run
        nop
fx_first_decode:
        lbu $v0, 2($t3)
        nop
        andi $v0, $v0, 15
        sltiu $v0, $v0, 15
        bne $v0, $zero, fx_frame
        nop
        addiu $t0, $t0, 1
        addiu $t3, $t3, 4
        addiu $a3, $a3, 16
        j fx_first_head
        addiu $t1, $t1, 16
fx_frame:
        addiu $sp, $sp, -24
        j fx_decode
        sw $ra, 20($sp)

        .org 0x948
sample_upload:
        srl $v0, $a1, 6
        andi $a1, $a1, 0x3F
        sltu $a1, $zero, $a1
        addu $a2, $v0, $a1
        lui $v1, 0x1F80
        addiu $v0, $zero, 0x202
        sh $v0, 0x1DA6($v1)
        lhu $v0, 0x1DAA($v1)
        nop
        andi $v0, $v0, 0xFFCF
        ori $v0, $v0, 0x20
        sh $v0, 0x1DAA($v1)
upload_mode:
        lhu $v0, 0x1DAA($v1)
        nop
        andi $v0, $v0, 0x30
        xori $v0, $v0, 0x20
        bne $v0, $zero, upload_mode
        nop
        lw $v0, 0x1014($v1)
        lui $a1, 0xF0FF
        ori $a1, $a1, 0xFFFF
        and $v0, $v0, $a1
        sw $v0, 0x1014($v1)
        sw $a0, 0x10C0($v1)
        sll $a2, $a2, 16
        ori $a2, $a2, 0x10
        sw $a2, 0x10C4($v1)
        lui $v0, 0x100
        ori $v0, $v0, 0x201
        sw $v0, 0x10C8($v1)
upload_wait:
        lw $v0, 0x10C8($v1)
        lui $a1, 0x100
        and $v0, $v0, $a1
        bne $v0, $zero, upload_wait
        nop
        jr $ra
        nop

        .org 0x9E4
format_check:
        lb $v0, 1080($a0)
        addiu $v1, $zero, 0x48
        bne $v0, $v1, format_count
        addiu $v0, $zero, -1
        lb $v0, 1081($a0)
        addiu $v1, $zero, 0x49
        bne $v0, $v1, format_hm
        addiu $v1, $zero, 0x4D
        lb $v0, 1082($a0)
        addiu $v1, $zero, 0x54
        bne $v0, $v1, format_count
        addiu $v0, $zero, -1
        lbu $v0, 1083($a0)
        b format_count
        addiu $v0, $v0, -0x30
format_hm:
        bne $v0, $v1, format_count
        addiu $v0, $zero, -1
        lbu $v0, 1082($a0)
        lbu $v1, 1083($a0)
        addiu $v0, $v0, -0x30
        addiu $v1, $v1, -0x30
        addu $v1, $v1, $v0
        addu $v1, $v1, $v0
        sll $v0, $v0, 3
        addu $v0, $v0, $v1
format_count:
        sltiu $v1, $v0, 25
        subu $v1, $zero, $v1
        jr $ra
        and $v0, $v0, $v1

        .org 0xA58
music_load:
        addiu $sp, $sp, -40
        sw $ra, 32($sp)
        sw $s3, 28($sp)
        sw $s2, 24($sp)
        sw $s1, 20($sp)
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        jal spu_reset
        addu $s1, $a1, $zero
        jal format_check
        addu $a0, $s0, $zero
        lui $s3, 0x8004
        beq $v0, $zero, load_out
        sw $v0, 0x3D88($s3)
        addiu $t0, $zero, 0x1010
        addiu $t1, $s0, 20
        addiu $t2, $s3, 0x500C
        addiu $t3, $s3, 0x5088
load_sample:
        srl $v0, $t0, 4
        sh $v0, 0($t2)
        lbu $v0, 24($t1)
        lbu $v1, 25($t1)
        sb $v0, 2($t2)
        sb $v1, 3($t2)
        lbu $v0, 22($t1)
        lbu $v1, 23($t1)
        sll $v0, $v0, 8
        addu $v0, $v0, $v1
        addu $t0, $t0, $v0
        addiu $t2, $t2, 4
        bne $t2, $t3, load_sample
        addiu $t1, $t1, 30
        addiu $t1, $s0, 952
        sw $t1, 0x5008($s3)
        lbu $v0, 950($s0)
        addiu $t2, $s0, 1080
        sw $v0, 0x3D84($s3)
        addu $t4, $zero, $zero
load_order:
        lbu $v0, 0($t1)
        addiu $t1, $t1, 1
        sltu $v1, $t4, $v0
        beq $v1, $zero, load_order_next
        nop
        addu $t4, $v0, $zero
load_order_next:
        bne $t1, $t2, load_order
        nop
        addiu $s2, $t4, 1
        lw $v0, 0x3D88($s3)
        nop
        mult $s2, $v0
        mflo $s2
        sll $s2, $s2, 8
        addiu $a1, $t0, -0x1010
        addiu $v0, $zero, -1
        beq $s1, $v0, load_state
        nop
        bne $s1, $zero, load_upload
        addu $a0, $s1, $zero
        addu $a0, $s0, $s2
        addiu $a0, $a0, 1084
load_upload:
        jal sample_upload
        nop
load_state:
        lbu $v0, 952($s0)
        sw $zero, 0x3D80($s3)
        sw $v0, 0x3D7C($s3)
        sw $zero, 0x3D78($s3)
        addiu $v1, $zero, 6
        sw $v1, 0x3D74($s3)
        sw $v1, 0x3D70($s3)
        lw $v1, 0x3D88($s3)
        nop
        mult $v1, $v0
        mflo $v1
        sll $v1, $v1, 8
        addu $v1, $v1, $s0
        addiu $v1, $v1, 1084
        sw $v1, 0x3D68($s3)
        addu $s1, $zero, $zero
load_voice:
        jal voice_reset
        addu $a0, $s1, $zero
        slti $v0, $s1, 23
        bne $v0, $zero, load_voice
        addiu $s1, $s1, 1
        sw $zero, 0x3D64($s3)
        sw $zero, 0x3D5C($s3)
        sw $zero, 0x3D50($s3)
        sw $zero, 0x3D4C($s3)
        sb $zero, 0x3D54($s3)
        addiu $a0, $s3, 0x4E88
        addu $a1, $zero, $zero
        jal 0x80030C60
        addiu $a2, $zero, 384
        lui $v0, 0x1F80
        ori $v1, $zero, 0xC000
        sh $v1, 0x1DAA($v0)
        jal tempo
        addiu $a0, $zero, 125
        addiu $v0, $s2, 132
load_out:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40

        .org 0xC44
music_load_own:
        j music_load
        addu $a1, $zero, $zero

        .org 0xC4C
sound_stop:
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        jal spu_reset
        sw $s0, 16($sp)
        addu $s0, $zero, $zero
stop_voice:
        jal voice_reset
        addu $a0, $s0, $zero
        slti $v0, $s0, 23
        bne $v0, $zero, stop_voice
        addiu $s0, $s0, 1
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24

        .org 0xC84
seq_tick:
        addiu $sp, $sp, -64
        sw $ra, 60($sp)
        sw $fp, 56($sp)
        sw $s7, 52($sp)
        sw $s6, 48($sp)
        sw $s5, 44($sp)
        sw $s4, 40($sp)
        sw $s3, 36($sp)
        sw $s2, 32($sp)
        sw $s1, 28($sp)
        sw $s0, 24($sp)
        lui $s0, 0x8004
        lbu $s1, 0x3D54($s0)
        lw $v0, 0x3D70($s0)
        lw $v1, 0x3D74($s0)
        addiu $v0, $v0, 1
        sw $v0, 0x3D70($s0)
        sltu $v0, $v0, $v1
        beq $v0, $zero, seq_row_start
        nop
        nop
seq_per_tick:
        jal fx_walk
        nop
        b seq_return
        sb $s1, 0x3D54($s0)
seq_row_start:
        sw $zero, 0x3D70($s0)
        bne $s1, $zero, seq_delay_step
        nop
        lw $v0, 0x3D5C($s0)
        lw $a0, 0x3D84($s0)
        beq $v0, $zero, seq_break
        nop
        lw $v1, 0x3D58($s0)
        sw $zero, 0x3D78($s0)
        sltu $v0, $v1, $a0
        bne $v0, $zero, seq_jump_to
        nop
        addu $v1, $zero, $zero
seq_jump_to:
        sw $v1, 0x3D80($s0)
        lw $v0, 0x5008($s0)
        nop
        addu $v0, $v0, $v1
        lbu $v0, 0($v0)
        nop
        sw $v0, 0x3D7C($s0)
seq_break:
        lw $v0, 0x3D64($s0)
        nop
        beq $v0, $zero, seq_row_ptr
        nop
        lw $v0, 0x3D60($s0)
        nop
        srl $v1, $v0, 4
        andi $v0, $v0, 15
        sll $a1, $v1, 2
        addu $a1, $a1, $v1
        sll $a1, $a1, 1
        addu $v0, $a1, $v0
        sltiu $v1, $v0, 64
        bne $v1, $zero, seq_break_row
        nop
        addu $v0, $zero, $zero
seq_break_row:
        sw $v0, 0x3D78($s0)
        lw $v0, 0x3D5C($s0)
        nop
        beq $v0, $zero, seq_row_ptr
        nop
        lw $v1, 0x3D80($s0)
        nop
        addiu $v1, $v1, 1
        sltu $v0, $v1, $a0
        bne $v0, $zero, seq_break_position
        nop
        addu $v1, $zero, $zero
seq_break_position:
        sw $v1, 0x3D80($s0)
        lw $v0, 0x5008($s0)
        nop
        addu $v0, $v0, $v1
        lbu $v0, 0($v0)
        nop
        sw $v0, 0x3D7C($s0)
seq_row_ptr:
        lw $s6, 0x3D88($s0)
        lw $v0, 0x3D7C($s0)
        lw $v1, 0x3D78($s0)
        sll $v0, $v0, 6
        addu $v0, $v0, $v1
        mult $v0, $s6
        lw $v1, 0x5008($s0)
        mflo $v0
        sll $v0, $v0, 2
        addu $v0, $v0, $v1
        addiu $t5, $v0, 132
        sw $t5, 0x3D68($s0)
        sw $zero, 0x3D64($s0)
        sw $zero, 0x3D5C($s0)
        addiu $v0, $s0, 0x3768
        sw $v0, 16($sp)
        addu $s2, $s0, $zero
        addu $s3, $s0, $zero
        addu $s4, $s0, $zero
        addu $s7, $s0, $zero
        addu $t7, $s0, $zero
        addu $t9, $s0, $zero
        addiu $s1, $s0, 0x500C
        addiu $a3, $s0, 0x4E88
        lui $t6, 0x1F80
        ori $t6, $t6, 0x1C00
        addu $t1, $zero, $zero

        nop                     # padding, never run
        nop
seq_channel_head:
        beq $t1, $s6, seq_row_end
        nop
        j seq_channel
        nop
seq_row_end:
        lw $v0, 0x3D78($s0)
        lw $v1, 0x3D64($s0)
        addiu $v0, $v0, 1
        sltiu $a0, $v0, 64
        beq $a0, $zero, seq_next_position
        nop
        bne $v1, $zero, seq_next_position
        nop
        sw $v0, 0x3D78($s0)

        .org 0xE6C
seq_return:
        lw $ra, 60($sp)
        lw $fp, 56($sp)
        lw $s7, 52($sp)
        lw $s6, 48($sp)
        lw $s5, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 64
seq_channel:
        lbu $v0, 0($t5)
        lbu $v1, 2($t5)
        lbu $t4, 1($t5)
        lbu $t0, 3($t5)
        andi $a0, $v0, 0xF0
        srl $a1, $v1, 4
        or $t8, $a0, $a1
        andi $a0, $v0, 0x0F
        sll $a0, $a0, 8
        addu $t4, $a0, $t4
        andi $t3, $v1, 0x0F
        srl $s5, $t0, 4
        andi $t2, $t0, 15
        addiu $v0, $zero, 9
        beq $t3, $v0, seq_sample
        nop
        sh $zero, 14($a3)
seq_sample:
        beq $t8, $zero, seq_note
        nop
        addiu $t8, $t8, -1
        sb $t8, 8($a3)
        sll $v0, $t8, 2
        addu $v0, $v0, $s1
        lbu $v1, 3($v0)
        nop
        slti $a0, $v1, 64
        bne $a0, $zero, seq_volume
        nop
        addiu $v1, $zero, 63
seq_volume:
        sb $v1, 7($a3)
        addiu $a0, $zero, 7
        beq $t3, $a0, seq_start_address
        sll $a1, $v1, 8
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        addu $a2, $a1, $zero
        jal voice_volume
        addu $a0, $t1, $zero
seq_start_address:
        sll $v0, $t8, 2
        addu $v0, $v0, $s1
        lhu $v0, 0($v0)
        lhu $v1, 14($a3)
        sll $v0, $v0, 4
        addu $v0, $v0, $v1
        srl $v0, $v0, 3
        sh $v0, 6($t6)
seq_note:
        beq $t4, $zero, seq_dispatch
        lui $v0, 0x8004
        addiu $v0, $v0, 0x381A
        addiu $a0, $zero, 35
seq_search:
        lhu $v1, 0($v0)
        nop
        beq $v1, $t4, seq_found
        nop
        addiu $a0, $a0, -1
        bgez $a0, seq_search
        addiu $v0, $v0, -2
        b seq_waves
        nop
seq_found:
        lbu $v0, 8($a3)
        nop
        sll $v0, $v0, 2
        addu $v0, $v0, $s1
        lbu $v0, 2($v0)
        nop
        sll $v1, $v0, 3
        addu $v1, $v1, $v0
        sll $v1, $v1, 2
        addu $v1, $v1, $a0
        sh $v1, 0($a3)
seq_waves:
        lbu $v0, 13($a3)
        nop
        andi $v1, $v0, 0x0C
        bne $v1, $zero, seq_keep_vibrato
        nop
        sb $zero, 9($a3)
seq_keep_vibrato:
        sltiu $v1, $v0, 0x40
        beq $v1, $zero, seq_keep_tremolo
        nop
        sb $zero, 10($a3)
seq_keep_tremolo:
        addiu $v0, $t3, -3
        andi $v0, $v0, 0xFD
        beq $v0, $zero, seq_pitch
        nop
        jal spu_idle_wait
        nop
        addiu $v0, $zero, 1
        sllv $v0, $v0, $t1
        lui $v1, 0x1F80
        sh $v0, 0x1D88($v1)
        srl $v0, $v0, 16
        sh $v0, 0x1D8A($v1)
        lhu $v0, 0($a3)
        lui $v1, 0x8004
        sll $v0, $v0, 1
        addu $v0, $v0, $v1
        lhu $v0, 0x37D4($v0)
        nop
        sh $v0, 2($a3)
seq_pitch:
        lh $v0, 2($a3)
        nop
        beq $v0, $zero, seq_dispatch
        sll $v0, $v0, 1
        lui $v1, 0x6C
        ori $v1, $v1, 0x3E1D
        div $zero, $v1, $v0
        mflo $v0
        ori $v1, $zero, 0xAC44
        sll $v0, $v0, 12
        div $zero, $v0, $v1
        mflo $v0
        sh $v0, 4($t6)
seq_dispatch:
        addiu $v0, $t3, -3
        sltiu $v1, $v0, 13
        beq $v1, $zero, row_continue
        sll $v0, $v0, 2
        lw $v1, 16($sp)
        nop
        addu $v0, $v0, $v1
        lw $v0, 0($v0)
        nop
        jr $v0
        nop

        .org 0x10C0
row_porta:
        beq $t0, $zero, row_porta_target
        nop
        sb $t0, 6($a3)
row_porta_target:
        beq $t4, $zero, row_continue
        nop
        lhu $v0, 0($a3)
        lui $v1, 0x8004
        sll $v0, $v0, 1
        addu $v0, $v0, $v1
        lhu $v0, 0x37D4($v0)
        nop
        j row_continue
        sh $v0, 4($a3)
row_continue:
        addiu $t5, $t5, 4
row_continue_stepped:
        addiu $t1, $t1, 1
        addiu $a3, $a3, 16
        j seq_channel_head
        addiu $t6, $t6, 16

        .org 0x1108
row_vibrato:
        lbu $v0, 11($a3)
        beq $s5, $zero, row_vibrato_depth
        nop
        andi $v0, $v0, 0xF0
        or $v0, $v0, $s5
row_vibrato_depth:
        beq $t2, $zero, row_vibrato_store
        nop
        andi $v0, $v0, 0x0F
        sll $v1, $t2, 4
        or $v0, $v0, $v1
row_vibrato_store:
        j row_continue
        sb $v0, 11($a3)

        .org 0x1144
row_tremolo:
        lbu $v0, 12($a3)
        beq $s5, $zero, row_tremolo_depth
        nop
        andi $v0, $v0, 0xF0
        or $v0, $v0, $s5
row_tremolo_depth:
        beq $t2, $zero, row_tremolo_store
        nop
        andi $v0, $v0, 0x0F
        sll $v1, $t2, 4
        or $v0, $v0, $v1
row_tremolo_store:
        j row_continue
        sb $v0, 12($a3)

        .org 0x1180
row_offset:
        beq $t0, $zero, row_continue
        sll $v0, $t0, 7
        j row_continue
        sh $v0, 14($a3)

        .org 0x1190
row_jump:
        lw $v0, 0x3D5C($s0)
        addiu $v1, $zero, 1
        bne $v0, $zero, row_continue
        nop
        sw $v1, 0x3D5C($s0)
        j row_continue
        sw $t0, 0x3D58($s0)

        .org 0x11B0
row_volume:
        addu $a2, $t0, $zero
        sltiu $v0, $a2, 65
        bne $v0, $zero, row_volume_store
        nop
        addiu $a2, $zero, 63
row_volume_store:
        sb $a2, 7($a3)
        nop
row_volume_tail:
        sll $a1, $a2, 8
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        addu $a2, $a1, $zero
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal voice_volume
        addu $a0, $t1, $zero
        j row_continue_stepped
        addiu $t5, $t5, 4

        .org 0x1210
row_break:
        lw $v0, 0x3D64($s0)
        addiu $v1, $zero, 1
        bne $v0, $zero, row_continue
        nop
        sw $v1, 0x3D64($s0)
        j row_continue
        sw $t0, 0x3D60($s0)

        .org 0x1230
row_extended:
        addiu $v0, $s5, -1
        andi $v0, $v0, 0xFF
        sltiu $v1, $v0, 14
        beq $v1, $zero, row_continue
        sll $v0, $v0, 2
        lui $v1, 0x8004
        addu $v0, $v0, $v1
        lw $v0, 0x379C($v0)
        nop
        jr $v0
        nop

        .org 0x1260
row_fine_up:
        lh $v0, 2($a3)
        nop
        subu $v0, $v0, $t2
row_pitch:
        sh $v0, 2($a3)
        beq $v0, $zero, row_pitch_done
        sll $v0, $v0, 1
        lui $v1, 0x6C
        ori $v1, $v1, 0x3E1D
        div $zero, $v1, $v0
        mflo $v0
        ori $v1, $zero, 0xAC44
        sll $v0, $v0, 12
        div $zero, $v0, $v1
        mflo $v0
        sh $v0, 4($t6)
row_pitch_done:
        j row_continue_stepped
        addiu $t5, $t5, 4

        .org 0x12B4
row_fine_down:
        lh $v0, 2($a3)
        j row_pitch
        addu $v0, $v0, $t2

        .org 0x12C0
row_vibrato_wave:
        lbu $v0, 13($a3)
        nop
        andi $v0, $v0, 0xF0
        or $v0, $v0, $t2
        j row_continue
        sb $v0, 13($a3)

        .org 0x12D8
row_finetune:
        sll $v0, $t8, 2
        addu $v0, $v0, $s1
        j row_continue
        sb $t2, 2($v0)

        .org 0x12F0
row_loop:
        lw $v0, 0x3D4C($s0)
        nop
        bne $v0, $zero, row_loop_count
        addiu $v0, $v0, -1
        addu $v0, $t2, $zero
row_loop_count:
        sw $v0, 0x3D4C($s0)
        beq $v0, $zero, row_continue
        nop
        lw $v1, 0x3D50($s0)
        nop
        j row_continue
        sw $v1, 0x3D78($s0)

        .org 0x1328
row_tremolo_wave:
        lbu $v0, 13($a3)
        sll $v1, $t2, 4
        andi $v0, $v0, 0x0F
        or $v0, $v0, $v1
        j row_continue
        sb $v0, 13($a3)

        .org 0x1340
row_fine_volume_up:
        lbu $v0, 7($a3)
        nop
        addu $a2, $v0, $t2
        sltiu $v0, $a2, 64
        bne $v0, $zero, row_fine_volume
        nop
        addiu $a2, $zero, 63
        nop
row_fine_volume:
        j row_volume_tail
        sb $a2, 7($a3)

        .org 0x136C
row_fine_volume_down:
        lbu $v0, 7($a3)
        nop
        subu $a2, $v0, $t2
        bgez $a2, row_fine_volume
        nop
        addu $a2, $zero, $zero
        j row_volume_tail
        sb $a2, 7($a3)

        .org 0x1394
row_delay:
        j row_continue
        sb $t2, 0x3D54($s0)

        .org 0x139C
row_speed:
        beq $t0, $zero, row_continue
        sltiu $v0, $t0, 32
        beq $v0, $zero, row_tempo
        nop
        j row_continue
        sw $t0, 0x3D74($s0)
row_tempo:
        jal tempo
        addu $a0, $t0, $zero
        j row_continue_stepped
        addiu $t5, $t5, 4

        .org 0x13C4
seq_next_position:
        lw $v0, 0x3D80($s0)
        lw $v1, 0x3D84($s0)
        addiu $v0, $v0, 1
        sw $zero, 0x3D78($s0)
        sltu $a0, $v0, $v1
        bne $a0, $zero, seq_next_set
        nop
        addu $v0, $zero, $zero
seq_next_set:
        sw $v0, 0x3D80($s0)
        lw $v1, 0x5008($s0)
        nop
        addu $v1, $v1, $v0
        lbu $v1, 0($v1)
        nop
        j seq_return
        sw $v1, 0x3D7C($s0)

        .org 0x1408
seq_delay_step:
        j seq_per_tick
        addiu $s1, $s1, -1

