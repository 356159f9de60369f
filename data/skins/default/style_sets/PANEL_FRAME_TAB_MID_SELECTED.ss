# Style set "PANEL_FRAME_TAB_MID_SELECTED" of the default skin.
name
	PANEL_FRAME_TAB_MID_SELECTED
fg_colour
	#FFFFFFFF
bg_colour
	#FF2F6F9F
mouse_over_colour
	#FF24577E
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
ssf_draw_border
	1
