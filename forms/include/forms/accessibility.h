// How the windows read to a screen reader. Qt describes its own widgets; the
// controls of controls.h paint their own texts and pictures, so they get
// interfaces of their own here: a Label reads as static text (its caption),
// a Picture as a picture, a PictureButton as a button that can be pressed,
// and a window or Panel hands over only the children that say something.
// Whatever only decorates (the shadow behind a text, the lines of a frame, a
// background picture) is left out of what a screen reader reads.
#pragma once

class QWidget;

namespace forms {

/// Registers the interfaces with Qt's accessibility. Once is enough; the
/// program object does it before it makes any window.
void install_accessibility();

/// Leaves `w` out of what a screen reader reads: it only decorates. Its
/// parent must be one of the windows or a Panel (which hand over their
/// children without the decorative ones); anything else still lists it.
void set_decorative(QWidget* w);
bool is_decorative(const QWidget* w);

}  // namespace forms
