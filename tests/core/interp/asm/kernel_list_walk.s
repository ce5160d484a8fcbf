# A walk of a list of handler records as the kernel's exception body walks
# its handlers: each record's function is called and its result added up,
# and a word loaded in a jump's delay slot is read first at the jump's
# target; at the end, a jump to a function with a row. Records: next,
# function, value; the head word at 0x3000.
	.set noreorder
	.text
	move	$s0, $ra
	lui	$t0, 0x8000
	ori	$t0, $t0, 0x3000
walk:
	lw	$t0, 0($t0)
	nop
	beq	$t0, $zero, done
	nop
	lw	$t2, 4($t0)
	nop
	jalr	$t2
	nop
	addu	$s1, $s1, $v0
	j	tally
	lw	$t5, 8($t0)
tally:
	addu	$s2, $s2, $t5
	j	walk
	addiu	$s3, $s3, 1
done:
	move	$ra, $s0
	j	0x410
	nop
# 0x80002A00: a kernel function, a result at once.
	.org	0x100
	jr	$ra
	addiu	$v0, $zero, 3
# 0x80002A10: a kernel function with a loop of its own.
	.org	0x110
	addiu	$v0, $zero, 0
	addiu	$t3, $zero, 5
count:
	addiu	$v0, $v0, 2
	addiu	$t3, $t3, -1
	bne	$t3, $zero, count
	nop
	jr	$ra
	nop
