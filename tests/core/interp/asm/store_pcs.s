# A CPU word store, then a GTE register store.
	.set noreorder
	.text
	sw	$t0, 0($a0)
	swc2	$14, 4($a0)
