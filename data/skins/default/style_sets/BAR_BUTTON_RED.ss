# Style set "BAR_BUTTON_RED" of the default skin.
name
	BAR_BUTTON_RED
fg_colour
	#FFFFFFFF
bg_colour
	#FF880000
mouse_over_colour
	#FF994444
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
ssf_draw_border
	1
