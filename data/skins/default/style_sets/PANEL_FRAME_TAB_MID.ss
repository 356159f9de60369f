# Style set "PANEL_FRAME_TAB_MID" of the default skin.
name
	PANEL_FRAME_TAB_MID
fg_colour
	#FF22262B
bg_colour
	#FFE4E6E9
mouse_over_colour
	#FFDCE8F2
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
ssf_draw_border
	1
