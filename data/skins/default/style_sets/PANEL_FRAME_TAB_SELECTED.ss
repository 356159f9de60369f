# Style set "PANEL_FRAME_TAB_SELECTED" of the default skin.
name
	PANEL_FRAME_TAB_SELECTED
fg_colour
	#FF22262B
bg_colour
	#FFF6F4EF
font_name
	LiberationSans-Bold
font_x_sz
	13
font_y_sz
	15
