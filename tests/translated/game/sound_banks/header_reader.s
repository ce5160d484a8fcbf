        .set noreorder
        .set noat
        .text
# The fixed-address entries and the bank-header reader, 0x801057EC-0x80105C3B.
#@file The sound-bank header reader and its two fixed-address entries: a slot
#@file claimed, the header checked, the tone blocks numbered, the sample
#@file sizes added up, placed by a callback and written into the image.
#@fn The header reader placing the samples at a2.
func_801057EC:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addu $a3, $a2, $zero
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        lui $a2, 0x8010
        jal 0x8010585C
        ori $a2, $a2, 0x5854           # func_80105854
        lw $ra, 16($sp)
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        jr $ra
        addiu $sp, $sp, 24
#@fn The same entry a second time.
func_80105820:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addu $a3, $a2, $zero
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        lui $a2, 0x8010
        jal 0x8010585C
        ori $a2, $a2, 0x5854
        lw $ra, 16($sp)
        sll $v0, $v0, 16
        sra $v0, $v0, 16
        jr $ra
        addiu $sp, $sp, 24
#@fn The fixed-address callback: its argument is the address.
func_80105854:
        jr $ra
        addu $v0, $a1, $zero
#@fn a0 header image, a1 bank id (-1: the lowest free slot), a2 placement
#@fn callback, a3 its argument; the bank id or -1.
func_8010585C:
        addiu $sp, $sp, -1072
        sw $s0, 1040($sp)
        sw $s1, 1044($sp)
        sw $s2, 1048($sp)
        sw $s3, 1052($sp)
        sw $s4, 1056($sp)
        sw $s5, 1060($sp)
        sw $s6, 1064($sp)
        sw $ra, 1068($sp)
        addu $s0, $a0, $zero
        addu $s1, $a1, $zero
        addu $s2, $a2, $zero
        addu $s3, $a3, $zero
        jal 0x80103804
        nop
        addiu $v1, $zero, 1
        beq $v0, $v1, L_80105B4C           # another bank is being read or moved
        nop
        jal 0x801037DC
        addiu $a0, $zero, 1
        sll $v0, $s1, 16
        sra $s1, $v0, 16
        slti $v0, $s1, 16
        beq $v0, $zero, L_80105948
        addiu $v0, $zero, -1
        bne $s1, $v0, L_80105900
        slti $v0, $s1, -1
        addu $v1, $zero, $zero
        lui $a0, 0x801B
        addiu $a0, $a0, -0x5B00        # bank_state
L_801058D4:
        addu $v0, $a0, $v1
        lbu $v0, 0($v0)
        nop
        beq $v0, $zero, L_80105920        # the lowest free slot
        nop
        addiu $v1, $v1, 1
        slti $v0, $v1, 16
        bne $v0, $zero, L_801058D4
        nop
        b L_80105948
        nop
L_80105900:
        bne $v0, $zero, L_80105948    # ids below -1 are refused too
        lui $a0, 0x801B
        addiu $a0, $a0, -0x5B00
        addu $v0, $a0, $s1
        lbu $v0, 0($v0)
        nop
        bne $v0, $zero, L_80105948    # the slot is taken
        addu $v1, $s1, $zero
L_80105920:
        addu $s1, $v1, $zero
        addu $v0, $a0, $s1
        addiu $v1, $zero, 1
        sb $v1, 0($v0)
        lui $a0, 0x801B
        lhu $v0, -0x5AA8($a0)          # bank_count
        nop
        addiu $v0, $v0, 1
        b L_80105974
        sh $v0, -0x5AA8($a0)
L_80105948:
        nop                            # idle steps: the call stays at its place
        nop
        nop
        nop
        nop
        nop
        nop
        jal 0x801037DC
        addu $a0, $zero, $zero
        b L_80105BDC
        addiu $v0, $zero, -1
L_80105974:
        sll $v0, $s1, 2
        lui $at, 0x801B
        addu $at, $at, $v0
        sw $s0, -0x5BC0($at)           # bank_headers
        lw $v1, 0($s0)
        lui $v0, 0x0056
        ori $v0, $v0, 0x4142
        srl $a0, $v1, 8
        bne $a0, $v0, L_80105B1C        # not a bank header
        andi $v1, $v1, 0xFF
        addiu $s4, $zero, 64
        addiu $v0, $zero, 0x70
        bne $v1, $v0, L_801059C0
        lw $s5, 4($s0)                 # version
        nop
        slti $v0, $s5, 5
        bne $v0, $zero, L_801059C0
        nop
        addiu $s4, $zero, 128
L_801059C0:
        lui $at, 0x801B
        sh $s4, -0x5B36($at)           # bank_program_capacity
        lh $a1, -0x5B36($at)
        lhu $v0, 18($s0)               # program_count
        nop
        slt $v0, $a1, $v0
        bne $v0, $zero, L_80105B1C      # more programs than records
        sll $v1, $s1, 2
        addiu $a0, $s0, 32
        lui $at, 0x801B
        addu $at, $at, $v1
        sw $a0, -0x5C00($at)           # bank_programs
        addu $v0, $zero, $zero
        blez $a1, L_80105A20
        addu $v1, $zero, $zero
L_801059FC:
        sw $v0, 8($a0)                 # tone_block: present programs before it
        lbu $t0, 0($a0)
        nop
        beq $t0, $zero, L_80105A14
        addiu $v1, $v1, 1
        addiu $v0, $v0, 1
L_80105A14:
        slt $t0, $v1, $a1
        bne $t0, $zero, L_801059FC
        addiu $a0, $a0, 16
L_80105A20:
        sll $v0, $s1, 2
        lui $at, 0x801B
        addu $at, $at, $v0
        sw $a0, -0x5B78($at)           # bank_tones
        lhu $v0, 18($s0)
        lbu $s6, 22($s0)               # sample_count
        sll $v0, $v0, 9
        addu $a0, $a0, $v0             # the sample size table
        sll $v0, $a1, 1
        slt $v0, $s6, $v0
        beq $v0, $zero, L_80105B1C      # the address table would reach the tones
        addu $t1, $zero, $zero
        addiu $t2, $sp, 16
        addu $v1, $zero, $zero
L_80105A58:
        lhu $v0, 0($a0)
        slti $t0, $s5, 5
        bne $t0, $zero, L_80105A6C
        sll $v0, $v0, 2
        sll $v0, $v0, 1
L_80105A6C:
        sw $v0, 0($t2)
        addu $t1, $t1, $v0
        addiu $a0, $a0, 2
        addiu $v1, $v1, 1
        slt $t0, $s6, $v1
        beq $t0, $zero, L_80105A58
        addiu $t2, $t2, 4
        addu $s5, $t1, $zero
        addu $a0, $t1, $zero
        addu $a1, $s3, $zero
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
        nop
        nop
        nop
        nop
        jalr $ra, $s2
        addu $a2, $s1, $zero
        addiu $v1, $zero, -1
        beq $v0, $v1, L_80105BDC         # the callback has undone the claim
        addu $v1, $v0, $s5
        lui $t0, 8
        sltu $t0, $t0, $v1
        beq $t0, $zero, L_80105B54        # ends at 0x80000 at most
        nop
L_80105B1C:
        lui $at, 0x801B
        addu $at, $at, $s1
        sb $zero, -0x5B00($at)
        nop                            # idle steps: the call stays at its place
        nop
        jal 0x801037DC
        addu $a0, $zero, $zero
        lui $a0, 0x801B
        lhu $v0, -0x5AA8($a0)
        nop
        addiu $v0, $v0, -1
        sh $v0, -0x5AA8($a0)
L_80105B4C:
        b L_80105BDC
        addiu $v0, $zero, -1
L_80105B54:
        sll $v1, $s1, 2
        lui $at, 0x801B
        addu $at, $at, $v1
        sw $v0, -0x5AA0($at)           # bank_sound_addr
        addu $t1, $zero, $zero
        addiu $t2, $sp, 16
        addu $v1, $zero, $zero
        addiu $a0, $s0, 32
L_80105B74:
        lw $t0, 0($t2)
        nop
        addu $t1, $t1, $t0
        addu $t0, $v0, $t1
        srl $t0, $t0, 3
        srl $t4, $v1, 1
        sll $t4, $t4, 4
        andi $t3, $v1, 1
        sll $t3, $t3, 1
        addu $t4, $t4, $t3
        addu $t4, $a0, $t4
        sh $t0, 12($t4)                # where the data after entry i begins
        addiu $v1, $v1, 1
        slt $t3, $s6, $v1
        beq $t3, $zero, L_80105B74
        addiu $t2, $t2, 4
        sll $v1, $s1, 2
        lui $at, 0x801B
        addu $at, $at, $v1
        sw $t1, -0x5AE8($at)           # bank_data_size
        lui $at, 0x801B
        addu $at, $at, $s1
        addiu $v0, $zero, 2
        sb $v0, -0x5B00($at)           # header read, transfer pending
        sll $v0, $s1, 16
        sra $v0, $v0, 16
L_80105BDC:
        lw $ra, 1068($sp)
        lw $s6, 1064($sp)
        lw $s5, 1060($sp)
        lw $s4, 1056($sp)
        lw $s3, 1052($sp)
        lw $s2, 1048($sp)
        lw $s1, 1044($sp)
        lw $s0, 1040($sp)
        jr $ra
        addiu $sp, $sp, 1072
