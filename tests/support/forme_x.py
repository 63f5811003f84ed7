# SPDX-License-Identifier: GPL-3.0-or-later
"""A window's bounding shape as the X server holds it (the shape extension),
read through ctypes, for the window tests under Xvfb."""
import ctypes
import ctypes.util


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


def rectangles(fenetre):
    """The shape of window `fenetre` as (x, y, width, height) rectangles;
    None when the display cannot be opened."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xext = ctypes.CDLL(ctypes.util.find_library("Xext"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xext.XShapeGetRectangles.restype = ctypes.POINTER(XRectangle)
    xext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    affichage = xlib.XOpenDisplay(None)
    if not affichage:
        return None
    nombre, ordre = ctypes.c_int(), ctypes.c_int()
    rects = xext.XShapeGetRectangles(affichage, fenetre, 0, ctypes.byref(nombre),
                                     ctypes.byref(ordre))
    return [(rects[k].x, rects[k].y, rects[k].width, rects[k].height)
            for k in range(nombre.value)]
