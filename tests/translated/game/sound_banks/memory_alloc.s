        .set noreorder
        .set noat
        .text
# The block table's allocation, 0x8010551C-0x801057EB.
#@file First-fit allocation from the sound-memory block table.
#@fn a0 bytes rounded up to the allocation unit, from the lowest free block
#@fn that holds them or else from the tail; -1 when nothing serves.
func_8010551C:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        addu $s0, $a0, $zero
        lui $v0, 0x8013
        lw $v0, 0x23D8($v0)            # guest_sound_reserve_on
        nop
        beq $v0, $zero, L_80105564
        addu $s1, $zero, $zero
        lui $v1, 0x8013
        lw $v0, 0x23DC($v1)            # guest_sound_reserve_start
        lw $v1, 0x2348($v1)            # guest_sound_addr_shift
        lui $a0, 1
        subu $v0, $a0, $v0
        sllv $s1, $v0, $v1             # the reserved top in bytes
L_80105564:
        lui $v1, 0x8013
        lw $v0, 0x2350($v1)            # guest_sound_addr_mask
        lw $a1, 0x2348($v1)
        nop
        and $a0, $s0, $v0
        beq $a0, $zero, L_80105584
        nop
        addu $s0, $s0, $v0
L_80105584:
        srav $s0, $s0, $a1
        sllv $s0, $s0, $a1
        beq $s0, $zero, L_80105620         # a request of nothing
        lui $s3, 0x8013
        lw $s3, 0x2448($s3)            # guest_sound_memory_table
        nop
        lw $v0, 0($s3)
        lui $v1, 0x4000
        and $v0, $v0, $v1
        bne $v0, $zero, L_80105628        # the tail alone: no search
        addu $s2, $zero, $zero
        nop
        nop                            # idle steps: the call stays at its place
        nop
        nop
        nop
        jal 0x8010517C
        nop
        lui $v0, 0x8013
        lw $a2, 0x2440($v0)            # guest_sound_memory_capacity
        addu $a0, $s3, $zero
        blez $a2, L_80105620
        nop
L_801055E0:
        lw $v0, 0($a0)
        lui $v1, 0x4000
        and $v1, $v0, $v1
        bne $v1, $zero, L_80105628        # the end entry
        nop
        bgez $v0, L_80105610               # allocated
        nop
        lw $v1, 4($a0)
        nop
        sltu $v1, $v1, $s0
        beq $v1, $zero, L_80105628        # a free block that holds it
        nop
L_80105610:
        addiu $s2, $s2, 1
        slt $v0, $s2, $a2
        bne $v0, $zero, L_801055E0
        addiu $a0, $a0, 8
L_80105620:
        b L_801057BC
        addiu $v0, $zero, -1
L_80105628:
        sll $a0, $s2, 3
        addu $a0, $s3, $a0
        lw $v0, 0($a0)
        lui $v1, 0x4000
        and $v1, $v0, $v1
        beq $v1, $zero, L_80105704
        lui $v1, 0x8013
        lw $v1, 0x2440($v1)
        nop
        slt $v1, $s2, $v1
        beq $v1, $zero, L_80105620         # no entry left for the new end
        nop
        lw $a1, 4($a0)
        addu $v1, $s0, $s1
        sltu $v1, $a1, $v1
        bne $v1, $zero, L_80105620         # the tail is too small
        lui $v1, 0x0FFF
        ori $v1, $v1, 0xFFFF
        and $v0, $v0, $v1
        addu $v1, $v0, $s0
        lui $a3, 0x4000
        or $v1, $v1, $a3
        sw $v1, 8($a0)                 # the new end entry
        subu $a1, $a1, $s0
        sw $a1, 12($a0)
        addiu $v1, $s2, 1
        lui $at, 0x8013
        sw $v1, 0x2444($at)            # guest_sound_memory_end_index
        sw $s0, 4($a0)
        nop
        nop                            # idle steps: the call stays at its place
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
        jal 0x8010517C
        sw $v0, 0($a0)
        b L_801057B0
        nop
L_80105704:
        lw $a1, 4($a0)
        lui $v1, 0x0FFF
        ori $v1, $v1, 0xFFFF
        and $v0, $v0, $v1
        sltu $v1, $s0, $a1
        beq $v1, $zero, L_8010576C        # taken whole
        lui $a2, 0x8013
        lw $a3, 0x2444($a2)
        lw $v1, 0x2440($a2)
        nop
        slt $v1, $a3, $v1
        beq $v1, $zero, L_8010576C        # no entry for the rest: it is lost
        sll $t0, $a3, 3
        addu $t0, $s3, $t0
        lw $t1, 0($t0)
        lw $t2, 4($t0)
        addu $v1, $v0, $s0
        lui $t3, 0x8000
        or $v1, $v1, $t3
        sw $v1, 0($t0)                 # the rest, free, in the end entry's place
        subu $v1, $a1, $s0
        sw $v1, 4($t0)
        addiu $a3, $a3, 1
        sw $a3, 0x2444($a2)
        sw $t1, 8($t0)                 # the end entry one further
        sw $t2, 12($t0)
L_8010576C:
        sw $s0, 4($a0)
        nop                            # idle steps: the call stays at its place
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
        jal 0x8010517C
        sw $v0, 0($a0)
L_801057B0:
        sll $v0, $s2, 3
        addu $v0, $s3, $v0
        lw $v0, 0($v0)
L_801057BC:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
