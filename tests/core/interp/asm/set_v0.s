# v0 = 1; the tests write another immediate over the first word.
	.set noreorder
	.text
	addiu	$v0, $zero, 1
	jr	$ra
	nop
