# A checksum over a buffer of words (a0 = buffer, a1 = count) called from a
# routine that scales it with a multiply and a divide and squares its low
# byte in the GTE. Each result is read after a call to a delay loop, so the
# unit has finished. Results: v0 sum, v1 sum * 3, s0/s1 remainder/quotient
# by 7, s2 the GTE's MAC1, and the sum stored at 8(a0 on entry).
	.set noreorder
	.text
entry:
	addiu	$sp, $sp, -16
	sw	$ra, 12($sp)
	sw	$a0, 8($sp)
	jal	checksum
	addiu	$a1, $zero, 16
	li	$t0, 3
	mult	$v0, $t0
	jal	pause
	nop
	mflo	$v1
	li	$t1, 7
	divu	$zero, $v1, $t1
	andi	$t2, $v0, 0xFF
	mtc2	$t2, $9
	jal	pause
	nop
	mfhi	$s0
	mflo	$s1
	cop2	0x0A00428
	jal	pause
	nop
	mfc2	$s2, $25
	lw	$a0, 8($sp)
	sw	$v0, 8($a0)
	lw	$ra, 12($sp)
	jr	$ra
	addiu	$sp, $sp, 16

checksum:
	move	$v0, $zero
loop:
	lw	$t0, 0($a0)
	addiu	$a0, $a0, 4
	addiu	$a1, $a1, -1
	addu	$v0, $v0, $t0
	sll	$t1, $v0, 1
	bne	$a1, $zero, loop
	xor	$v0, $v0, $t1
	jr	$ra
	nop

pause:
	addiu	$t3, $zero, 16
wait:
	addiu	$t3, $t3, -1
	bne	$t3, $zero, wait
	nop
	jr	$ra
	nop
