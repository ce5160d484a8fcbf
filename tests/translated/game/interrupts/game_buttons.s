        .set noreorder
        .set noat
        .text
# Start: store the mode and an all-released word, bring the manager and the
# controller library up with that word as the kernel's button destination,
# and take the vertical-blank acknowledge from the kernel's pad handler.
        .org 0x0
func_8010604C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $at, 0x801B
        sw $a0, -0x5940($at)  # guest_button_init_mode
        addiu $v0, $zero, -1
        lui $at, 0x801B
        jal 0x801062FC  # the manager's start
        sw $v0, -0x5950($at)  # guest_button_word, before the call runs
        lui $a0, 0x2000
        ori $a0, $a0, 1
        lui $a1, 0x801B
        jal 0x80129208  # controller library start-up
        addiu $a1, $a1, -0x5950
        jal 0x80128D9C  # B0 5Bh
        addu $a0, $zero, $zero
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Read: the complement of the button word, after the kernel's own read.
        .org 0x4C
func_80106098:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80128CAC  # B0 16h, its result dropped
        nop
        lui $v0, 0x801B
        lw $v0, -0x5950($v0)
        lw $ra, 16($sp)
        nor $v0, $v0, $zero
        jr $ra
        addiu $sp, $sp, 24
# Stop: the controller library's stop and its result.
        .org 0x74
func_801060C0:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x80129358
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
