# Style set "BAR_BUTTON" of the default skin.
name
	BAR_BUTTON
fg_colour
	#FFFFFFFF
bg_colour
	#FF445577
mouse_over_colour
	#FF7788AA
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
ssf_draw_border
	1
