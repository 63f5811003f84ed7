#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the window that owns an X selection (xvfb_selection.py NAME), as
0x... in hexadecimal; ends with status 1 when nobody owns it. A desktop
service takes a selection when it is ready: the notification area
_NET_SYSTEM_TRAY_S0, for one."""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

affichage = x11.XOpenDisplay(None)
if not affichage:
    sys.exit("no X server")
proprietaire = x11.XGetSelectionOwner(affichage, x11.XInternAtom(affichage, sys.argv[1].encode(), 0))
x11.XCloseDisplay(affichage)
print(hex(proprietaire))
sys.exit(0 if proprietaire else 1)
