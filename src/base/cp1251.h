// Windows-1251, the encoding of every data file and of the network message.
#pragma once

#include <QByteArray>
#include <QString>

namespace keron {

// Every byte stands for one character, so decoding and encoding again gives the same bytes.
QString DecodeCp1251(QByteArrayView bytes);

// One byte for each character; "?" for one that the code page lacks.
QByteArray EncodeCp1251(QStringView text);

// Whether the text holds a character that no one can type: a file that has one is damaged.
bool HasControlCharacters(QStringView text);

// Typed or pasted text as a file will keep it: composed, on one line, with a stand-in or "?" for
// each character that the code page lacks.
QString ToStorableText(const QString& text);

}  // namespace keron
