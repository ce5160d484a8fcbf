        .set noreorder
        .set noat
        .text
# The music file set-up, the music requests and track set-up, the volume
# setter, the per-frame CD music controller and the music flag setters,
# 0x800E46DC-0x800E4F83; linked at 0x800E46DC.
# The 24 music files looked up once: record, first sector, an end mark 500
# sectors before the end and the BCD position of each; a file not found
# keeps what its entries held. s2: i, s3: 4i, s0: record i, s4: name word
# i, s1, s5: entry i of the sectors and the end marks.
func_800E46DC:
        addiu $sp, $sp, -48
        sw $s5, 36($sp)
        sw $s4, 32($sp)
        sw $s3, 28($sp)
        sw $s2, 24($sp)
        sw $s1, 20($sp)
        sw $s0, 16($sp)
        sw $ra, 40($sp)
        jal 0x80106FD4
        addu $s2, $zero, $zero
        addu $s3, $zero, $zero
        lui $s0, 0x8018
        addiu $s0, $s0, 0x43C8        # guest_music_files
        lui $s4, 0x8013
        addiu $s4, $s4, -0x294C       # guest_music_file_names
        lui $s1, 0x8018
        addiu $s1, $s1, 0x4608        # guest_music_sectors
        addiu $s5, $s1, 0x60          # guest_music_end_marks
L_800E4724:
        lw $a1, 0($s4)
        jal 0x80108E1C
        addu $a0, $s0, $zero
        beq $v0, $zero, L_800E476C
        nop
        jal 0x8010763C
        addu $a0, $s0, $zero
        lw $v1, 4($s0)
        sw $v0, 0($s1)
        srl $v1, $v1, 11
        addu $v0, $v0, $v1
        addiu $v0, $v0, -500
        sw $v0, 0($s5)
        lw $a0, 0($s1)
        lui $a1, 0x8018
        addiu $a1, $a1, 0x46C8        # guest_music_locations
        jal 0x80107538
        addu $a1, $s3, $a1
L_800E476C:
        addiu $s2, $s2, 1
        addiu $s3, $s3, 4
        addiu $s0, $s0, 24
        addiu $s4, $s4, 4
        addiu $s1, $s1, 4
        slti $v0, $s2, 24
        bne $v0, $zero, L_800E4724
        addiu $s5, $s5, 4
        addiu $v0, $zero, -1
        sw $v0, 944($gp)              # guest_music_number
        lw $ra, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 48
# The stop request: music -1.
func_800E47B8:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x800E48B4
        addiu $a0, $zero, -1
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# a0: repeat choice, a1: -1 for a stop, else guest_music_selection. The
# repeat flags are set after the set-up, which clears them. s0: a0.
func_800E47D8:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        addiu $v0, $zero, -1
        beq $a1, $v0, L_800E47FC
        sw $ra, 20($sp)
        lui $a0, 0x8014
        j L_800E4800
        lw $a0, -0x4618($a0)          # guest_music_selection
L_800E47FC:
        addiu $a0, $zero, -1
L_800E4800:
        jal 0x800E48B4
        nop
        jal 0x800E4944
        nop
        beq $s0, $zero, L_800E4828
        nop
        jal 0x800E4F60
        nop
        j L_800E4830
        nop
L_800E4828:
        jal 0x800E4F74
        nop
L_800E4830:
        sw $zero, 972($gp)            # guest_music_start_kind
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# As func_800E47D8 with the start kind 1.
func_800E4844:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        addiu $v0, $zero, -1
        beq $a1, $v0, L_800E4868
        sw $ra, 20($sp)
        lui $a0, 0x8014
        j L_800E486C
        lw $a0, -0x4618($a0)          # guest_music_selection
L_800E4868:
        addiu $a0, $zero, -1
L_800E486C:
        jal 0x800E48B4
        nop
        jal 0x800E4944
        nop
        beq $s0, $zero, L_800E4894
        nop
        jal 0x800E4F60
        nop
        j L_800E489C
        nop
L_800E4894:
        jal 0x800E4F74
        nop
L_800E489C:
        addiu $v0, $zero, 1
        sw $v0, 972($gp)              # guest_music_start_kind
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# a0: the music asked for; the current one into v1.
func_800E48B4:
        lw $v1, 944($gp)              # guest_music_number
# a0: requested, v1: current. The same music again changes nothing; a
# change stops the drive and parks the controller at -1 for the set-up,
# a change to -1 mutes it at state 20. s0: -1.
func_800E48B8:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        bne $a0, $v1, L_800E48E8
        addiu $s0, $zero, -1
        bne $v1, $s0, L_800E4934
        addiu $v0, $zero, 20
        # no music: muted, state 20
L_800E48D4:
        sw $v0, 960($gp)              # guest_music_state
        jal 0x800E49F0
        addu $a0, $zero, $zero
        j L_800E4934
        nop
L_800E48E8:
        sw $v1, 912($gp)              # guest_music_previous
        sw $a0, 944($gp)              # guest_music_number
        sw $zero, 960($gp)
        sw $zero, 932($gp)            # guest_music_prepared
        sw $zero, 928($gp)
        jal 0x800E4F54
        nop
        jal 0x800E4F60
        nop
        lw $v0, 944($gp)
        addiu $a0, $zero, 8
        beq $v0, $s0, L_800E48D4
        addiu $v0, $zero, 20
        jal 0x80107214
        addu $a1, $zero, $zero
        sw $s0, 960($gp)
        sh $zero, 976($gp)
        jal 0x800E49F0
        addiu $a0, $zero, 127
L_800E4934:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
# The track set-up, once per change of music.
func_800E4944:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x800E4964
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# The prepared flag into v0.
func_800E4964:
        lw $v0, 932($gp)              # guest_music_prepared
# v0: prepared. Music n's record, its first sector and its end (start plus
# its unsigned length, wrapping), and state 30.
func_800E4968:
        addiu $sp, $sp, -24
        bne $v0, $zero, L_800E49E0
        sw $ra, 16($sp)
        lw $v0, 944($gp)              # guest_music_number
        addiu $v1, $zero, 1
        sw $v1, 932($gp)
        sll $a0, $v0, 1
        addu $a0, $a0, $v0
        sll $a0, $a0, 3
        lui $v1, 0x8018
        addiu $v1, $v1, 0x43C8        # guest_music_files
        addu $a0, $a0, $v1
        jal 0x8010763C
        sw $a0, 916($gp)              # guest_music_file
        sw $zero, 924($gp)
        sw $v0, 980($gp)              # guest_music_start_sector
        sw $zero, 956($gp)            # guest_music_position
        sw $zero, 988($gp)            # guest_music_offset
        sb $zero, 920($gp)            # guest_music_repeat
        addiu $v1, $zero, 30
        sw $v1, 960($gp)              # guest_music_state
        lw $v1, 944($gp)
        nop
        sll $v1, $v1, 1
        lui $at, 0x8013
        addu $at, $at, $v1
        lhu $v1, -0x28BC($at)         # guest_music_lengths
        nop
        addu $v0, $v0, $v1
        sw $v0, 952($gp)              # guest_music_end_sector
L_800E49E0:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# a0: volume, 0-127; the driver limits it.
func_800E49F0:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        andi $v0, $a0, 0xFFFF
        sh $v0, 984($gp)              # guest_music_volume
        sll $a1, $v0, 16
        sra $a1, $a1, 16
        addu $a2, $a1, $zero
        jal 0x80100F3C
        addu $a0, $zero, $zero
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# The controller back to its read, whatever it was doing.
func_800E4A24:
        addiu $v0, $zero, 1
        sw $v0, 960($gp)              # guest_music_state
        jr $ra
        nop
# Each frame: the state into v1, then one pass.
func_800E4A34:
        lw $v1, 960($gp)              # guest_music_state
# v1: state. One pass polls the drive's last command once and, by its
# answer, issues the next and moves the state on; it never waits. States
# 100 and up (unsigned) do nothing. s0: the poll's answer.
func_800E4A38:
        addiu $sp, $sp, -40
        sw $s0, 32($sp)
        addu $s0, $zero, $zero
        sltiu $v0, $v1, 100
        beq $v0, $zero, L_800E4F44
        sw $ra, 36($sp)
        sll $v0, $v1, 2
        lui $at, 0x800E
        addiu $at, $at, 0x1A9C        # guest_music_state_table
        addu $at, $at, $v0
        lw $v0, 0($at)
        nop
        jr $v0
        nop
        # set filter: file 1, the music's channel
L_800E4A70:
        addiu $v0, $zero, 1
        sb $v0, 900($gp)              # guest_music_filter
        lw $v0, 944($gp)              # guest_music_number
        nop
        sll $v0, $v0, 1
        lui $at, 0x8013
        addu $at, $at, $v0
        lbu $v0, -0x28EC($at)         # guest_music_channels
        nop
        sb $v0, 901($gp)
        addiu $a0, $zero, 0x0D
        jal 0x80107214
        addiu $a1, $gp, 900
        j L_800E4F40
        addiu $v0, $zero, 31
        # the filter taken: double speed, XA playback, filter on
L_800E4AAC:
        addiu $a0, $zero, 1
        jal 0x80107070
        addiu $a1, $sp, 16
        addu $s0, $v0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, L_800E4AE4
        addiu $v0, $zero, 5
        addiu $v0, $zero, 0xC8
        sb $v0, 908($gp)              # guest_music_mode
        addiu $a0, $zero, 0x0E
        jal 0x80107214
        addiu $a1, $gp, 908
        j L_800E4F40
        addiu $v0, $zero, 32
L_800E4AE4:
        bne $s0, $v0, L_800E4F44
        nop
        nop
        j L_800E4F40
        addiu $v0, $zero, 30
        # the mode taken: the volume again, the seek to the first sector
L_800E4AF8:
        addiu $a0, $zero, 1
        jal 0x80107070
        addiu $a1, $sp, 16
        addu $s0, $v0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, L_800E4B4C
        addiu $v0, $zero, 5
        lh $a1, 984($gp)              # guest_music_volume
        addu $a0, $zero, $zero
        jal 0x80100F3C
        addu $a2, $a1, $zero
        sw $zero, 892($gp)            # guest_music_poll_count
        lw $a1, 916($gp)              # guest_music_file
        jal 0x80107214
        addiu $a0, $zero, 2
        lw $v0, 972($gp)              # guest_music_start_kind
        nop
        beq $v0, $zero, L_800E4F40
        addiu $v0, $zero, 1
        j L_800E4F40
        addiu $v0, $zero, 40
        # v0 = 5 here: an error goes to state 32, anything else waits
L_800E4B4C:
        bne $s0, $v0, L_800E4F44
        nop
        j L_800E4F40
        addiu $v0, $zero, 32
        # as 0x800E4AF8, always on to state 1
L_800E4B5C:
        addiu $a0, $zero, 1
        jal 0x80107070
        addiu $a1, $sp, 16
        addu $s0, $v0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, L_800E4BA0
        addiu $v0, $zero, 5
        lh $a1, 984($gp)              # guest_music_volume
        addu $a0, $zero, $zero
        jal 0x80100F3C
        addu $a2, $a1, $zero
        sw $zero, 892($gp)            # guest_music_poll_count
        lw $a1, 916($gp)              # guest_music_file
        jal 0x80107214
        addiu $a0, $zero, 2
        j L_800E4F40
        addiu $v0, $zero, 1
L_800E4BA0:
        bne $s0, $v0, L_800E4F44
        nop
        j L_800E4F40
        addiu $v0, $zero, 35
        # pause once the last command is done
L_800E4BB0:
        addiu $a0, $zero, 1
        jal 0x80107070
        addiu $a1, $sp, 16
        addu $s0, $v0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, L_800E4B4C
        addiu $v0, $zero, 5
        nop
        addiu $a0, $zero, 9
        jal 0x80107214
        addu $a1, $zero, $zero
        j L_800E4F44
        nop
        # the read, unless held
L_800E4BE4:
        addiu $a0, $zero, 1
        jal 0x80107070
        addiu $a1, $sp, 16
        addu $s0, $v0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, L_800E4C24
        addiu $v0, $zero, 5
        lbu $v0, 948($gp)             # guest_music_hold
        nop
        bne $v0, $zero, L_800E4F44
        nop
        addiu $a0, $zero, 0x1B
        jal 0x80107214
        addu $a1, $zero, $zero
        j L_800E4F40
        addiu $v0, $zero, 2
L_800E4C24:
        bne $s0, $v0, L_800E4F44
        nop
        j L_800E4F40
        addiu $v0, $zero, 35
        # the read unless held, one state on, then the status as 0x800E4C60
L_800E4C34:
        lbu $v0, 948($gp)             # guest_music_hold
        nop
        bne $v0, $zero, L_800E4C60
        nop
        addiu $a0, $zero, 0x1B
        jal 0x80107214
        addu $a1, $zero, $zero
        lw $v0, 960($gp)
        nop
        addiu $v0, $v0, 1
        sw $v0, 960($gp)
        # ask for the status once the last command is done
L_800E4C60:
        addiu $a0, $zero, 1
        jal 0x80107070
        addiu $a1, $sp, 16
        addu $s0, $v0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, L_800E4C94
        addiu $v0, $zero, 5
        addiu $a0, $zero, 1
        jal 0x80107214
        addu $a1, $zero, $zero
        lw $v0, 960($gp)
        j L_800E4F40
        addiu $v0, $v0, 1
        # v0 = 5 here: an error goes to state 35, anything else waits
L_800E4C94:
        bne $s0, $v0, L_800E4F44
        nop
        j L_800E4F40
        addiu $v0, $zero, 35
        # reading: on; not reading: one back, and a seek 4 sectors earlier at the
        # 59th, 119th, ... such poll
L_800E4CA4:
        addiu $a0, $zero, 1
        jal 0x80107070
        addiu $a1, $sp, 16
        addu $s0, $v0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, L_800E4D78
        addiu $v0, $zero, 5
        lbu $v0, 16($sp)              # the drive's status
        nop
        andi $v0, $v0, 0x20
        beq $v0, $zero, L_800E4CE0
        nop
        lw $v0, 960($gp)
        j L_800E4F40
        addiu $v0, $v0, 1
L_800E4CE0:
        lw $v1, 892($gp)              # guest_music_poll_count
        nop
        addiu $v1, $v1, 1
        sw $v1, 892($gp)
        lui $v0, 0x8888
        ori $v0, $v0, 0x8889
        mult $v1, $v0
        mfhi $v0
        addu $v0, $v0, $v1
        sra $v0, $v0, 5
        sra $a0, $v1, 31
        subu $v0, $v0, $a0
        sll $a0, $v0, 4
        subu $a0, $a0, $v0
        sll $a0, $a0, 2
        addiu $v0, $v1, -59
        beq $v0, $a0, L_800E4D34
        nop
        lw $v0, 960($gp)
        j L_800E4F40
        addiu $v0, $v0, -1
L_800E4D34:
        lw $a0, 916($gp)              # guest_music_file
        jal 0x8010763C
        nop
        addu $s0, $v0, $zero
        lw $a1, 916($gp)
        jal 0x80107538
        addiu $a0, $s0, -4
        addiu $a0, $zero, 2
        jal 0x80107214
        lw $a1, 916($gp)
        sw $s0, 956($gp)              # guest_music_position
        lw $v0, 980($gp)              # guest_music_start_sector
        nop
        subu $v0, $s0, $v0
        sw $v0, 988($gp)              # guest_music_offset
        j L_800E4F40
        addiu $v0, $zero, 50
L_800E4D78:
        bne $s0, $v0, L_800E4F44
        nop
        j L_800E4F40
        addiu $v0, $zero, 35
        # ask where the read is
L_800E4D88:
        addiu $a0, $zero, 0x10
        jal 0x80107214
        addu $a1, $zero, $zero
        lw $v0, 960($gp)
        j L_800E4F40
        addiu $v0, $v0, 1
        # below the end: state 4; at the end repeat (35), or one volume step down
        # unless repeat is other than 0, then state 6
L_800E4DA0:
        addiu $a0, $zero, 1
        jal 0x80107070
        addiu $a1, $sp, 16
        addu $s0, $v0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, L_800E4C94
        addiu $v0, $zero, 5
        jal 0x8010763C
        addiu $a0, $sp, 16
        addu $s0, $v0, $zero
        sw $s0, 956($gp)              # guest_music_position
        lw $v0, 980($gp)              # guest_music_start_sector
        nop
        subu $v0, $s0, $v0
        sw $v0, 988($gp)              # guest_music_offset
        lw $v0, 952($gp)              # guest_music_end_sector
        nop
        slt $v0, $s0, $v0
        bne $v0, $zero, L_800E4F40
        addiu $v0, $zero, 4
        lbu $v0, 920($gp)             # guest_music_repeat
        nop
        bne $v0, $zero, L_800E4E54
        nop
        addu $a0, $zero, $zero
        jal 0x800FF0FC
        addiu $a1, $sp, 24
        lhu $v0, 24($sp)
        nop
        sltiu $v0, $v0, 17
        beq $v0, $zero, L_800E4E2C
        addu $a0, $zero, $zero
        addu $a1, $zero, $zero
        j L_800E4E4C
        addu $a2, $zero, $zero
L_800E4E2C:
        lhu $a1, 24($sp)
        lhu $a2, 26($sp)
        addiu $a1, $a1, -16
        addiu $a2, $a2, -16
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        sll $a2, $a2, 16
        sra $a2, $a2, 16
L_800E4E4C:
        jal 0x80100F3C
        nop
        # the end compared again, after the calls
L_800E4E54:
        lw $v0, 952($gp)
        nop
        slt $v0, $s0, $v0
        bne $v0, $zero, L_800E4F40
        addiu $v0, $zero, 4
        lbu $v1, 920($gp)
        addiu $v0, $zero, 1
        bne $v1, $v0, L_800E4F40
        addiu $v0, $zero, 6
        j L_800E4F40
        addiu $v0, $zero, 35
        # mute, then pause (answers other than 2 wait)
L_800E4E80:
        addiu $a0, $zero, 1
        jal 0x80107070
        addu $a1, $zero, $zero
        addu $s0, $v0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, L_800E4F44
        nop
        nop
        nop
        jal 0x800E49F0
        addu $a0, $zero, $zero
        nop
        nop
        addiu $a0, $zero, 9
        jal 0x80107214
        addu $a1, $zero, $zero
        lw $v0, 960($gp)
        j L_800E4F40
        addiu $v0, $v0, 1
        # done once the last command is (answers other than 2 wait)
L_800E4ECC:
        addiu $a0, $zero, 1
        jal 0x80107070
        addu $a1, $zero, $zero
        addu $s0, $v0, $zero
        addiu $v0, $zero, 2
        bne $s0, $v0, L_800E4F44
        nop
        nop
        nop
        nop
        nop
        nop
        j L_800E4F40
        addiu $v0, $zero, 99
        # pause
L_800E4F04:
        addiu $a0, $zero, 9
        jal 0x80107214
        addu $a1, $zero, $zero
        lw $v0, 960($gp)
        j L_800E4F40
        addiu $v0, $v0, 1
        # an error stops (20), anything else is done (99)
L_800E4F1C:
        addiu $a0, $zero, 1
        jal 0x80107070
        addiu $a1, $sp, 16
        addu $s0, $v0, $zero
        addiu $v0, $zero, 5
        bne $s0, $v0, L_800E4F40
        addiu $v0, $zero, 99
        addiu $v0, $zero, 20
        nop
L_800E4F40:
        sw $v0, 960($gp)              # guest_music_state
L_800E4F44:
        lw $ra, 36($sp)
        lw $s0, 32($sp)
        jr $ra
        addiu $sp, $sp, 40
# The read may go on.
func_800E4F54:
        sb $zero, 948($gp)            # guest_music_hold
        jr $ra
        nop
# Repeat on; v0 = 1.
func_800E4F60:
        addiu $v0, $zero, 1
        sw $v0, 968($gp)              # guest_music_repeat_word
        sb $v0, 920($gp)              # guest_music_repeat
        jr $ra
        nop
# Repeat off.
func_800E4F74:
        sw $zero, 968($gp)
        sb $zero, 920($gp)
        jr $ra
        nop
