# A register call into game text that has a translation, then one more
# instruction.
	.set noreorder
	.text
	jalr	$t7
	nop
	li	$t6, 1
