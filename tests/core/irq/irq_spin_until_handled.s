# Interpreted code the interrupt breaks into: it waits, a bounded while, for
# the handler's count in low RAM, and returns to ra.
	.set noreorder
	.set noat
	.text
	li	$t2, 20000
wait:
	lw	$t1, 0x1F08($zero)
	addiu	$t2, $t2, -1
	bne	$t1, $zero, done
	nop
	bne	$t2, $zero, wait
	nop
done:
	jr	$ra
	nop
