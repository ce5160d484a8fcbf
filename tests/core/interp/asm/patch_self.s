# Runs one instruction twice; between the passes it stores a new word over
# it (a0 = its address, a1 = the new word). The second pass must run the new
# one: v0 = 1 + 0x100.
	.set noreorder
	.text
	move	$v0, $zero
	li	$t1, 2
again:
	addiu	$v0, $v0, 1
	addiu	$t1, $t1, -1
	beq	$t1, $zero, done
	nop
	sw	$a1, 0($a0)
	j	again
	nop
done:
	jr	$ra
	nop
