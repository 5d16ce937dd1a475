// The user's manual, manual.txt, as a formatted document with one block for each of its lines.
//
// A line is plain text, or "@style|styled text", or "@style|styled text|plain text". A style is
// any of: a size in points, a colour's name, "bold", "italic", "underline", "tight". With "glyph"
// the styled text names a toolbar glyph, and one more field may give its command's name in bold;
// with "formula" it is topic markup, shown beside its own picture.
// The window's links lead to lines by number, so the sections must keep their places.
#pragma once

class QTextDocument;

namespace keron {

void WriteManual(QTextDocument& document);

}  // namespace keron
