#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFontMetrics;

#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace velkaro::toolkit::qt {

// The designed twips as logical pixels; Qt's own high-dpi scaling turns these into device
// pixels.
int pixels(int twips);
QRect pixelRect(const Geometry& geometry);

// A sans-serif face at the designed size, with the designed weight and slant.
QFont viewFont(const FontStyle& style);
QColor viewColour(std::uint32_t rgb);

QString viewText(std::string_view text);
std::string modelText(const QString& text);
// Captions keep their "&" as a character: the forms do not use access keys.
QString literalCaption(std::string_view caption);
// CR LF and lone CR in a caption become line breaks.
QString captionLines(std::string_view caption);

// A window's title: a window system shows the program's name for an empty title, so a window
// designed without one gets a blank, which shows nothing.
QString titleBarText(std::string_view caption);

// The name a screen reader gives a form's window: its caption, or for a form designed without
// one the caption of its first captioned frame, which titles the form inside.
QString accessibleWindowName(const Form& form);

// The style hint's drawing name ("picture:menu"), else the control's caption.
std::string drawingName(const Control& control);

// Breaks a caption at its blanks so that each line fits the width, as a button or an option
// shows a caption that does not fit on one line. The first line keeps its leading blanks; the
// blanks at a break are dropped. A word wider than the width stands alone on its line.
QString wrappedCaption(const QString& text, const QFontMetrics& metrics, int width);
// A caption designed to wrap uses a run of blanks between its words to push the rest onto the
// next line (with the narrower face it was designed in): each such run becomes a line break.
QString designedLines(const QString& text);
// Breaks the lines that are wider than width: at blanks where a line has them, inside a word
// (a long folder name) where it must.
QString linesWithin(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace velkaro::toolkit::qt
