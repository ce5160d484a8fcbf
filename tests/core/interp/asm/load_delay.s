# A load into t0 followed by two moves of t0.
	.set noreorder
	.text
	lw	$t0, 0($a0)
	move	$t1, $t0
	move	$t2, $t0
