# Style set "DIALOG_MENU_SEPARATOR" of the default skin.
name
	DIALOG_MENU_SEPARATOR
fg_colour
	#FFB4BAC2
bg_colour
	#FFDDE0E4
font_name
	LiberationSans-Regular
font_x_sz
	3
font_y_sz
	3
