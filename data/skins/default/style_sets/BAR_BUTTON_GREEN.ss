# Style set "BAR_BUTTON_GREEN" of the default skin.
name
	BAR_BUTTON_GREEN
fg_colour
	#FFFFFFFF
bg_colour
	#FF008800
mouse_over_colour
	#FF449944
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
ssf_draw_border
	1
