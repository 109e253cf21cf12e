#pragma once

#include <QObject>

namespace mooncomp {

Q_NAMESPACE

// Picture sizes: 64, 32 and 16 pixels square.
enum TMoonSize : quint8 { ms64, ms32, ms16 };
Q_ENUM_NS(TMoonSize)

// Grey and white on black, or three blue-greys on black.
enum TMoonStyle : quint8 { msClassic, msColor };
Q_ENUM_NS(TMoonStyle)

// Turns of the picture, counted counter-clockwise.
enum TRotate : quint8 { rot_none, rot_90, rot_180, rot_270 };
Q_ENUM_NS(TRotate)

// Docking of a control to a side of its parent; the moon control never docks.
enum TAlign : quint8 { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

}  // namespace mooncomp
