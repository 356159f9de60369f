# Style set "DIALOG_PANEL_FRAME_TAB" of the default skin.
name
	DIALOG_PANEL_FRAME_TAB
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
