        .set noreorder
        .set noat
        .text
# The sound-effect shortcut, the effect player, the player effect player and
# the player voices, 0x800E4054-0x800E46DB; linked at 0x800E4054.
# a0: effect, a2, a3: left and right volume (low halves). Below 100 a pair
# of the shortcut's own table from the common bank, else program 0, tone 0
# of player 0's bank; note 60, volumes as given.
func_800E4054:
        addiu $sp, $sp, -40
        sw $ra, 32($sp)
        addu $t0, $a2, $zero
        addu $t1, $a3, $zero
        slti $v0, $a0, 100
        beq $v0, $zero, L_800E40A0
        nop
        sll $v0, $a0, 2
        lui $v1, 0x8013
        addiu $v1, $v1, -0x2B84       # guest_shortcut_effect_table
        addu $v1, $v0, $v1
        lh $a1, 0($v1)
        nop
        lh $a2, 2($v1)
        nop
        lui $v0, 0x8014
        lh $a0, -0x45B2($v0)          # guest_common_sound_bank
        j L_800E40BC
        nop
L_800E40A0:
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        lui $v0, 0x8014
        lh $a0, -0x4570($v0)          # guest_player0_sound_bank
        nop
        nop
        nop
L_800E40BC:
        addiu $a3, $zero, 60
        sw $zero, 16($sp)
        sll $t0, $t0, 16
        sra $t0, $t0, 16
        sw $t0, 20($sp)
        sll $t1, $t1, 16
        sra $t1, $t1, 16
        sw $t1, 24($sp)
        jal 0x80101D3C
        nop
        nop
        lw $ra, 32($sp)
        nop
        jr $ra
        addiu $sp, $sp, 40
# a0: effect e, a2, a3: left and right volume. While either player's
# marker is 999 only 63-65 play; volumes halved (effect 5 doubled first,
# so it keeps all but bit 15); note 60. t0: e, t1, t2: the volumes.
func_800E40F8:
        addiu $sp, $sp, -40
        sw $ra, 32($sp)
        addu $t0, $a0, $zero
        addu $t1, $a2, $zero
        addu $t2, $a3, $zero
        lui $v0, 0x8018
        lh $v0, 0x02B2($v0)           # player 0's effect lock
        addiu $v1, $zero, 999
        beq $v0, $v1, L_800E4134
        nop
        lui $v0, 0x8018
        lh $v0, 0x0D72($v0)           # player 1's
        nop
        bne $v0, $v1, L_800E4144
        nop
        # locked: only 63, 64 and 65
L_800E4134:
        addiu $v0, $t0, -63
        sltiu $v0, $v0, 3
        beq $v0, $zero, L_800E424C
        nop
L_800E4144:
        slti $v0, $t0, 100
        beq $v0, $zero, L_800E41E8
        nop
        sll $v0, $t0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a1, -0x2B08($at)          # guest_effect_table_low
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a2, -0x2B06($at)
        lui $v0, 0x8014
        lh $a0, -0x45B2($v0)          # guest_common_sound_bank
        addiu $v0, $zero, 5
        bne $t0, $v0, L_800E41BC
        nop
        # effect 5: doubled, so the halving gives it back
        andi $t1, $t1, 0xFFFF
        sll $t1, $t1, 1
        andi $t2, $t2, 0xFFFF
        sll $t2, $t2, 1
        andi $t1, $t1, 0xFFFF
        srl $t1, $t1, 1
        andi $t2, $t2, 0xFFFF
        srl $t2, $t2, 1
        sw $zero, 16($sp)
        sw $t1, 20($sp)
        sw $t2, 24($sp)
        jal 0x80101D3C
        addiu $a3, $zero, 60
        j L_800E424C
        nop
L_800E41BC:
        andi $t1, $t1, 0xFFFF
        srl $t1, $t1, 1
        andi $t2, $t2, 0xFFFF
        srl $t2, $t2, 1
        sw $zero, 16($sp)
        sw $t1, 20($sp)
        sw $t2, 24($sp)
        jal 0x80101D3C
        addiu $a3, $zero, 60
        j L_800E424C
        nop
        # from 100 up: the high table, player 0's bank
L_800E41E8:
        addiu $v0, $t0, -100
        sll $v0, $v0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a1, -0x29F8($at)          # guest_effect_table_high
        nop
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a2, -0x29F6($at)
        lui $v0, 0x8014
        lh $a0, -0x4570($v0)          # guest_player0_sound_bank
        andi $t1, $t1, 0xFFFF
        srl $t1, $t1, 1
        andi $t2, $t2, 0xFFFF
        srl $t2, $t2, 1
        sw $zero, 16($sp)
        sw $t1, 20($sp)
        sw $t2, 24($sp)
        jal 0x80101D3C
        addiu $a3, $zero, 60
        j L_800E424C
        nop
        nop
        nop
        nop
L_800E424C:
        lw $ra, 32($sp)
        nop
        jr $ra
        addiu $sp, $sp, 40
# a0: player, a1: effect, a3: left volume, caller's +16: right volume.
# Below 100 from the common bank; from 100 up from the player's bank,
# under variant mode 2 or more through the remap table for 116-142 and
# dropped from 143. Volumes as given. s0: effect, s1: player, s2, s3: the
# volumes.
func_800E425C:
        addiu $sp, $sp, -56
        sw $s1, 36($sp)
        addu $s1, $a0, $zero
        sw $s0, 32($sp)
        addu $s0, $a1, $zero
        sw $s2, 40($sp)
        addu $s2, $a3, $zero
        sw $s3, 44($sp)
        lw $s3, 72($sp)               # the caller's right volume
        slti $v0, $s0, 100
        sw $ra, 48($sp)
        beq $v0, $zero, L_800E42E0
        sll $v0, $s0, 2
        # below 100: the low table and the common bank, played here
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a1, -0x2B08($at)          # guest_effect_table_low
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a2, -0x2B06($at)
        lui $v0, 0x8014
        lh $a0, -0x45B2($v0)          # guest_common_sound_bank
        nop
        addiu $a3, $zero, 60
        sw $zero, 16($sp)
        sll $v0, $s2, 16
        sra $v0, $v0, 16
        sw $v0, 20($sp)
        sll $v0, $s3, 16
        sra $v0, $v0, 16
        jal 0x80101D3C
        sw $v0, 24($sp)
        j L_800E445C
        nop
L_800E42E0:
        lui $v0, 0x8014
        lw $v0, -0x42E0($v0)          # guest_variant_mode
        nop
        sltiu $v0, $v0, 2
        bne $v0, $zero, L_800E4348
        addiu $v0, $s0, -100
        sltiu $v0, $v0, 16
        bne $v0, $zero, L_800E4348
        addiu $v0, $s0, -116
        sltiu $v0, $v0, 27
        beq $v0, $zero, L_800E445C
        addiu $v0, $s0, -116
        # 116-142: the action the remap table names
        sll $v0, $v0, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x1A2C($at)           # guest_effect_remap_table
        nop
        jr $v0
        nop
        # effect 33 through the effect player instead
L_800E432C:
        addiu $a0, $zero, 33
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
        j L_800E445C
        nop
        # the ordinary play from 100 up; state 4 swaps 116-120 for 130-134 at random
L_800E4348:
        lui $v1, 0x8018
        addiu $v1, $v1, -0x06A8       # guest_players
        sll $v0, $s1, 1
        addu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 6
        addu $v0, $v0, $v1
        lw $v1, 20($v0)               # the player's state word
        nop
        addiu $v0, $zero, 4
        bne $v1, $v0, L_800E43A8
        addiu $v0, $s0, -116
        sltiu $v0, $v0, 5
        beq $v0, $zero, L_800E43A8
        nop
        jal 0x801282BC
        nop
        andi $v0, $v0, 1
        bne $v0, $zero, L_800E43A8
        nop
        addiu $s0, $s0, 14
L_800E43A8:
        bne $s1, $zero, L_800E4404
        nop
        addiu $v0, $s0, -100
        sll $v0, $v0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a1, -0x29F8($at)          # guest_effect_table_high
        nop
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a2, -0x29F6($at)
        nop
        lui $v0, 0x8014
        lh $a0, -0x4570($v0)          # guest_player0_sound_bank
        nop
        sw $zero, 16($sp)
        sll $v0, $s2, 16
        sra $v0, $v0, 16
        sw $v0, 20($sp)
        sll $v0, $s3, 16
        sra $v0, $v0, 16
        j L_800E4454
        sw $v0, 24($sp)
L_800E4404:
        addiu $v0, $s0, -100
        sll $v0, $v0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a1, -0x29F8($at)
        nop
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a2, -0x29F6($at)
        nop
        lui $v0, 0x8014
        lh $a0, -0x4568($v0)          # guest_player1_sound_bank
        nop
        sw $zero, 16($sp)
        sll $v0, $s2, 16
        sra $v0, $v0, 16
        sw $v0, 20($sp)
        sll $v0, $s3, 16
        sra $v0, $v0, 16
        sw $v0, 24($sp)
L_800E4454:
        jal 0x80101D3C
        addiu $a3, $zero, 60
L_800E445C:
        lw $ra, 48($sp)
        lw $s3, 44($sp)
        lw $s2, 40($sp)
        lw $s1, 36($sp)
        lw $s0, 32($sp)
        jr $ra
        addiu $sp, $sp, 56
# a0: player p, a1: effect, a3: left volume, caller's +16: right volume.
# Starts it on voice p at note 60 with both volumes halved and keeps the
# tone in the player's record. s0: p, s1: the tone.
func_800E4478:
        addiu $sp, $sp, -48
        sw $s0, 32($sp)
        addu $s0, $a0, $zero
        sw $s1, 36($sp)
        sw $ra, 40($sp)
        addu $t0, $a3, $zero
        lhu $t1, 64($sp)              # the caller's right volume
        slti $v0, $a1, 100
        beq $v0, $zero, L_800E4528
        sll $v0, $a1, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a2, -0x2B08($at)          # guest_effect_table_low
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a3, -0x2B06($at)
        lui $v0, 0x8014
        lh $a1, -0x45B2($v0)          # guest_common_sound_bank
        nop
        addu $s1, $a3, $zero
        sll $a0, $s0, 16
        sra $a0, $a0, 16
        addiu $v0, $zero, 60
        sw $v0, 16($sp)
        sw $zero, 20($sp)
        andi $t0, $t0, 0xFFFF
        srl $t0, $t0, 1
        sw $t0, 24($sp)
        srl $t1, $t1, 1
        jal 0x801021DC
        sw $t1, 28($sp)
        lui $v1, 0x8018
        addiu $v1, $v1, -0x06A8       # guest_players
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        addu $v0, $v0, $v1
        sh $s1, 1394($v0)             # the tone, whatever the start said
        j L_800E45CC
        nop
        # from 100 up: the high table and the player's bank
L_800E4528:
        addiu $v0, $a1, -100
        sll $v0, $v0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a2, -0x29F8($at)          # guest_effect_table_high
        nop
        lui $at, 0x8013
        addu $at, $at, $v0
        lh $a3, -0x29F6($at)
        nop
        bne $s0, $zero, L_800E4568
        addu $s1, $a3, $zero
        lui $v0, 0x8014
        lh $a1, -0x4570($v0)          # guest_player0_sound_bank
        j L_800E4574
        nop
L_800E4568:
        lui $v0, 0x8014
        lh $a1, -0x4568($v0)          # guest_player1_sound_bank
        nop
L_800E4574:
        sll $a0, $s0, 16
        sra $a0, $a0, 16
        addiu $v0, $zero, 60
        sw $v0, 16($sp)
        sw $zero, 20($sp)
        andi $t0, $t0, 0xFFFF
        srl $t0, $t0, 1
        sw $t0, 24($sp)
        srl $t1, $t1, 1
        jal 0x801021DC
        sw $t1, 28($sp)
        lui $v1, 0x8018
        addiu $v1, $v1, -0x06A8       # guest_players
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        addu $v0, $v0, $v1
        sh $s1, 1394($v0)             # the tone, whatever the start said
L_800E45CC:
        lw $ra, 40($sp)
        lw $s1, 36($sp)
        lw $s0, 32($sp)
        jr $ra
        addiu $sp, $sp, 48
# a0: voice (low half). The stop's result.
func_800E45E0:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        sll $a0, $a0, 16
        jal 0x80102524
        sra $a0, $a0, 16
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# a0: player p, a1: bend b. Player 0 bends program 0 of its bank, any
# other program 1 while the game-state predicate says 0, else 0; the
# record keeps b's low half. s0: p, s1: b.
func_800E4604:
        addiu $sp, $sp, -40
        sw $s0, 24($sp)
        addu $s0, $a0, $zero
        sw $s1, 28($sp)
        addu $s1, $a1, $zero
        bne $s0, $zero, L_800E4638
        sw $ra, 32($sp)
        addu $a0, $zero, $zero
        lui $v0, 0x8014
        lh $a1, -0x4570($v0)          # guest_player0_sound_bank
        nop
        j L_800E4660
        addu $a2, $zero, $zero
L_800E4638:
        jal 0x800E3570
        addu $a0, $s0, $zero
        beq $v0, $zero, L_800E464C
        addiu $a2, $zero, 1
        addu $a2, $zero, $zero
L_800E464C:
        sll $a0, $s0, 16
        sra $a0, $a0, 16
        lui $v0, 0x8014
        lh $a1, -0x4568($v0)          # guest_player1_sound_bank
        nop
L_800E4660:
        addu $a3, $zero, $zero
        sll $v0, $s1, 16
        sra $v0, $v0, 16
        nop
        jal 0x8010259C
        sw $v0, 16($sp)
        nop
        lui $v1, 0x8018
        addiu $v1, $v1, -0x06A8       # guest_players
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        addu $v0, $v0, $v1
        sh $s1, 1394($v0)             # the bend, whatever the sequencer said
        lw $ra, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 40
# Every voice the driver does not reserve back to rest.
func_800E46BC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x801013BC
        addu $a0, $zero, $zero
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
