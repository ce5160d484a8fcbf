        .set noreorder
        .set noat
        .text
# The block table's release, tidy pass and allocation, 0x801050FC-0x801057EB.
#@file The sound-memory block table: release, the tidy pass and first-fit
#@file allocation.
#@fn Releases the allocated block that starts at a0, then tidies.
func_801050FC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v0, 0x8013
        lw $a2, 0x2440($v0)            # guest_sound_memory_capacity
        lw $a1, 0x2448($v0)            # guest_sound_memory_table
        nop
        nop
        nop
        blez $a2, L_80105160
        addu $a3, $zero, $zero
L_80105124:
        lw $v0, 0($a1)
        nop
        lui $v1, 0x4000
        and $v1, $v0, $v1
        bne $v1, $zero, L_80105160     # the end entry ends the search
        nop
        bne $v0, $a0, L_80105150
        lui $v1, 0x8000
        or $v0, $v0, $v1
        b L_80105160
        sw $v0, 0($a1)                 # only the first match
L_80105150:
        addiu $a3, $a3, 1
        slt $v0, $a3, $a2
        bne $v0, $zero, L_80105124
        addiu $a1, $a1, 8
L_80105160:
        jal 0x8010517C
        nop
        lw $ra, 16($sp)
        nop
        addiu $sp, $sp, 24
        jr $ra
        nop
#@fn Five passes: merge neighbouring free blocks, vacate empty entries, sort
#@fn by address, cut the table at the first vacant entry and fold the free
#@fn blocks at its top into the tail.
func_8010517C:
        lui $t5, 0x8013
        lw $t6, 0x2448($t5)            # guest_sound_memory_table
        lw $a0, 0x2444($t5)            # guest_sound_memory_end_index
        lui $t4, 0x2FFF
        ori $t4, $t4, 0xFFFF           # the vacant word
        lui $t3, 0x0FFF
        ori $t3, $t3, 0xFFFF           # the address bits
        bltz $a0, L_80105210
        addu $a1, $zero, $zero
L_801051A0:
        sll $v0, $a1, 3
        addu $a2, $t6, $v0
L_801051A8:
        lw $v0, 0($a2)
        nop
        bgez $v0, L_80105200           # not a free block
        addiu $a3, $a2, 8
L_801051B8:
        lw $v1, 0($a3)                 # the next entry that is not vacant
        nop
        bne $v1, $t4, L_801051D0
        nop
        b L_801051B8
        addiu $a3, $a3, 8
L_801051D0:
        bgez $v1, L_80105200
        and $t0, $v0, $t3
        lw $t1, 4($a2)
        and $t2, $v1, $t3
        addu $t0, $t0, $t1
        bne $t0, $t2, L_80105200       # not adjacent
        nop
        lw $t0, 4($a3)
        sw $t4, 0($a3)
        addu $t1, $t1, $t0
        b L_801051A8                   # the same entry again
        sw $t1, 4($a2)
L_80105200:
        addiu $a1, $a1, 1
        slt $v0, $a0, $a1
        beq $v0, $zero, L_801051A0
        nop
L_80105210:
        lw $a0, 0x2444($t5)
        nop
        bltz $a0, L_80105258
        addu $a2, $t6, $zero
        addu $a1, $zero, $zero
L_80105224:
        lw $v0, 4($a2)
        nop
        bne $v0, $zero, L_80105248
        lw $v1, 0($a2)
        lui $v0, 0x4000
        and $v0, $v1, $v0
        bne $v0, $zero, L_80105248     # the end entry stays, even at size 0
        nop
        sw $t4, 0($a2)
L_80105248:
        addiu $a1, $a1, 1
        slt $v0, $a0, $a1
        beq $v0, $zero, L_80105224
        addiu $a2, $a2, 8
L_80105258:
        addu $a1, $zero, $zero
L_8010525C:
        lw $a0, 0x2444($t5)            # read again for each entry
        nop
        slt $v0, $a0, $a1
        bne $v0, $zero, L_801052F0
        sll $v0, $a1, 3
        addu $a2, $t6, $v0
        lw $v0, 0($a2)
        lui $t0, 0x4000
        and $v1, $v0, $t0
        bne $v1, $zero, L_801052F0     # the end entry never moves
        addiu $a3, $a1, 1
        addiu $t1, $a2, 8
L_8010528C:
        slt $v1, $a0, $a3
        bne $v1, $zero, L_801052E8
        lui $t0, 0x4000
        lw $v1, 0($t1)
        nop
        and $t2, $v1, $t0
        bne $t2, $zero, L_801052E8
        and $t2, $v1, $t3
        lw $v0, 0($a2)
        nop
        and $t0, $v0, $t3
        sltu $t0, $t2, $t0
        beq $t0, $zero, L_801052DC
        nop
        lw $t0, 4($a2)                 # exchange both words
        lw $t2, 4($t1)
        sw $v1, 0($a2)
        sw $t2, 4($a2)
        sw $v0, 0($t1)
        sw $t0, 4($t1)
L_801052DC:
        addiu $a3, $a3, 1
        b L_8010528C
        addiu $t1, $t1, 8
L_801052E8:
        b L_8010525C
        addiu $a1, $a1, 1
L_801052F0:
        addu $a1, $zero, $zero
L_801052F4:
        lw $a0, 0x2444($t5)
        nop
        slt $v0, $a0, $a1
        bne $v0, $zero, L_8010534C
        sll $v0, $a1, 3
        addu $a2, $t6, $v0
        lw $v0, 0($a2)
        lui $v1, 0x4000
        and $v1, $v0, $v1
        bne $v1, $zero, L_8010534C
        nop
        bne $v0, $t4, L_80105344
        sll $v1, $a0, 3
        addu $v1, $t6, $v1             # the first vacant entry takes the end entry
        lw $v0, 0($v1)
        lw $v1, 4($v1)
        sw $v0, 0($a2)
        sw $v1, 4($a2)
        b L_8010534C
        sw $a1, 0x2444($t5)
L_80105344:
        b L_801052F4
        addiu $a1, $a1, 1
L_8010534C:
        lw $a0, 0x2444($t5)
        nop
        bltz $a0, L_801053B0
        addiu $a1, $a0, -1
L_8010535C:
        bltz $a1, L_801053B0
        sll $v0, $a1, 3
        addu $a2, $t6, $v0
        lw $v0, 0($a2)
        nop
        bgez $v0, L_801053B0           # the top block is not free
        and $v0, $v0, $t3
        lui $v1, 0x4000
        or $v0, $v0, $v1
        sw $v0, 0($a2)
        lw $v1, 0x2444($t5)
        lw $v0, 4($a2)
        sll $v1, $v1, 3
        addu $v1, $t6, $v1
        lw $v1, 4($v1)
        nop
        addu $v0, $v0, $v1
        sw $v0, 4($a2)
        sw $a1, 0x2444($t5)
        b L_8010535C
        addiu $a1, $a1, -1
L_801053B0:
        jr $ra
        nop
