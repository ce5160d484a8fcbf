# A load into t0 whose delay slot writes t0, then a move of t0; and a load
# into t3 whose delay slot reads t3 into t4 with an add.
	.set noreorder
	.text
	lw	$t0, 0($a0)
	addiu	$t0, $t0, 5
	move	$t1, $t0
	lw	$t3, 0($a0)
	addu	$t4, $t3, $t3
	move	$t5, $t3
