/*
 * Turns what the forms were designed with into what Qt shows: twips into pixels, packed colours
 * into QColor, Windows-1252 bytes into QString and back. Program text goes through viewText()
 * first, and the caption functions then settle its line ends and ampersands. The line-breaking
 * functions split only at '\n', so they need text whose CR and CR LF captionLines() has already
 * replaced. linesWithin() builds on wrappedCaption(), and no state is kept between calls.
 */
#include "toolkit/qt/ViewLook.h"

#include <cmath>

#include <QFontMetrics>
#include <QStringList>

#include "common/Windows1252.h"

namespace velkaro::toolkit::qt {

// Rounds to the nearest pixel, with halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int pixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

// Each side is rounded by itself, so left plus width can differ by a pixel from the rounded right
// edge.
QRect pixelRect(const Geometry& geometry) {
    return {pixels(geometry.left), pixels(geometry.top), pixels(geometry.width),
            pixels(geometry.height)};
}

QFont viewFont(const FontStyle& style) {
    QFont font;
    // Faces of about the width of the one the forms were designed in come first.
    font.setFamilies(
        {"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans Condensed", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

// Packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128 and blue 0. Bits above the lowest 24 are
// ignored.
QColor viewColour(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// The program's texts are Windows-1252 bytes ("KSEA-CAFÉ.wsd", "€"); what the window cannot
// hand back in them arrives as "?".
QString viewText(std::string_view text) {
    return QString::fromStdString(utf8FromWindows1252(text));
}

std::string modelText(const QString& text) {
    return windows1252FromUtf8(text.toStdString());
}

QString captionLines(std::string_view caption) {
    QString text = viewText(caption);
    // The pairs have to go first; replacing the lone CR first would make two line breaks of each
    // CR LF.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

QString literalCaption(std::string_view caption) {
    QString text = captionLines(caption);
    // A Qt button takes a single & as the mark of an access key and shows a doubled one as one &.
    text.replace("&", "&&");
    return text;
}

QString titleBarText(std::string_view caption) {
    return caption.empty() ? QStringLiteral(" ") : viewText(caption);
}

QString accessibleWindowName(const Form& form) {
    if (!form.Caption().empty()) {
        return viewText(form.Caption());
    }
    for (const auto& control : form.controls()) {
        if (control->kind() == ControlKind::Frame && !control->Caption().empty()) {
            return captionLines(control->Caption());
        }
    }
    return {};
}

std::string drawingName(const Control& control) {
    const std::string& hint = control.styleHint();
    constexpr std::string_view prefix = "picture:";
    // A hint of just "picture:" gives an empty name, not the caption.
    if (hint.starts_with(prefix)) {
        return hint.substr(prefix.size());
    }
    return control.Caption();
}

QString designedLines(const QString& text) {
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        qsizetype pos = 0;
        while (pos < paragraph.size()) {
            qsizetype runEnd = pos;
            while (runEnd < paragraph.size() && paragraph[runEnd] == ' ') {
                ++runEnd;
            }
            // Only a run between two words can break the line, so leading and trailing blanks
            // stay. "  Save   as" keeps its first two blanks, breaks at the run of three, and
            // gives "  Save" and "as".
            const bool inner = !line.trimmed().isEmpty() && runEnd < paragraph.size();
            if (inner && runEnd - pos >= 2) {
                lines.push_back(line);
                line.clear();
            } else {
                line += paragraph.mid(pos, runEnd - pos);
            }
            pos = runEnd;
            while (pos < paragraph.size() && paragraph[pos] != ' ') {
                line += paragraph[pos++];
            }
        }
        lines.push_back(line);
    }
    return lines.join('\n');
}

QString wrappedCaption(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        qsizetype pos = 0;
        while (pos < paragraph.size()) {
            // One word with the blanks before it.
            qsizetype wordStart = pos;
            while (wordStart < paragraph.size() && paragraph[wordStart] == ' ') {
                ++wordStart;
            }
            qsizetype wordEnd = wordStart;
            while (wordEnd < paragraph.size() && paragraph[wordEnd] != ' ') {
                ++wordEnd;
            }
            const QString blanks = paragraph.mid(pos, wordStart - pos);
            const QString word = paragraph.mid(wordStart, wordEnd - wordStart);
            // Without a word on the line there is no break, however wide the text: breaking there
            // would only push out an empty or blank line. If seven characters fit, "one two three"
            // gives "one two" and "three".
            const bool lineHasWord = !line.trimmed().isEmpty();
            if (lineHasWord && metrics.horizontalAdvance(line + blanks + word) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line += blanks + word;
            }
            pos = wordEnd;
        }
        lines.push_back(line);
    }
    return lines.join('\n');
}

QString linesWithin(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& line : wrappedCaption(text, metrics, width).split('\n')) {
        // A word wider than the room (a long folder name) is broken where the room ends.
        QString rest = line;
        while (metrics.horizontalAdvance(rest) > width && rest.size() > 1) {
            // Starts at one character so that each round takes something off, even when the width
            // is less than a single character; otherwise the loop would not end. Ten equal
            // characters with room for four give pieces of 4, 4 and 2.
            qsizetype fits = 1;
            while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width) {
                ++fits;
            }
            lines.push_back(rest.left(fits));
            rest = rest.mid(fits);
        }
        lines.push_back(rest);
    }
    return lines.join('\n');
}

}  // namespace velkaro::toolkit::qt
