# The sizes of MAINICON.ico, the Windows program's icon: those Windows shows
# at the usual densities, from the small caption icon to the large tiles.
set(BW_WINDOWS_ICON_SIZES 16 20 24 32 40 48 64 128 256)
