# The game's code file as the synthetic disc carries it, linked at
# 0x801B3800 (the destination word at 0x800E19E0). The main routine, the
# in-game update and the match end load it to the same address under three
# names. It holds the first handler of game mode 0, standing in for the
# title and menu code, and a return at every entry of run-time-loaded code
# that the in-game mode calls.
        .set noreorder
        .set noat
        .text
        .set base, 0x801B3800

        # An entry whose callers rely on nothing it does but its return.
        .macro ret at
        .org \at - base
        jr      $ra
        nop
        .endm

        # Game mode 0, first handler: hands the game to the in-game mode. The
        # title and menu code sets the words the stage set-up reads and that
        # no translated routine writes (the table below, then the match's own
        # words, which the file loaded after a match names), lets the sprite
        # sets load and switches the game mode.
mode0:
        la      $t0, setup_words
        lui     $t4, 0x801F
        lw      $t4, 0x3E00($t4)        # match_words
1:      lw      $t1, 0($t0)
        lw      $t2, 4($t0)
        bne     $t1, $zero, 2f
        addiu   $t0, $t0, 8
        move    $t0, $t4
        bne     $t4, $zero, 1b
        move    $t4, $zero
        lui     $t0, 0x8014
        sw      $zero, -0x47F4($t0)     # guest_runtime_frame_flag: the sprite sets load
        li      $t1, 1
        jr      $ra
        sw      $t1, -0x462C($t0)       # guest_game_mode: the in-game mode
2:      b       1b
        sw      $t2, 0($t1)

        # Game mode 0, second handler.
        .org    0x60
mode0_second:
        jr      $ra
        nop


        # Round start (after the stage records' reset): the every-round
        # blocks of the stage data, then the blocks of this round (counted in
        # the stage data, which the code file's load resets; the fourth list
        # serves every later round, the fifth every round of game state 12).
        .org    0x801B38D4 - base
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $t0, 0x801F
        lw      $a0, 0x4004($t0)
        jal     copy_blocks
        nop
        lui     $t0, 0x801F
        lw      $t1, 0x400C($t0)        # rounds started so far
        nop
        addiu   $t2, $t1, 1
        sw      $t2, 0x400C($t0)
        sltiu   $t3, $t1, 4
        bne     $t3, $zero, 1f
        nop
        li      $t1, 3
1:      lui     $t3, 0x8014
        lh      $t3, -0x45B6($t3)       # guest_game_state
        li      $t4, 12
        bne     $t3, $t4, 2f
        nop
        li      $t1, 4                  # game state 12: the one-player match's list
2:      sll     $t1, $t1, 2
        addu    $t1, $t1, $t0
        lw      $a0, 0x4010($t1)
        jal     copy_blocks
        nop
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24

        ret     0x801B39B8
        ret     0x801B4BE8
        ret     0x801B5980
        ret     0x801B61D4
        ret     0x801B6250
        ret     0x801B6324
        ret     0x801B64B4
        ret     0x801B88A4
        ret     0x801B94EC
        ret     0x801BD888
        ret     0x801BD8C8
        ret     0x801C3D1C
        ret     0x801C846C
        ret     0x801C8630
        ret     0x801C8728
        ret     0x801C8910
        ret     0x801C8A84
        ret     0x801C9888
        ret     0x801CA970
        ret     0x801CB780
        ret     0x801CB990
        ret     0x801CD88C
        ret     0x801D4C14
        ret     0x801D769C
        ret     0x801D84F4
        ret     0x801DA514
        ret     0x801DAAAC
        ret     0x801DC518
        ret     0x801DD6B0
        # Stage set-up (the first entry after the code file's load): the
        # graphics system's view matrix from the camera as the start-up set
        # it up, through the game's camera update (the translated code runs
        # it only at the match end), then the stage's blocks of the stage
        # data into place.
        .org    0x801DD85C - base
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x800E3F04
        nop
        lw      $ra, 16($sp)
        lui     $t0, 0x801F
        lw      $a0, 0x4000($t0)
        j       copy_blocks
        addiu   $sp, $sp, 24
        ret     0x801DD8B4
        ret     0x801DDD98
        ret     0x801DDE50
        ret     0x801DDF38
        ret     0x801DE8E8
        ret     0x801DECDC
        ret     0x801DED34
        ret     0x801E1F84
        ret     0x801E2128
        ret     0x801E23E0
        ret     0x801E243C
        ret     0x801E42E8
        ret     0x801E4430
        ret     0x801E60E8
        ret     0x801E633C
        ret     0x801EBE9C
        ret     0x801EBF74
        # The first call of the main routine into the code file: the 3D
        # graphics library's full start-up, which no translated routine
        # calls (320 x 240, no interlace, no offset mode, no dither, 16-bit
        # colour), then the start-up blocks of the stage data into place.
        # What the game's own entry does is not known; without this start-up
        # (and the sound one below) nothing is drawn or heard.
        .org    0x801ECA54 - base
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        sw      $zero, 16($sp)
        li      $a0, 320
        li      $a1, 240
        move    $a2, $zero
        jal     0x8011263C
        move    $a3, $zero
        lw      $ra, 20($sp)
        lui     $t0, 0x801F
        lw      $a0, 0x4008($t0)
        j       copy_blocks
        addiu   $sp, $sp, 24
        ret     0x801ECC8C
        # Called by the main routine (a0 = 0, after the file table is built)
        # and by every stage set-up (a0 = 3): on the first, the sound
        # library's start-up and the stage's sound bank, sound archive bank 0,
        # opened as library bank 3 with its header kept at 0x801F9000; then
        # the music file set-up. No translated routine calls any of the
        # three.
        .org    0x801ED1BC - base
        bne     $a0, $zero, 1f
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x8010011C
        nop
        li      $a0, 0
        li      $a1, 3
        lui     $a2, 0x801F
        ori     $a2, $a2, 0x9000
        jal     0x800F85F0
        move    $a3, $zero
        jal     0x800E46DC              # the music files looked up on the disc
        nop
        lw      $ra, 16($sp)
        nop
1:      jr      $ra
        addiu   $sp, $sp, 24
        ret     0x801EDC74
        ret     0x801F396C
        ret     0x801F3DEC

        # The sequencer's event routines (game_ingame_stage.h).
        .org    0x801F3DF8 - base
        jr      $ra
        nop

        # The match's own set-up words after the common ones: none in the
        # file the start-up and the in-game update load; the file the match
        # end loads names second_match_words here (game_ingame_disc.h).
        .org    0x801F3E00 - base
match_words:
        .word   0
        .org    0x801F3E08 - base
second_match_words:
        .word   0x8013BC78, 2           # guest_game_state_index: the second entry, game state 12
        .word   0x8013BD20, 2           # guest_play_mode: 2, effects 116-142 through the remap table
        .word   0, 0

        .org    0x801F3E20 - base
        # The set-up words, as (address, value) pairs up to a zero address.
setup_words:
        .word   0x8013BC68, 3           # guest_countdown_start: a round of 3 units (90 frames)
        .word   0x8013BC78, 1           # guest_game_state_index: the game-state table's first entry
        .word   0x8013BC88, 2           # record 0 +0x014: player type 2 (its contact radius 350)
        .word   0x8013BC94, 2           # guest_play_index: record 1 +0x014, player type 2 as well
        .word   0x8013BD14, 0           # record 0 +0x018, +0x01C: group 0, choice 0
        .word   0x8013BCB0, 0           # record 1 +0x018, +0x01C: group 0, choice 0 (+4)
        .word   0x8013BCB4, 0           # record 0 +0x020: parameter row 0
        .word   0x8013BD1C, 1           # record 1 +0x020: parameter row 1
        .word   0x8013BCA8, 1           # record 0's entry list: entry 1
        .word   0x8013BD08, 2           # record 1's entry list: entry 2
        .word   0x8013BD20, 0           # guest_play_mode: 0, a match of rounds
        .word   0x8013BA4C, 3 << 16     # guest_sound_bank_id (high half): the stage's bank 3
        .word   0x8013BA90, 3           # guest_player0_sound_bank
        .word   0x8013BA98, 3           # guest_player1_sound_bank
        .word   0, 0

        # Copies the blocks of a list of (destination, source, bytes)
        # triples up to a zero destination, a half-word at a time; the lists
        # and their data lie from 0x801F4000 on (game_ingame_stage.h).
copy_blocks:
1:      lw      $t0, 0($a0)
        lw      $t1, 4($a0)
        lw      $t2, 8($a0)
        beq     $t0, $zero, 3f
        addiu   $a0, $a0, 12
2:      lhu     $t3, 0($t1)
        addiu   $t1, $t1, 2
        addiu   $t2, $t2, -2
        sh      $t3, 0($t0)
        bgtz    $t2, 2b
        addiu   $t0, $t0, 2
        b       1b
        nop
3:      jr      $ra
        nop
