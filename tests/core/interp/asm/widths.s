# Loads and stores of every width over words with their high bits set (a0 =
# buffer, a1 = count, a2 = a second buffer): bytes and halves widened with
# and without sign, unaligned word halves, each at every offset of a word,
# summed into v0 and stored back at the same widths. Results: v0, v1, and the
# second buffer.
	.set noreorder
	.text
	move	$v0, $zero
	move	$v1, $zero
loop:
	lb	$t0, 3($a0)
	lbu	$t1, 1($a0)
	lh	$t2, 2($a0)
	lhu	$t3, 0($a0)
	lw	$t4, 0($a0)
	addu	$v0, $v0, $t0
	addu	$v0, $v0, $t1
	addu	$v0, $v0, $t2
	addu	$v0, $v0, $t3
	xor	$v0, $v0, $t4
	lwl	$t5, 5($a0)
	lwr	$t5, 2($a0)
	addu	$v1, $v1, $t5
	sb	$t0, 1($a2)
	sh	$t2, 2($a2)
	sw	$v0, 4($a2)
	swl	$t5, 9($a2)
	swr	$t5, 14($a2)
	lb	$t6, 1($a2)
	lh	$t7, 2($a2)
	addu	$v1, $v1, $t6
	addu	$v1, $v1, $t7
	addiu	$a0, $a0, 4
	addiu	$a2, $a2, 16
	addiu	$a1, $a1, -1
	bne	$a1, $zero, loop
	nop
	jr	$ra
	nop
