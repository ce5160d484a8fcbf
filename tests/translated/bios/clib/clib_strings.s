# The BIOS string library and the block, character and number routines,
# 0xBFC05858-0xBFC0611B, as translated/bios/clib/ reads them (the table
# routines 0xBFC05AFC-0xBFC05E73 stay empty here); linked at 0xBFC05858.
        .set noreorder
        .set noat
        .text
        .equ    token_next, 0x854C
        .equ    random_seed, 0x8548

upper:                                  # 0xBFC05858
        addiu   $v0, $a0, -0x61
        sltiu   $v0, $v0, 26
        beqz    $v0, up_keep
        li      $v1, -0x21
        jr      $ra
        and     $v0, $a0, $v1
up_keep:
        jr      $ra
        move    $v0, $a0

lower:                                  # 0xBFC05878
        addiu   $v0, $a0, -0x41
        sltiu   $v0, $v0, 26
        beqz    $v0, low_done
        nop
        ori     $a0, $a0, 0x20
low_done:
        jr      $ra
        move    $v0, $a0

memchr:                                 # 0xBFC05894
        b       mc_test
        addu    $a2, $a0, $a2
mc_none:
        jr      $ra
        move    $v0, $zero
mc_next:
        addiu   $a0, $a0, 1
mc_test:
        beq     $a0, $a2, mc_none
        nop
        lbu     $v1, 0($a0)
        nop
        bne     $v1, $a1, mc_next
        nop
        jr      $ra
        move    $v0, $a0

strcat:                                 # 0xBFC058C8
        move    $v0, $a0
        move    $v1, $a0
sc_find:
        lb      $a2, 0($v1)
        nop
        bnez    $a2, sc_step
        nop
sc_copy:
        lb      $a2, 0($a1)
        addiu   $a1, $a1, 1
        beqz    $a2, sc_end
        addiu   $v1, $v1, 1
        b       sc_copy
        sb      $a2, -1($v1)
sc_step:
        b       sc_find
        addiu   $v1, $v1, 1
sc_end:
        sb      $zero, -1($v1)
        jr      $ra
        nop

strcpy:                                 # 0xBFC0590C
        move    $v0, $a0
        move    $v1, $a0
cp_loop:
        lb      $a2, 0($a1)
        addiu   $a1, $a1, 1
        sb      $a2, 0($v1)
        bnez    $a2, cp_loop
        addiu   $v1, $v1, 1
        jr      $ra
        nop

strncpy:                                # 0xBFC05930
        move    $v0, $a0
        addu    $a2, $a0, $a2           # the end
        move    $v1, $a0
        li      $a3, 1                  # not past the source's NUL yet
ncp_test:
        beq     $v1, $a2, ncp_done
        nop
        beqz    $a3, ncp_put            # past the NUL: no more reads
        nop
        lb      $a3, 0($a1)
        addiu   $a1, $a1, 1
ncp_put:
        sb      $a3, 0($v1)
        b       ncp_test
        addiu   $v1, $v1, 1
ncp_done:
        jr      $ra
        nop

strchr:                                 # 0xBFC0596C
        move    $v0, $a0
chr_loop:
        lb      $v1, 0($v0)
        nop
        bnez    $v1, chr_cmp
        nop
        move    $v0, $zero              # the NUL comes first: none
chr_ret:
        jr      $ra
        nop
chr_cmp:
        beq     $v1, $a1, chr_ret
        nop
        b       chr_loop
        addiu   $v0, $v0, 1

strrchr:                                # 0xBFC0599C
        move    $v0, $zero
rchr_loop:
        lb      $v1, 0($a0)
        nop
        bnez    $v1, rchr_cmp
        nop
        jr      $ra
        nop
rchr_cmp:
        bne     $v1, $a1, rchr_next
        nop
        move    $v0, $a0                # the latest match
rchr_next:
        b       rchr_loop
        addiu   $a0, $a0, 1

strlen:                                 # 0xBFC059CC
        move    $v0, $zero
len_loop:
        addu    $v1, $a0, $v0
        lb      $v1, 0($v1)
        nop
        beqz    $v1, len_done
        nop
        b       len_loop
        addiu   $v0, $v0, 1
len_done:
        jr      $ra
        nop

strncat:                                # 0xBFC059F4
        move    $v0, $a0
        move    $v1, $a0
ncat_find:
        lb      $a3, 0($v1)
        addiu   $v1, $v1, 1
        bnez    $a3, ncat_find
        nop
        addu    $a2, $v1, $a2           # v1 runs one past the write position
ncat_test:
        beq     $v1, $a2, ncat_end
        nop
        lb      $a3, 0($a1)
        addiu   $a1, $a1, 1
        beqz    $a3, ncat_nul
        addiu   $v1, $v1, 1
        b       ncat_test
        sb      $a3, -2($v1)
ncat_nul:
        b       ncat_end
        addiu   $v1, $v1, -1
ncat_end:
        sb      $zero, -1($v1)
        jr      $ra
        nop

strcmp:                                 # 0xBFC05A44
        lb      $v0, 0($a0)
        lb      $v1, 0($a1)
        addiu   $a0, $a0, 1
        bne     $v0, $v1, cmp_diff
        addiu   $a1, $a1, 1
        bnez    $v0, strcmp
        nop
cmp_diff:
        jr      $ra
        subu    $v0, $v0, $v1

strncmp:                                # 0xBFC05A68
        move    $v1, $zero
ncmp_loop:
        bne     $v1, $a2, ncmp_byte
        addu    $v0, $a0, $v1
ncmp_none:
        jr      $ra
        move    $v0, $zero
ncmp_byte:
        addu    $a3, $a1, $v1
        lb      $v0, 0($v0)
        lb      $a3, 0($a3)
        addiu   $v1, $v1, 1
        bne     $v0, $a3, ncmp_diff
        nop
        bnez    $v0, ncmp_loop
        nop
ncmp_diff:
        jr      $ra
        subu    $v0, $v0, $a3

strstr:                                 # 0xBFC05AA4
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        move    $a3, $a0
        jal     0xBFC059CC              # the pattern's length
        move    $a0, $a1
        move    $a2, $v0
        move    $a0, $a3
str_loop:
        lb      $v0, 0($a0)
        nop
        bnez    $v0, str_try
        nop
        move    $v0, $zero              # the string's end: none
str_ret:
        lw      $ra, 20($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
str_try:
        jal     0xBFC05A68              # the pattern here?
        nop
        beqz    $v0, str_ret
        move    $v0, $a0
        b       str_loop
        addiu   $a0, $a0, 1

        .org    0xBFC05E74 - 0xBFC05858
digit:                                  # 0xBFC05E74
        addiu   $v1, $a0, -0x30
        sltiu   $v0, $v1, 10
        bnez    $v0, dg_done
        nop
        li      $v0, -0x21
        and     $v0, $a0, $v0
        addiu   $v0, $v0, -0x41
        sltiu   $v0, $v0, 6
        bnez    $v0, dg_letter
        lui     $v1, 0x98
        b       dg_done
        ori     $v1, $v1, 0x967F        # 9999999: no digit
dg_letter:
        addiu   $v0, $a0, -0x41
        sltiu   $v0, $v0, 26
        beqz    $v0, dg_lower
        nop
        ori     $a0, $a0, 0x20
dg_lower:
        addiu   $v1, $a0, -0x57
dg_done:
        jr      $ra
        move    $v0, $v1

abs:                                    # 0xBFC05EC4
        sra     $v1, $a0, 31
        xor     $a0, $a0, $v1
        jr      $ra
        subu    $v0, $a0, $v1

decimal:                                # 0xBFC05ED4
        addiu   $sp, $sp, -32
        sw      $s0, 24($sp)
        sw      $ra, 28($sp)
        move    $s0, $a1
        addiu   $a1, $sp, 16
        jal     0xBFC086E8              # the engine, base 10
        li      $a2, 10
        sw      $v0, 0($s0)
        lw      $v0, 16($sp)            # its end pointer
        lw      $ra, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 32

strpbrk:                                # 0xBFC05F08
        move    $v0, $a0
pb_loop:
        lb      $v1, 0($v0)
        addiu   $a2, $a1, -1
        beqz    $v1, pb_end
        lb      $a0, 0($a1)             # the set's first byte
pb_set:
        addiu   $a2, $a2, 1
        beqz    $a0, pb_next
        nop
        bne     $a0, $v1, pb_set
        lb      $a0, 1($a2)
pb_end:
        sltu    $a2, $zero, $v1         # v0 when found, 0 at the NUL
        subu    $a2, $zero, $a2
        jr      $ra
        and     $v0, $v0, $a2
pb_next:
        b       pb_loop
        addiu   $v0, $v0, 1

run_in:                                 # 0xBFC05F48
        move    $v0, $zero
        move    $v1, $zero
ri_next:
        lb      $a3, 0($a0)
        addiu   $a0, $a0, 1
        bnez    $a3, ri_test
        move    $a2, $a1
        jr      $ra
        nop
ri_cmp:
        beq     $t0, $a3, ri_in
        nop
        addiu   $a2, $a2, 1
ri_test:
        lb      $t0, 0($a2)
        nop
        bnez    $t0, ri_cmp
        nop
        move    $v1, $zero
ri_loop:
        b       ri_next
        nop
ri_in:
        addiu   $v1, $v1, 1
        sltu    $t0, $v0, $v1
        beqz    $t0, ri_loop
        nop
        b       ri_next
        move    $v0, $v1

run_out:                                # 0xBFC05FA8
        move    $v0, $zero
        move    $v1, $zero
ro_next:
        lb      $a3, 0($a0)
        addiu   $a0, $a0, 1
        bnez    $a3, ro_test
        move    $a2, $a1
        jr      $ra
        nop
ro_cmp:
        beq     $t0, $a3, ro_in
        nop
        addiu   $a2, $a2, 1
ro_test:
        lb      $t0, 0($a2)
        nop
        bnez    $t0, ro_cmp
        nop
        addiu   $v1, $v1, 1
        sltu    $t0, $v0, $v1
        beqz    $t0, ro_loop
        nop
        move    $v0, $v1
ro_loop:
        b       ro_next
        nop
ro_in:
        b       ro_next
        move    $v1, $zero

token:                                  # 0xBFC06008
        lui     $t0, %hi(token_next)
        bnez    $a0, tk_scan
        move    $a3, $a0
        lw      $a3, %lo(token_next)($t0)
        nop
        beqz    $a3, ncmp_none          # the bounded compare's "return 0"
        move    $a0, $a3
tk_scan:
        sw      $ra, -4($sp)
        jal     0xBFC05F08
        addiu   $sp, $sp, -24
        beqz    $v0, tk_next
        sltu    $v1, $zero, $v0
        sb      $zero, 0($v0)
tk_next:
        addu    $v1, $v0, $v1
        sw      $v1, %lo(token_next)($t0)
        j       str_ret                 # the substring search's epilogue
        move    $v0, $a3

        .org    0xBFC0604C - 0xBFC05858
block_copy:                             # 0xBFC0604C
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        beqz    $a0, bcp_done
        move    $s0, $a0
        bltz    $a2, bcp_done
        move    $a0, $a1
        jal     0xBFC085D8
        move    $a1, $s0
bcp_done:
        move    $v0, $s0
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24

block_clear:                            # 0xBFC06084
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        beqz    $a0, bcl_zero
        move    $s0, $a0
        blez    $a1, bcl_zero
        move    $a2, $a1
        jal     0xBFC086C4
        move    $a1, $zero
bcl_done:
        move    $v0, $s0
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
bcl_zero:
        b       bcl_done
        move    $s0, $zero

block_compare:                          # 0xBFC060C4
        beqz    $a0, bcm_zero
        nop
        bnez    $a1, bcm_bytes
        nop
bcm_zero:
        jr      $ra
        move    $v0, $zero
bcm_bytes:
        j       0xBFC08674
        nop

random:                                 # 0xBFC060E4
        lui     $a0, %hi(random_seed)
        lw      $v0, %lo(random_seed)($a0)
        lui     $v1, 0x41C6
        ori     $v1, $v1, 0x4E6D
        mult    $v0, $v1
        mflo    $v0
        addiu   $v0, $v0, 0x3039
        sw      $v0, %lo(random_seed)($a0)
        srl     $v0, $v0, 16
        jr      $ra
        andi    $v0, $v0, 0x7FFF

seed:                                   # 0xBFC06110
        lui     $v0, %hi(random_seed)
        jr      $ra
        sw      $a0, %lo(random_seed)($v0)
