# Style set "DIALOG_PANEL_FRAME_TAB_SELECTED" of the default skin.
name
	DIALOG_PANEL_FRAME_TAB_SELECTED
fg_colour
	#FF22262B
bg_colour
	#FFF6F4EF
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
