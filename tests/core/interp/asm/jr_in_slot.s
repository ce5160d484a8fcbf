# A jump register in the delay slot of a taken branch.
	.set noreorder
	.text
	beq	$zero, $zero, target
	jr	$ra
	nop
target:
	nop
