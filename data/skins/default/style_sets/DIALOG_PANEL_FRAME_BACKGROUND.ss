# Style set "DIALOG_PANEL_FRAME_BACKGROUND" of the default skin.
name
	DIALOG_PANEL_FRAME_BACKGROUND
fg_colour
	#FF22262B
bg_colour
	#FFF6F4EF
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
ssf_draw_border
	1
