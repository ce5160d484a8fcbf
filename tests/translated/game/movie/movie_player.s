        .set noreorder
        .set noat
        .text
# The movie player: playback loop, decode state and slice callback, frame
# source and drive control, 0x800F9670-0x800F9D6F; linked at 0x800F9670.
#@file translated/game/movie/movie_playback.cpp /tmp/pre_playback.txt
#: The movie at guest_movie_name to its end frame: each turn decodes the
#: frame prepared last while the next one is taken and converted, then shows
#: it; Start or Circle held on either pad ends the loop. 0.
func_800F9670:
        addiu $sp, $sp, -200
        sw $s0, 176($sp)
        sw $s1, 180($sp)
        sw $s2, 184($sp)
        sw $s3, 188($sp)
        sw $s4, 192($sp)
        sw $ra, 196($sp)
        lui $s0, 0x8018
        addiu $s0, $s0, 0x48C8      # guest_movie_state
        addiu $a0, $sp, 144         # the file record
        lw $a1, 0x48C($gp)          # guest_movie_name
        jal 0x80108E1C
        nop
        addu $a0, $s0, $zero
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        addu $a3, $zero, $zero
        addiu $v0, $zero, 240
        jal func_800F98B8
        sw $v0, 16($sp)
        addiu $a0, $sp, 144
        lui $a1, 0x8010
        jal func_800F9940
        addiu $a1, $a1, -0x6654     # the slice callback
        lui $a0, 0x8019
        jal 0x80125C2C
        addiu $a0, $a0, 0x4908      # guest_movie_vlc_table
        jal func_800F9ABC
        addu $a0, $s0, $zero
        addiu $s1, $zero, -1
        bne $v0, $s1, L_800F9720
        nop
L_800F96F0:                         # no first frame: again from the file's start
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x1EE8
        lw $v0, 144($sp)
        nop
        sw $v0, 168($sp)
        jal func_800F9D00
        addiu $a0, $sp, 168
        jal func_800F9ABC
        addu $a0, $s0, $zero
        beq $v0, $s1, L_800F96F0
        nop
L_800F9720:
        sw $zero, 0x484($gp)        # guest_movie_stop
        addiu $s2, $zero, 1
        addiu $s4, $zero, 0x820     # Start and Circle
L_800F972C:                         # one turn
        jal 0x800E3880
        nop
        lw $v0, 8($s0)
        nop
        sll $v0, $v0, 2
        addu $v0, $s0, $v0
        lw $a0, 0($v0)
        jal 0x80125380
        addiu $a1, $zero, 2
        lw $v0, 20($s0)
        nop
        sll $v0, $v0, 2
        addu $v0, $s0, $v0
        lw $a0, 12($v0)
        lh $v0, 48($s0)
        lh $v1, 50($s0)
        nop
        mult $v0, $v1
        mflo $v0
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        jal 0x801253FC
        sra $a1, $v0, 1             # the first slice, in words
        jal func_800F9ABC
        addu $a0, $s0, $zero
        bne $v0, $s1, L_800F97F4
        nop
L_800F9798:                         # stalled: restart the drive
        jal 0x8010A0D8
        addiu $a0, $sp, 168
        addu $s3, $v0, $zero
        lui $a0, 0x800E
        addiu $a0, $a0, 0x1F00
        jal 0x801282DC
        addu $a1, $s3, $zero
        lw $v0, 0x488($gp)          # guest_movie_end_frame
        nop
        slt $v0, $v0, $s3
        bne $v0, $zero, L_800F97D0
        nop
        bgtz $s3, L_800F97DC
        nop
L_800F97D0:                         # past the end or no position: the file's start
        lw $v0, 144($sp)
        nop
        sw $v0, 168($sp)
L_800F97DC:
        jal func_800F9D00
        addiu $a0, $sp, 168
        jal func_800F9ABC
        addu $a0, $s0, $zero
        beq $v0, $s1, L_800F9798
        nop
L_800F97F4:
        addu $a0, $s0, $zero
        jal func_800F9C40
        addu $a1, $zero, $zero
        jal 0x801060EC
        addu $a0, $zero, $zero
        lw $v0, 40($s0)
        addiu $a2, $zero, 240
        beq $v0, $zero, L_800F981C
        nop
        addu $a2, $zero, $zero
L_800F981C:                         # show the area the frame went to
        addiu $a0, $sp, 24
        addu $a1, $zero, $zero
        addiu $a3, $zero, 320
        addiu $v0, $zero, 240
        jal 0x801214F0
        sw $v0, 16($sp)
        jal 0x80122B58
        addiu $a0, $sp, 24
        jal 0x80122290
        addiu $a0, $zero, 1
        lui $v0, 0x8018
        lw $v0, 0x42F0($v0)         # guest_held_buttons(0)
        nop
        and $v0, $v0, $s4
        beq $v0, $zero, L_800F9860
        nop
        sw $s2, 0x484($gp)
L_800F9860:
        lui $v0, 0x8018
        lw $v0, 0x42F4($v0)
        nop
        and $v0, $v0, $s4
        beq $v0, $zero, L_800F987C
        nop
        sw $s2, 0x484($gp)
L_800F987C:
        lw $v0, 0x484($gp)
        nop
        bne $v0, $s2, L_800F972C
        nop
        addu $v0, $zero, $zero
        lw $ra, 196($sp)
        lw $s4, 192($sp)
        lw $s3, 188($sp)
        lw $s2, 184($sp)
        lw $s1, 180($sp)
        lw $s0, 176($sp)
        jr $ra
        addiu $sp, $sp, 200
        .org 0x248
#@file translated/game/movie/movie_decode.cpp /tmp/pre_decode.txt
#: a0: state, a1-a3 and sp+16: x0, y0, x1, y1. The two areas, the first
#: slice and four buffers taken from free memory.
func_800F98B8:
        lw $v0, 16($sp)
        sw $zero, 8($a0)
        sw $zero, 20($a0)
        sw $zero, 40($a0)
        sw $zero, 52($a0)
        sh $a1, 24($a0)
        sh $a2, 26($a0)
        sh $a3, 32($a0)
        sh $v0, 34($a0)
        sh $a1, 44($a0)
        sh $a2, 46($a0)
        addiu $v0, $zero, 16
        sh $v0, 48($a0)
        lui $t0, 0x2
        ori $t0, $t0, 0x8000
        lw $v1, 0x504($gp)          # guest_sprite_set_address
        nop
        sw $v1, 0($a0)
        addu $v1, $v1, $t0
        sw $v1, 0x504($gp)
        lw $v1, 0x504($gp)
        nop
        sw $v1, 4($a0)
        addu $v1, $v1, $t0
        sw $v1, 0x504($gp)
        lw $v1, 0x504($gp)
        nop
        sw $v1, 12($a0)
        addiu $v1, $v1, 0x1E00
        sw $v1, 0x504($gp)
        sw $v1, 16($a0)
        addiu $v1, $v1, 0x1E00
        jr $ra
        sw $v1, 0x504($gp)
#@file translated/game/movie/movie_stream.cpp /tmp/pre_stream.txt
#: a0: disc position, a1: the decoder's output completion routine. Decoder
#: reset, callback, the ring of 32 sectors emptied, the drive started.
func_800F9940:
        addiu $sp, $sp, -40
        sw $s1, 28($sp)
        addu $s1, $a0, $zero
        sw $s0, 24($sp)
        addu $s0, $a1, $zero
        sw $ra, 32($sp)
        jal 0x8012521C
        addu $a0, $zero, $zero
        jal 0x801254B8
        addu $a0, $s0, $zero
        lui $a0, 0x8018
        addiu $a0, $a0, 0x4908      # guest_movie_ring
        jal 0x80106DAC
        addiu $a1, $zero, 32
        addu $a0, $zero, $zero
        addiu $a1, $zero, 1
        addiu $a2, $zero, -1
        addu $a3, $zero, $zero
        jal 0x8010A13C
        sw $zero, 16($sp)
        jal func_800F9D00
        addu $a0, $s1, $zero
        lw $ra, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 40
#@file translated/game/movie/movie_decode.cpp /tmp/pre_decode.txt
#: Runs from the interrupt handler at each completed output transfer: the
#: next slice's reception, or the frame done and the other area next; then
#: the finished slice's upload.
func_800F99AC:
        addiu $sp, $sp, -32
        sw $s0, 24($sp)
        lui $s0, 0x8018
        addiu $s0, $s0, 0x48C8
        sw $ra, 28($sp)
        lw $v0, 44($s0)             # the finished slice's rectangle
        lw $v1, 48($s0)
        sw $v0, 16($sp)
        sw $v1, 20($sp)
        lw $v0, 20($s0)
        nop
        sltiu $v1, $v0, 1
        sw $v1, 20($s0)
        lhu $v0, 44($s0)
        lhu $v1, 48($s0)
        nop
        addu $v0, $v0, $v1
        sh $v0, 44($s0)
        lw $v1, 40($s0)
        nop
        sll $v1, $v1, 3
        addu $v1, $s0, $v1
        lh $a0, 24($v1)
        lh $a1, 28($v1)
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        addu $a0, $a0, $a1
        slt $v0, $v0, $a0
        beq $v0, $zero, L_800F9A5C
        lw $v0, 20($s0)
        nop                         # more slices: receive the next
        sll $v0, $v0, 2
        addu $v0, $s0, $v0
        lh $v1, 48($s0)
        lh $t0, 50($s0)
        lw $a0, 12($v0)
        mult $v1, $t0
        mflo $v0
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        jal 0x801253FC
        sra $a1, $v0, 1
        j L_800F9A8C
        nop
L_800F9A5C:                         # the frame is done: the other area next
        addiu $v0, $zero, 1
        sw $v0, 52($s0)
        lw $v0, 40($s0)
        nop
        sltiu $v0, $v0, 1
        sw $v0, 40($s0)
        sll $v0, $v0, 3
        addu $v0, $s0, $v0
        lhu $v1, 24($v0)
        lhu $v0, 26($v0)
        sh $v1, 44($s0)
        sh $v0, 46($s0)
L_800F9A8C:                         # the finished slice's buffer: the other one
        lw $v0, 20($s0)
        nop
        sltiu $v0, $v0, 1
        sll $v0, $v0, 2
        addu $v0, $s0, $v0
        lw $a1, 12($v0)
        jal 0x801225D4
        addiu $a0, $sp, 16
        lw $ra, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 32
#@file translated/game/movie/movie_stream.cpp /tmp/pre_stream.txt
#: a0: state. The next frame into the other run-length buffer and its slots
#: released: the release's result, -1 after 2000 empty takes.
func_800F9ABC:
        addiu $sp, $sp, -32
        sw $s1, 20($sp)
        addiu $s1, $zero, 2000
        sw $s0, 16($sp)
        addu $s0, $a0, $zero
        sw $ra, 28($sp)
        sw $s2, 24($sp)
L_800F9AD8:
        jal func_800F9B44
        addu $a0, $s0, $zero
        bne $v0, $zero, L_800F9AFC
        addu $s2, $v0, $zero
        addiu $s1, $s1, -1
        bne $s1, $zero, L_800F9AD8
        nop
        j L_800F9B2C
        addiu $v0, $zero, -1
L_800F9AFC:
        lw $v0, 8($s0)
        lui $a2, 0x8019
        sltiu $v0, $v0, 1
        sw $v0, 8($s0)
        sll $v0, $v0, 2
        addu $v0, $s0, $v0
        lw $a1, 0($v0)
        addiu $a2, $a2, 0x4908
        jal 0x801258DC
        addu $a0, $s2, $zero
        jal 0x8010A1CC
        addu $a0, $s2, $zero
L_800F9B2C:
        lw $ra, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 32
#: a0: state. A complete frame from the ring within 2000 polls, else 0; the
#: stop flag at the end frame, the black fill on a new size, the size into
#: both areas and the slice.
func_800F9B44:
        addiu $sp, $sp, -48
        sw $s1, 36($sp)
        addiu $s1, $zero, 2000
        sw $s0, 32($sp)
        addu $s0, $a0, $zero
        sw $ra, 40($sp)
L_800F9B5C:
        addiu $a0, $sp, 24
        jal 0x8010A2BC
        addiu $a1, $sp, 28
        beq $v0, $zero, L_800F9B80
        addiu $s1, $s1, -1
        bne $s1, $zero, L_800F9B5C
        nop
        j L_800F9C28
        addu $v0, $zero, $zero
L_800F9B80:
        lw $v1, 28($sp)             # the frame's first slot header
        lw $v0, 0x488($gp)          # guest_movie_end_frame
        lw $a0, 8($v1)
        nop
        sltu $a0, $a0, $v0
        bne $a0, $zero, L_800F9BA0
        addiu $v0, $zero, 1
        sw $v0, 0x484($gp)          # guest_movie_stop
L_800F9BA0:
        lhu $a0, 16($v1)
        lw $v0, 0x28($gp)           # guest_movie_width
        lhu $a1, 18($v1)
        bne $a0, $v0, L_800F9BC4
        nop
        lw $v0, 0x2C($gp)           # guest_movie_height
        nop
        beq $a1, $v0, L_800F9C08
        nop
L_800F9BC4:                         # a new size: both areas black
        sh $zero, 16($sp)
        sh $zero, 18($sp)
        addiu $v0, $zero, 320
        sh $v0, 20($sp)
        addiu $v0, $zero, 480
        sh $v0, 22($sp)
        addiu $a0, $sp, 16
        addu $a1, $zero, $zero
        addu $a2, $zero, $zero
        jal 0x801224AC
        addu $a3, $zero, $zero
        lw $v1, 28($sp)
        nop
        lhu $v0, 16($v1)
        lhu $v1, 18($v1)
        sw $v0, 0x28($gp)
        sw $v1, 0x2C($gp)
L_800F9C08:
        lw $v0, 0x28($gp)
        lw $v1, 0x2C($gp)
        sh $v0, 28($s0)
        sh $v0, 36($s0)
        sh $v1, 30($s0)
        sh $v1, 38($s0)
        sh $v1, 50($s0)
        lw $v0, 24($sp)
L_800F9C28:
        lw $ra, 40($sp)
        lw $s1, 36($sp)
        lw $s0, 32($sp)
        jr $ra
        addiu $sp, $sp, 48
        .org 0x5D0
#@file translated/game/movie/movie_decode.cpp /tmp/pre_decode.txt
#: a0: state, a1 unread. Waits for the frame done and clears it; after
#: 0x800000 passes prints and takes the frame as done.
func_800F9C40:
        addiu $sp, $sp, -40
        sw $s0, 24($sp)
        addu $s0, $a0, $zero
        sw $ra, 36($sp)
        sw $s2, 32($sp)
        sw $s1, 28($sp)
        lw $v0, 52($s0)
        nop
        bne $v0, $zero, L_800F9CE0
        nop
        lui $v0, 0x80
        sw $v0, 16($sp)             # the pass counter
        lw $v0, 16($sp)
        addiu $s2, $zero, 1
        lui $s1, 0x800E
L_800F9C7C:
        lw $v0, 16($sp)
        nop
        addiu $v0, $v0, -1
        sw $v0, 16($sp)
        lw $v0, 16($sp)
        nop
        bne $v0, $zero, L_800F9CD0
        nop
        jal 0x801282DC              # timed out: the frame taken as done
        addiu $a0, $s1, 0x1F1C
        sw $s2, 52($s0)
        lw $v0, 40($s0)
        nop
        sltiu $v0, $v0, 1
        sw $v0, 40($s0)
        sll $v0, $v0, 3
        addu $v0, $s0, $v0
        lhu $v1, 24($v0)
        lhu $v0, 26($v0)
        sh $v1, 44($s0)
        sh $v0, 46($s0)
L_800F9CD0:
        lw $v0, 52($s0)
        nop
        beq $v0, $zero, L_800F9C7C
        nop
L_800F9CE0:
        sw $zero, 52($s0)
        lw $ra, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 40
        .org 0x690
#@file translated/game/movie/movie_stream.cpp /tmp/pre_stream.txt
#: a0: disc position. Seek and double speed until the drive takes them, the
#: third vertical blank, then streaming; a refused start seeks again.
func_800F9D00:
        addiu $sp, $sp, -32
        sw $s0, 24($sp)
        addu $s0, $a0, $zero
        sw $ra, 28($sp)
        addiu $v0, $zero, 0x80
        sb $v0, 16($sp)             # the mode byte
L_800F9D18:
        addiu $a0, $zero, 2
        addu $a1, $s0, $zero
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, L_800F9D18
        nop
L_800F9D30:
        addiu $a0, $zero, 14
        addiu $a1, $sp, 16
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, L_800F9D30
        nop
        jal 0x801060EC
        addiu $a0, $zero, 3
        jal 0x80109F3C
        addiu $a0, $zero, 0x1E0
        beq $v0, $zero, L_800F9D18
        nop
        lw $ra, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 32
