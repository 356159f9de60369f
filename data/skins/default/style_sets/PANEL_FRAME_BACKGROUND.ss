# Style set "PANEL_FRAME_BACKGROUND" of the default skin.
name
	PANEL_FRAME_BACKGROUND
fg_colour
	#FF22262B
bg_colour
	#FFF6F4EF
font_name
	LiberationSans-Regular
font_x_sz
	14
font_y_sz
	16
