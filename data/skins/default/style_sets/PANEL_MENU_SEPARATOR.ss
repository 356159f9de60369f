# Style set "PANEL_MENU_SEPARATOR" of the default skin.
name
	PANEL_MENU_SEPARATOR
fg_colour
	#FFB4BAC2
bg_colour
	#FFFFFFFF
font_name
	LiberationSans-Regular
font_x_sz
	6
font_y_sz
	6
