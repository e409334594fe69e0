#include "toolkit/text.h"

#include "toolkit/errors.h"
#include "toolkit/window.h"

#include <QLineEdit>
#include <QLocale>
#include <QTextEdit>
#include <charconv>
#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The value of the decimal digit (Unicode category Nd, of any script) that starts at `position`,
// and in `length` how many code units it takes; -1 for anything else. Superscripts, circled
// numbers and the number signs of scripts without positional digits have a numeric value too,
// but they are no decimal digits.
int decimalDigit(QStringView text, qsizetype position, qsizetype *length = nullptr)
{
    if (position >= text.size())
        return -1;
    char32_t code = text[position].unicode();
    qsizetype units = 1;
    if (QChar::isHighSurrogate(code) && position + 1 < text.size()
        && text[position + 1].isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text[position], text[position + 1]);
        units = 2;
    }
    if (QChar::category(code) != QChar::Number_DecimalDigit)
        return -1;
    if (length)
        *length = units;
    return QChar::digitValue(code);
}

// Reads a number in the locale's syntax and writes it again in the C syntax of from_chars.
class NumberReader
{
public:
    NumberReader(QStringView text, const QLocale &locale)
        : m_text(text)
        , m_locale(locale)
    {
    }

    // False when the text is no number.
    bool read()
    {
        if (take(m_locale.negativeSign()) || take(u"-"))
            m_number += '-';
        else if (!take(m_locale.positiveSign()))
            take(u"+");
        const int integerDigits = digits(true);
        const bool separator = take(m_locale.decimalPoint());
        const int fractionDigits = separator ? digits(false) : 0;
        if (integerDigits + fractionDigits == 0)
            return false;
        if (take(m_locale.exponential()) || take(u"e")) {
            m_number += 'e';
            const bool negative = take(m_locale.negativeSign()) || take(u"-");
            if (negative)
                m_number += '-';
            else if (!take(m_locale.positiveSign()))
                take(u"+");
            int exponent = 0;
            if (!exponentDigits(&exponent))
                return false;
            m_leadingPower += negative ? -exponent : exponent;
        }
        return m_position == m_text.size();
    }

    const std::string &number() const { return m_number; }

    // The power of ten of the leading significant digit: negative for magnitudes below 1.
    long leadingPower() const { return m_leadingPower; }

private:
    bool take(QStringView expected)
    {
        if (expected.isEmpty() || !m_text.mid(m_position).startsWith(expected, Qt::CaseInsensitive))
            return false;
        m_position += expected.size();
        return true;
    }

    // The digit at the current position, which it then passes; -1 for anything else.
    int nextDigit()
    {
        qsizetype length = 0;
        const int digit = decimalDigit(m_text, m_position, &length);
        m_position += length;
        return digit;
    }

    int digits(bool integerPart)
    {
        int count = 0;
        for (int digit; (digit = nextDigit()) >= 0; ++count) {
            m_number += char('0' + digit);
            if (digit != 0 || m_significant)
                m_significant = true;
            if (integerPart && m_significant)
                ++m_integerSignificant;
            if (!integerPart && !m_significant)
                ++m_fractionZeros;
        }
        if (integerPart)
            m_number += '.';
        m_leadingPower = m_integerSignificant > 0 ? m_integerSignificant - 1 : -m_fractionZeros - 1;
        return count;
    }

    bool exponentDigits(int *exponent)
    {
        // Far beyond any float; saturating keeps a long exponent from overflowing.
        constexpr int Saturated = 100000;
        const qsizetype start = m_position;
        for (int digit; (digit = nextDigit()) >= 0;) {
            m_number += char('0' + digit);
            *exponent = std::min(*exponent * 10 + digit, Saturated);
        }
        return m_position > start;
    }

    QStringView m_text;
    const QLocale &m_locale;
    qsizetype m_position = 0;
    std::string m_number;
    bool m_significant = false;
    long m_integerSignificant = 0;
    long m_fractionZeros = 0;
    long m_leadingPower = 0;
};

QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// A text for a narrow box and the number of significant digits it carries.
struct Fitted
{
    QString text;
    int digits = 0;
};

// The plain text cut to `width`, where the cut keeps every digit before the separator and the
// leading significant digit; no digits where it cannot. A text that fits whole keeps all 7.
Fitted cutPlainText(const QString &text, int width, const QLocale &locale)
{
    if (text.size() <= width)
        return {text, 7};
    const qsizetype separator = text.indexOf(locale.decimalPoint());
    if (text.contains(locale.exponential(), Qt::CaseInsensitive) || separator < 0
        || separator > width)
        return {};
    const QString cut = text.left(width);
    int digits = 0;
    for (qsizetype i = 0; i < cut.size(); ++i) {
        const int digit = decimalDigit(cut, i);
        if (digit > 0 || (digit == 0 && digits > 0))
            ++digits;
    }
    return {cut, digits};
}

// The value to `digits` significant digits as "2.8E-6", "-1.45E6" or "-3E31": the mantissa in
// the locale's digits and separator without trailing zeros, then "E", the exponent's sign only
// when it is negative, and the exponent in the locale's digits without leading zeros. The
// locale's own exponent sign ("×10^" in sv_SE, two letters in ar_EG) takes too much of a
// narrow box; TextToFloat reads "E" in every locale.
QString exponentForm(float value, int digits, const QString &minus, const QLocale &locale)
{
    const QString c = QString::number(std::abs(double(value)), 'e', digits - 1); // "2.8e-06"
    const qsizetype e = c.indexOf(u'e');
    QString mantissa = c.left(e);
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    const qsizetype decimals = std::max<qsizetype>(0, mantissa.size() - 2);
    const int exponent = c.mid(e + 1).toInt();
    return (value < 0 ? minus : QString())
        + locale.toString(mantissa.toDouble(), 'f', int(decimals)) + u'E'
        + (exponent < 0 ? minus : QString()) + locale.toString(std::abs(exponent));
}

// The exponent form with the most digits that fits `width`; no digits where none does.
Fitted fitExponentForm(float value, int width, const QString &minus, const QLocale &locale)
{
    for (int digits = 7; digits >= 1; --digits) {
        const QString text = exponentForm(value, digits, minus, locale);
        if (text.size() <= width)
            return {text, digits};
    }
    return {};
}

} // namespace

QString GetText(const QWidget *window, const char *name)
{
    const QWidget *box = control<QWidget>(window, name);
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (const auto *lines = qobject_cast<const QTextEdit *>(box))
        return lines->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    throw Failure(QStringLiteral("\"%1\" is not a text box.").arg(QLatin1StringView(name)));
}

void SetText(QWidget *window, const char *name, const QString &text)
{
    QWidget *box = control<QWidget>(window, name);
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->setText(text); // keeps at most maxLength() characters
    if (auto *lines = qobject_cast<QTextEdit *>(box))
        return lines->setPlainText(
            QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    throw Failure(QStringLiteral("\"%1\" is not a text box.").arg(QLatin1StringView(name)));
}

float TextToFloat(const QString &text)
{
    const QLocale locale;
    NumberReader reader(QStringView(text).trimmed(), locale);
    if (!reader.read())
        throw Failure(QStringLiteral("%1 is not a number.").arg(quoted(text)));
    const std::string &number = reader.number();
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (reader.leadingPower() >= 0)
            throw Failure(QStringLiteral("%1 is too large a number.").arg(quoted(text)));
        value = number.front() == '-' ? -0.0f : 0.0f; // below the smallest float
    } else if (error != std::errc() || end != number.data() + number.size()) {
        throw Failure(QStringLiteral("%1 is not a number.").arg(quoted(text)));
    }
    return value;
}

QString FloatToText(float value)
{
    // 'G' with 7 digits drops trailing zeros and turns to the exponent form where %G does.
    return numberLocale().toString(value == 0 ? 0.0 : double(value), 'G', 7);
}

QString FloatToText(float value, int width)
{
    const QLocale locale = numberLocale();
    // The minus sign of ar_EG and fa_IR is two characters, a direction mark and the sign: in a
    // narrow box it would take a digit's place, and before the "E" form it would show the sign
    // at the far end. The ASCII minus, which TextToFloat reads in every locale, stands for it.
    const QString minus = locale.negativeSign().size() == 1 ? locale.negativeSign() : u"-"_s;
    QString text = FloatToText(value);
    if (value < 0)
        text.replace(0, locale.negativeSign().size(), minus);
    // Of the two forms the one with more significant digits, and the plain one of equals.
    const Fitted plain = cutPlainText(text, width, locale);
    const Fitted exponent = fitExponentForm(value, width, minus, locale);
    if (plain.digits == 0 && exponent.digits == 0) // only narrower than "-1E-45"
        return exponentForm(value, 1, minus, locale);
    return plain.digits >= exponent.digits ? plain.text : exponent.text;
}
