        .set noreorder
        .set noat
        .text
# The sequence volume, 0x8010486C-0x80104DEF.
#@file A sequence's left and right volumes, with the output volumes of its
#@file voices derived again and staged for the next tick.
#@fn a0 sequence id, a1 and a2 the left and right volumes (127 at most);
#@fn the id, sign-extended.
func_8010486C:
        addiu $sp, $sp, -64
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $s2, 32($sp)
        sw $s3, 36($sp)
        sw $s4, 40($sp)
        sw $s5, 44($sp)
        sw $s6, 48($sp)
        sw $s7, 52($sp)
        sw $fp, 56($sp)
        sw $ra, 60($sp)
        sll $s7, $a0, 16
        sra $s7, $s7, 16               # the id
        andi $v0, $a0, 0xFF
        sll $v0, $v0, 2
        lui $t2, 0x801B
        addu $t2, $t2, $v0
        lw $s0, -0x6BB8($t2)           # the slot's records in guest_sequence_table
        srl $v1, $a0, 8
        andi $v1, $v1, 0xFF
        addiu $t0, $zero, 176
        mult $v1, $t0
        mflo $t0
        addu $s0, $s0, $t0             # the record
        sh $a1, 88($s0)
        lhu $v0, 88($s0)
        sh $a2, 90($s0)
        sltiu $v0, $v0, 127
        bne $v0, $zero, L_801048EC
        addiu $v0, $zero, 127
        sh $v0, 88($s0)                # 127 at most
        nop
L_801048EC:
        lhu $v1, 90($s0)
        addiu $v0, $zero, 127
        sltiu $v1, $v1, 127
        bne $v1, $zero, L_80104904
        nop
        sh $v0, 90($s0)
L_80104904:
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)           # guest_voice_count
        addu $s1, $zero, $zero
        blez $v0, L_80104DB8
        nop
L_80104918:
        sll $v0, $s1, 16
        sra $v0, $v0, 16
        lui $v1, 0x8013
        lw $v1, 0x2380($v1)            # guest_reserved_voice_mask
        addiu $t0, $zero, 54
        mult $v0, $t0
        srlv $v1, $v1, $v0
        andi $v1, $v1, 1
        bne $v1, $zero, L_80104D98         # a reserved voice
        nop
        mflo $s2
        lui $t0, 0x801B
        addiu $t0, $t0, -0x6318
        addu $s2, $s2, $t0             # its VoiceRecord
        lh $v0, 16($s2)
        nop
        bne $v0, $s7, L_80104D98           # another source's
        nop
        lh $v0, 24($s2)
        lb $v1, 38($s0)
        lh $s3, 8($s2)                 # note_volume
        lh $s4, 12($s2)                # channel
        lh $s5, 20($s2)                # program
        lh $s6, 22($s2)                # tone
        lbu $fp, 10($s2)               # pan
        nop
        nop
        nop
        bne $v0, $v1, L_80104D98           # another bank's
        nop
        sll $v0, $s4, 1
        addu $v0, $s0, $v0
        lh $s4, 96($v0)                # the channel's volume
        nop
        nop
        b L_801049AC
        nop
L_801049AC:
        lh $a0, 24($s2)
        lh $a1, 18($s2)
        nop
        jal 0x80104F9C
        nop
        mult $s3, $s4
        mflo $v0
        addiu $t0, $zero, 127
        div $zero, $v0, $t0
        mflo $v0
        lui $v1, 0x801B
        lw $v1, -0x5B2C($v1)           # guest_bank_header
        sll $t1, $v0, 14
        subu $t1, $t1, $v0
        lbu $v1, 24($v1)               # master volume
        nop
        mult $t1, $v1
        mflo $t1
        addiu $t0, $zero, 16129
        div $zero, $t1, $t0
        mflo $v0
        lui $v1, 0x801B
        lw $v1, -0x5B34($v1)           # guest_program_table
        sll $t2, $s5, 4
        addu $t2, $v1, $t2             # the ProgramRecord
        lbu $t3, 1($t2)
        lh $t4, 18($s2)
        lui $v1, 0x801B
        lw $v1, -0x5B28($v1)           # guest_tone_table
        sll $t4, $t4, 4
        addu $t4, $t4, $s6
        sll $t4, $t4, 5
        addu $t4, $v1, $t4             # the ToneRecord
        lbu $t5, 2($t4)
        multu $v0, $t3
        mflo $v0
        multu $v0, $t5
        mflo $v0
        divu $zero, $v0, $t0
        mflo $v0
        lhu $t6, 88($s0)
        lhu $t7, 90($s0)
        multu $t6, $v0
        mflo $s3
        addiu $t0, $zero, 127
        divu $zero, $s3, $t0
        mflo $s3                       # left
        multu $t7, $v0
        mflo $s4
        divu $zero, $s4, $t0
        mflo $s4                       # right
        lbu $t6, 3($t4)                # the tone's pan
        nop                            # idle steps: the blocks keep their places
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        sltiu $v0, $t6, 64
        beq $v0, $zero, L_80104B6C
        addiu $t0, $zero, 63
L_80104B40:
        multu $s4, $t6
        mflo $s4
        divu $zero, $s4, $t0
        mflo $s4
        nop                            # idle steps: the blocks keep their places
        nop
        nop
        nop
        nop
        b L_80104B98
        nop
L_80104B6C:
        addiu $v0, $zero, 127
        subu $v0, $v0, $t6
        multu $s3, $v0
        mflo $s3
        divu $zero, $s3, $t0
        mflo $s3
        nop                            # idle steps: the blocks keep their places
        nop
        nop
        nop
        nop
L_80104B98:
        lbu $t6, 4($t2)                # the program's pan
        nop                            # idle steps: the blocks keep their places
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        sltiu $v0, $t6, 64
        beq $v0, $zero, L_80104C08
        addiu $t0, $zero, 63
L_80104BE4:
        andi $v0, $s4, 0xFFFF
        multu $v0, $t6
        mflo $s4
        divu $zero, $s4, $t0
        mflo $s4
        nop                            # idle steps: the blocks keep their places
        nop
        b L_80104C38
        nop
L_80104C08:
        addiu $v0, $zero, 127
        subu $v0, $v0, $t6
        andi $v1, $s3, 0xFFFF
        mult $v0, $v1
        mflo $s3
        div $zero, $s3, $t0
        mflo $s3
        nop                            # idle steps: the blocks keep their places
        nop
        nop
        nop
        nop
L_80104C38:
        addu $t6, $fp, $zero           # the voice's pan
        nop                            # idle steps: the blocks keep their places
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        sltiu $v0, $t6, 64
        beq $v0, $zero, L_80104C94
        addiu $t0, $zero, 63
L_80104C70:
        andi $v0, $s4, 0xFFFF
        multu $v0, $t6
        mflo $s4
        divu $zero, $s4, $t0
        mflo $s4
        nop                            # idle steps: the blocks keep their places
        nop
        b L_80104CC4
        nop
L_80104C94:
        addiu $v0, $zero, 127
        subu $v0, $v0, $t6
        andi $v1, $s3, 0xFFFF
        mult $v0, $v1
        mflo $s3
        div $zero, $s3, $t0
        mflo $s3
        nop                            # idle steps: the blocks keep their places
        nop
        nop
        nop
        nop
L_80104CC4:
        lui $v0, 0x801B
        lh $v0, -0x5B38($v0)           # guest_mono
        addiu $v1, $zero, 1
        bne $v0, $v1, L_80104CF8
        andi $t1, $s4, 0xFFFF
        andi $t0, $s3, 0xFFFF
        sltu $v0, $t0, $t1
        beq $v0, $zero, L_80104CF0
        nop
        b L_80104CF4
        addu $s3, $s4, $zero
L_80104CF0:
        addu $s4, $s3, $zero
L_80104CF4:
        andi $s3, $s3, 0xFFFF
L_80104CF8:
        andi $v0, $s3, 0xFFFF
        mult $v0, $v0
        mflo $v0
        addiu $t0, $zero, 16383
        div $zero, $v0, $t0
        mflo $s3
        andi $v0, $s4, 0xFFFF
        mult $v0, $v0
        mflo $v0
        div $zero, $v0, $t0
        mflo $s4
        sll $v0, $s1, 16
        sra $v0, $v0, 16
        sll $v1, $v0, 4
        lui $at, 0x801B
        addu $at, $at, $v1
        sh $s3, -0x5DE8($at)           # the shadow's volumes
        sh $s4, -0x5DE6($at)
        lui $at, 0x801B
        addu $at, $at, $v0
        lbu $v1, -0x5E08($at)          # guest_voice_dirty_flags
        nop
        ori $v1, $v1, 3
        sb $v1, -0x5E08($at)
        nop                            # idle steps: the blocks keep their places
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
L_80104D98:
        addiu $s1, $s1, 1
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        sll $v1, $s1, 16
        sra $v1, $v1, 16
        slt $v0, $v1, $v0
        bne $v0, $zero, L_80104918
        nop
L_80104DB8:
        sll $v0, $s7, 16
        sra $v0, $v0, 16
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
