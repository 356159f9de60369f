# Style set "DIALOG_PANEL_FRAME_HOLDER" of the default skin.
name
	DIALOG_PANEL_FRAME_HOLDER
fg_colour
	#FF22262B
bg_colour
	#FFE4E6E9
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
