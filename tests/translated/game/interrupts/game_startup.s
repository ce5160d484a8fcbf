        .set noreorder
        .set noat
        .text
# Program start-up: clear the zero-initialised area, place the stack below
# the memory top, hand the heap between them to the kernel and enter the
# main routine, which never returns.
        .org 0x0
func_80105ECC:
        lui $v0, 0x8014
        addiu $v0, $v0, -0x4810
        lui $v1, 0x801B
        addiu $v1, $v1, 0x3080
clear:
        sw $zero, 0($v0)  # the first store comes before the first compare
        addiu $v0, $v0, 4
        sltu $at, $v0, $v1
        bne $at, $zero, clear
        nop
        lui $v0, 0x8013
        lw $v0, 0x2B08($v0)  # guest_memory_top
        nop
        addiu $v0, $v0, -8
        lui $t0, 0x8000
        or $sp, $v0, $t0
        lui $a0, 0x801B
        addiu $a0, $a0, 0x3080
        sll $a0, $a0, 3
        srl $a0, $a0, 3  # the area's physical end
        lui $v1, 0x8013
        lw $v1, 0x2B04($v1)  # guest_stack_size
        nop
        subu $a1, $v0, $v1
        subu $a1, $a1, $a0  # unchecked: a negative size goes to the kernel as it is
        or $a0, $a0, $t0
        lui $at, 0x8013
        sw $a1, 0x2AE8($at)  # guest_heap_size
        lui $at, 0x8013
        sw $a0, 0x2AE4($at)  # guest_heap_base
        lui $at, 0x8014
        sw $ra, -0x42C0($at)  # guest_startup_return_address
        lui $gp, 0x8014
        addiu $gp, $gp, -0x4844
        addu $fp, $sp, $zero
        jal 0x80128BFC  # A0 39h: initialise the heap
        addiu $a0, $a0, 4
        lui $ra, 0x8014
        lw $ra, -0x42C0($ra)  # reloaded, then replaced by the call
        nop
        jal 0x800E31B8
        nop
        nop  # only reached if the main routine came back: into the runner
# Initialiser runner: once, walks the built-in routine list (empty here).
        .org 0xA8
func_80105F74:
        addiu $sp, $sp, -16
        lui $v0, 0x8013
        lw $v0, 0x2AE0($v0)  # guest_init_done
        sw $s0, 4($sp)
        sw $s1, 8($sp)
        bne $v0, $zero, init_ret
        sw $ra, 12($sp)
        addiu $v0, $zero, 1
        lui $at, 0x8013
        sw $v0, 0x2AE0($at)
        lui $s0, 0x800E
        addiu $s0, $s0, 0x31B8
        addu $s1, $zero, $zero
        beq $s1, $zero, init_ret
        nop
init_loop:
        lw $v0, 0($s0)
        nop
        addiu $s0, $s0, 4
        jalr $ra, $v0
        addiu $s1, $s1, -1  # already counted down when the routine runs
        bne $s1, $zero, init_loop
        nop
init_ret:
        lw $s1, 8($sp)
        lw $s0, 4($sp)
        lw $ra, 12($sp)
        nop
        jr $ra
        addiu $sp, $sp, 16
# Finaliser runner: the twin for the program's end; leaves the flag alone.
        .org 0x118
func_80105FE4:
        addiu $sp, $sp, -16
        lui $v0, 0x8013
        lw $v0, 0x2AE0($v0)
        sw $s0, 4($sp)
        sw $s1, 8($sp)
        sw $ra, 12($sp)
        beq $v0, $zero, fini_ret
        nop
        lui $s0, 0x800E
        addiu $s0, $s0, 0x31B8
        addu $s1, $zero, $zero
        beq $s1, $zero, fini_ret
        nop
fini_loop:
        lw $v0, 0($s0)
        nop
        addiu $s0, $s0, 4
        jalr $ra, $v0
        addiu $s1, $s1, -1
        bne $s1, $zero, fini_loop
        nop
fini_ret:
        lw $s1, 8($sp)
        lw $s0, 4($sp)
        lw $ra, 12($sp)
        nop
        jr $ra
        addiu $sp, $sp, 16
