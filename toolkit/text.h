// The text and number operations that handlers call: reading and writing the text of a named
// text box, and the locale-aware conversions between texts and 32-bit floats.
#pragma once

#include <QString>

class QWidget;

// The whole text of the text box `name` on `window`; line breaks read as "\r\n".
QString GetText(const QWidget *window, const char *name);

// Replaces that text; a box with a maximum length keeps only that many leading characters.
void SetText(QWidget *window, const char *name, const QString &text);

// Reads a number written in the user's locale: blanks around it, a sign, digits with the
// locale's decimal separator and an exponent. Anything else fails, and so does a magnitude
// beyond the largest float; a magnitude below the smallest one reads as zero.
float TextToFloat(const QString &text);

// The nearest decimal of at most 7 significant digits, in the user's locale, as "19.14029",
// "0", "-7.127" or, below 1E-4 and from 1E+7 on, "2.794472E-06" and "1.2E+07".
QString FloatToText(float value);

// What a box that holds `width` characters shows of the value: the text cut to that width
// where the cut keeps its magnitude ("1220.756" shows as "1220.7"), or else a compact exponent
// form ("2.8E-6", "1.45E6", "-3E31"), whichever carries more significant digits; a minus sign
// of two characters is written as the ASCII minus. The result never exceeds the width (6 holds
// every float) and reads back with TextToFloat in the same locale.
QString FloatToText(float value, int width);
