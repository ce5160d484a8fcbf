        .set noreorder
        .set noat
        .text
# The file loaders, the drive-speed set-up, the empty start-up hook, the
# sector loader and the loading-screen hook, 0x800E39D4-0x800E3D9B; linked
# at 0x800E39D4. The guest repeats a failing step for ever; only the
# translations count the failures of a file load (the kit's load service).
# The packed loads start again at the first address above the kernel.
func_800E39D4:
        lui $v0, 0x8001
        lui $at, 0x8014
        sw $v0, -0x4790($at)          # guest_load_address
        jr $ra
        nop
# Double speed before the first load; a0 is not read.
func_800E39E8:
        addiu $sp, $sp, -32
        addiu $v0, $zero, 0x80
        sw $ra, 24($sp)
        sb $v0, 16($sp)
        # set mode until the drive takes it
L_800E39F8:
        addiu $a0, $zero, 0x0E
        addiu $a1, $sp, 16
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, L_800E39F8
        nop
        jal 0x801060EC
        addiu $a0, $zero, 4
        lw $ra, 24($sp)
        nop
        jr $ra
        addiu $sp, $sp, 32
# Called once at start-up with a data address it never reads.
func_800E3A28:
        jr $ra
        nop
# a0: sector from guest_sector_base, a1: count, a2: destination. Only a
# sync of -1 reads again; any other result is returned.
func_800E3A30:
        addiu $sp, $sp, -48
        sw $s0, 24($sp)
        addu $s0, $a1, $zero
        sw $s1, 28($sp)
        addu $s1, $a2, $zero
        sw $s2, 32($sp)
        addiu $s2, $zero, 0x80
        sw $s3, 36($sp)
        addiu $s3, $zero, -1
        lui $v0, 0x8014
        lw $v0, -0x46B4($v0)          # guest_sector_base
        sw $ra, 40($sp)
        addu $a0, $a0, $v0
        jal 0x80107538
        addiu $a1, $sp, 16
        # seek
L_800E3A6C:
        addiu $a0, $zero, 2
        addiu $a1, $sp, 16
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, L_800E3A6C
        nop
        # read start
L_800E3A84:
        addu $a0, $s0, $zero
        addu $a1, $s1, $zero
        jal 0x80109D4C
        addu $a2, $s2, $zero
        beq $v0, $zero, L_800E3A84
        nop
        addu $a0, $zero, $zero
        jal 0x80109E4C
        addu $a1, $zero, $zero
        beq $v0, $s3, L_800E3A6C
        nop
        lw $ra, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 48
# a0: the indicator (1 as a load starts, 0 after it); only while the
# loading screen is up.
func_800E3ACC:
        addiu $sp, $sp, -24
        lui $v0, 0x8014
        lw $v0, -0x433C($v0)          # guest_loading_screen_flag
        sw $ra, 16($sp)
        beq $v0, $zero, L_800E3AEC
        lui $at, 0x801A
        jal 0x800FC0F0
        sw $a0, 0x7DA8($at)          # the first entry's enable word
L_800E3AEC:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# a0: file number in guest_file_name_table, a1: advance flag. Each step
# is repeated until it succeeds; a failed read seeks again. s0: the name,
# s1: the flag.
func_800E3AFC:
        addiu $sp, $sp, -64
        sw $s0, 48($sp)
        sll $v0, $a0, 2
        lui $at, 0x8013
        addu $at, $at, $v0
        lw $s0, -0x3CE4($at)          # guest_file_name_table
        sw $s1, 52($sp)
        addu $s1, $a1, $zero
        sw $ra, 56($sp)
        addiu $v0, $zero, 0x80
        sb $v0, 40($sp)
        # set mode: double speed
L_800E3B28:
        addiu $a0, $zero, 0x0E
        addiu $a1, $sp, 40
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, L_800E3B28
        nop
        jal 0x801060EC
        addiu $a0, $zero, 4
        jal 0x800E3ACC
        addiu $a0, $zero, 1
        # search
L_800E3B50:
        addiu $a0, $sp, 16
        jal 0x80108E1C
        addu $a1, $s0, $zero
        beq $v0, $zero, L_800E3B50
        nop
        # seek to the file's first sector
L_800E3B64:
        addiu $a0, $zero, 2
        addiu $a1, $sp, 16
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, L_800E3B64
        nop
        # read start: whole sectors, at the load address as it is now
L_800E3B7C:
        lw $v0, 20($sp)
        nop
        addiu $v0, $v0, 2047
        srl $a0, $v0, 11
        lui $a1, 0x8014
        lw $a1, -0x4790($a1)          # guest_load_address
        jal 0x80109D4C
        addiu $a2, $zero, 0x80
        beq $v0, $zero, L_800E3B7C
        nop
        addu $a0, $zero, $zero
        jal 0x80109E4C
        addu $a1, $zero, $zero
        bne $v0, $zero, L_800E3B64
        nop
        jal 0x800E3ACC
        addu $a0, $zero, $zero
        beq $s1, $zero, L_800E3BE0
        nop
        # the next file goes right behind this one's last byte
        lui $v1, 0x8014
        lw $v0, -0x4790($v1)
        lw $a0, 20($sp)
        nop
        addu $v0, $v0, $a0
        sw $v0, -0x4790($v1)
L_800E3BE0:
        lw $ra, 56($sp)
        lw $s1, 52($sp)
        lw $s0, 48($sp)
        jr $ra
        addiu $sp, $sp, 64
# a0: the file's name, a1: advance flag; otherwise as func_800E3AFC.
func_800E3BF4:
        addiu $sp, $sp, -64
        sw $s0, 48($sp)
        addu $s0, $a0, $zero
        sw $s1, 52($sp)
        addu $s1, $a1, $zero
        sw $ra, 56($sp)
        addiu $v0, $zero, 0x80
        sb $v0, 40($sp)
L_800E3C14:
        addiu $a0, $zero, 0x0E
        addiu $a1, $sp, 40
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, L_800E3C14
        nop
        jal 0x801060EC
        addiu $a0, $zero, 4
        jal 0x800E3ACC
        addiu $a0, $zero, 1
L_800E3C3C:
        addiu $a0, $sp, 16
        jal 0x80108E1C
        addu $a1, $s0, $zero
        beq $v0, $zero, L_800E3C3C
        nop
L_800E3C50:
        addiu $a0, $zero, 2
        addiu $a1, $sp, 16
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, L_800E3C50
        nop
L_800E3C68:
        lw $v0, 20($sp)
        lui $a1, 0x8014
        lw $a1, -0x4790($a1)          # guest_load_address
        addiu $v0, $v0, 2047
        srl $a0, $v0, 11
        jal 0x80109D4C
        addiu $a2, $zero, 0x80
        beq $v0, $zero, L_800E3C68
        nop
        addu $a0, $zero, $zero
        jal 0x80109E4C
        addu $a1, $zero, $zero
        bne $v0, $zero, L_800E3C50
        nop
        jal 0x800E3ACC
        addu $a0, $zero, $zero
        beq $s1, $zero, L_800E3CC8
        nop
        lui $v1, 0x8014
        lw $v0, -0x4790($v1)
        lw $a0, 20($sp)
        nop
        addu $v0, $v0, $a0
        sw $v0, -0x4790($v1)
L_800E3CC8:
        lw $ra, 56($sp)
        lw $s1, 52($sp)
        lw $s0, 48($sp)
        jr $ra
        addiu $sp, $sp, 64
# a0: the file's name, a1: destination (s0); the load address is left
# alone. s1: the name.
func_800E3CDC:
        addiu $sp, $sp, -64
        sw $s1, 52($sp)
        addu $s1, $a0, $zero
        sw $s0, 48($sp)
        addu $s0, $a1, $zero
        sw $ra, 56($sp)
        addiu $v0, $zero, 0x80
        sb $v0, 40($sp)
L_800E3CFC:
        addiu $a0, $zero, 0x0E
        addiu $a1, $sp, 40
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, L_800E3CFC
        nop
        jal 0x801060EC
        addiu $a0, $zero, 4
        jal 0x800E3ACC
        addiu $a0, $zero, 1
L_800E3D24:
        addiu $a0, $sp, 16
        jal 0x80108E1C
        addu $a1, $s1, $zero
        beq $v0, $zero, L_800E3D24
        nop
L_800E3D38:
        addiu $a0, $zero, 2
        addiu $a1, $sp, 16
        jal 0x801070D8
        addu $a2, $zero, $zero
        beq $v0, $zero, L_800E3D38
        nop
L_800E3D50:
        lw $v0, 20($sp)
        addu $a1, $s0, $zero
        addiu $v0, $v0, 2047
        srl $a0, $v0, 11
        jal 0x80109D4C
        addiu $a2, $zero, 0x80
        beq $v0, $zero, L_800E3D50
        addu $a0, $zero, $zero
        jal 0x80109E4C
        addu $a1, $zero, $zero
        bne $v0, $zero, L_800E3D38
        nop
        jal 0x800E3ACC
        addu $a0, $zero, $zero
        lw $ra, 56($sp)
        lw $s1, 52($sp)
        lw $s0, 48($sp)
        jr $ra
        addiu $sp, $sp, 64
