        .set noreorder
        .set noat
        .text
# The release of a source's voices, 0x80104EE4-0x80104F9B.
#@file The release of every voice a sequence (or any source) plays.
#@fn Stages the key-off of each voice below the voice count that is not
#@fn reserved and whose source is a0's low 16 bits.
func_80104EE4:
        addiu $sp, $sp, -32
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)           # guest_voice_count
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $ra, 28($sp)
        blez $v0, L_80104F84
        sll $s2, $a0, 16
        sra $s2, $s2, 16
        addu $s0, $zero, $zero
        lui $s1, 0x801B
        addiu $s1, $s1, -0x6318        # guest_voice_table
L_80104F18:
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        andi $v1, $s0, 0xFF
        slt $v0, $v1, $v0
        beq $v0, $zero, L_80104F84
        nop
L_80104F30:
        lui $v0, 0x8013
        lw $v0, 0x2380($v0)            # guest_reserved_voice_mask
        lh $t0, 16($s1)                # the voice's source
        srlv $v0, $v0, $v1
        andi $v0, $v0, 1
        xor $t0, $t0, $s2
        sltu $t0, $zero, $t0
        or $v0, $v0, $t0
        bne $v0, $zero, L_80104F68     # reserved, or another source's
        nop
        lui $at, 0x801B
        sh $v1, -0x5B08($at)           # guest_note_voice
        jal 0x80103FEC
        addu $a0, $zero, $zero
L_80104F68:
        addiu $s0, $s0, 1
        lui $v0, 0x801B
        lb $v0, -0x5B24($v0)
        andi $v1, $s0, 0xFF
        slt $v0, $v1, $v0
        bne $v0, $zero, L_80104F30
        addiu $s1, $s1, 54
L_80104F84:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
