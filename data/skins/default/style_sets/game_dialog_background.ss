# Style set "DIALOG_BACKGROUND" of the default skin: the body of the game's
# dialogs; its spacings are the gaps between the dialog's parts.
name
	DIALOG_BACKGROUND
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
x_spacing
	8
y_spacing
	10
