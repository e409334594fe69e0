#include "toolkit/text.h"

#include "toolkit/errors.h"
#include "toolkit/window.h"

#include <QLineEdit>
#include <QLocale>
#include <QTextEdit>
#include <charconv>
#include <cmath>
#include <string>

namespace {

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

    int digitValue(qsizetype position) const
    {
        return position < m_text.size() ? m_text[position].digitValue() : -1;
    }

    int digits(bool integerPart)
    {
        int count = 0;
        for (int digit; (digit = digitValue(m_position)) >= 0; ++m_position, ++count) {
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
        for (int digit; (digit = digitValue(m_position)) >= 0; ++m_position) {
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

// A cut to `width` keeps the magnitude when it keeps every digit before the separator and
// the leading significant digit, and the text has no exponent to lose.
bool cutKeepsMagnitude(const QString &text, int width, const QLocale &locale)
{
    if (text.size() <= width)
        return true;
    if (text.contains(locale.exponential(), Qt::CaseInsensitive))
        return false;
    const qsizetype separator = text.indexOf(locale.decimalPoint());
    if (separator < 0 || separator > width)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].digitValue() > 0)
            return i < width;
    }
    return true; // zero
}

// The value with `digits` significant digits as "2.8E-6": no trailing zeros, no padded
// exponent.
QString compactExponentForm(float value, int digits, const QLocale &locale)
{
    const QString text = locale.toString(double(value), 'E', digits - 1);
    const qsizetype e = text.lastIndexOf(locale.exponential(), -1, Qt::CaseInsensitive);
    QString mantissa = text.left(e);
    if (mantissa.contains(locale.decimalPoint())) {
        while (mantissa.endsWith(locale.zeroDigit()))
            mantissa.chop(locale.zeroDigit().size());
        if (mantissa.endsWith(locale.decimalPoint()))
            mantissa.chop(locale.decimalPoint().size());
    }
    // From the C form: QLocale::toInt fails on the signs of some locales, as ar_EG's.
    const int exponent = QString::number(double(value), 'E', digits - 1).section(u'E', 1).toInt();
    return mantissa + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+"))
        + QString::number(std::abs(exponent));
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
        throw Failure(QStringLiteral("\"%1\" is not a number.").arg(text));
    const std::string &number = reader.number();
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (reader.leadingPower() >= 0)
            throw Failure(QStringLiteral("\"%1\" is too large a number.").arg(text));
        value = number.front() == '-' ? -0.0f : 0.0f; // below the smallest float
    } else if (error != std::errc() || end != number.data() + number.size()) {
        throw Failure(QStringLiteral("\"%1\" is not a number.").arg(text));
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
    const QString text = FloatToText(value);
    if (cutKeepsMagnitude(text, width, locale))
        return text;
    for (int digits = width; digits > 1; --digits) {
        const QString compact = compactExponentForm(value, digits, locale);
        if (compact.size() <= width)
            return compact;
    }
    return compactExponentForm(value, 1, locale);
}
