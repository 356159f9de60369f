# Style set "DIALOG_FORM_GRID" of the default skin.
name
	DIALOG_FORM_GRID
fg_colour
	#FF22262B
font_name
	LiberationSans-Regular
font_x_sz
	13
font_y_sz
	15
x_spacing
	0
y_spacing
	4
