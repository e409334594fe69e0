// Seeded random texts, arbitrary and number-like, through TextToFloat and the whole computation
// of a real Form1. TOLVAR_ROBUSTNESS_TEXTS sets how many (default a short run) and
// TOLVAR_ROBUSTNESS_SEED the seed; a failure names both and the text.
#include "calculator/form1.h"
#include "capturederrors.h"
#include "toolkit/text.h"
#include "toolkit/window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

namespace {

const char *const Boxes[] = {"Text5", "Text7", "Text9", "Text12", "Text13", "Text14"};
const QString Unwritten = QStringLiteral("?");

// Decimal points, minus signs, digits and blanks differ among these.
const char *const Locales[]
    = {"C", "en_US", "de_DE", "fr_FR", "de_CH", "ar_EG", "fa_IR", "sv_SE", "hi_IN"};

qulonglong environmentNumber(const char *name, qulonglong fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

class TextMaker
{
public:
    explicit TextMaker(qulonglong seed)
        : m_random(seed)
    {
    }

    QString next(const QLocale &locale)
    {
        switch (below(8)) {
        case 0:
            return QString::fromUtf8(bytes());
        case 1:
            return QString::fromLatin1(bytes());
        case 2:
            return codeUnits();
        case 3:
            return pick<QString>({"nan",          "NaN",     "-nan",    "inf",     "-inf",
                                  "+Infinity",    "1.#INF",  "0x1p4",   "1e38",    "3.4028235e38",
                                  "3.4028236e38", "-3.5e38", "1e-45",   "1e-46",   "8.8e-37",
                                  "5.3e-36",      "8.2e-36", "1.3e-35", "2.1e-35", "0",
                                  "-0",           "00.0",    "",        " ",       "1e",
                                  "e1",           "."});
        default:
            return numberLike(locale);
        }
    }

private:
    int below(int n) { return int(m_random() % unsigned(n)); }

    template <typename T>
    T pick(std::initializer_list<T> choices)
    {
        return choices.begin()[below(int(choices.size()))];
    }

    int length()
    {
        // Mostly short, now and then very long.
        return below(20) == 0 ? below(3000) : below(24);
    }

    QByteArray bytes()
    {
        QByteArray text(length(), Qt::Uninitialized);
        for (char &byte : text)
            byte = char(below(256));
        return text;
    }

    QString codeUnits()
    {
        QString text(length(), Qt::Uninitialized);
        for (QChar &unit : text)
            unit = QChar(char16_t(below(3) == 0 ? below(0x10000) : below(0x80)));
        return text;
    }

    QString digits(int count, const QLocale &locale)
    {
        static const char16_t Zeros[] = {u'0', u'\u0660', u'\u06f0', u'\u0966', u'\uff10'};
        const QString zero = locale.zeroDigit();
        QString text;
        for (int i = 0; i < count; ++i) {
            const int digit = below(10);
            if (below(40) == 0) // a sign with a numeric value that is no decimal digit
                text += pick<QString>({"\u00b2", "\u00b9", "\u2070", "\u2083", "\u2460", "\u2776",
                                       "\u2474", "\u2488", "\u1369", "\u1370", "\u216b", "\u00bd",
                                       "\u3007", "\U00010107"});
            else if (below(60) == 0) // a decimal digit beyond 16 bits
                text += QString::fromUcs4(std::u32string(1, U'\U0001d7ce' + digit).data(), 1);
            else if (below(30) == 0)
                text += QChar(char16_t(Zeros[below(5)] + digit));
            else if (zero.size() == 1)
                text += QChar(char16_t(zero[0].unicode() + digit));
            else
                text += QChar(char16_t(u'0' + digit));
        }
        return text;
    }

    QString digitRun(const QLocale &locale)
    {
        const int count = below(25) == 0 ? below(1200) : below(8);
        QString run = digits(count, locale);
        if (below(10) == 0 && !run.isEmpty()) // group separators of several locales
            run.insert(below(int(run.size())),
                       pick<QString>({",", ".", " ", "\u00a0", "\u202f", "'", "\u2019", "\u066c",
                                      locale.groupSeparator()}));
        return run;
    }

    QString blanks()
    {
        return below(4) ? QString()
                        : pick<QString>({" ", "  ", "\t", "\u00a0", "\u202f", "\u3000", "\n"});
    }

    QString sign(const QLocale &locale)
    {
        if (below(2))
            return QString();
        return pick<QString>(
            {"-", "+", "\u2212", "--", "+-", locale.negativeSign(), locale.positiveSign()});
    }

    QString numberLike(const QLocale &locale)
    {
        QString text = blanks() + sign(locale) + digitRun(locale);
        if (below(3))
            text += below(4) ? locale.decimalPoint()
                             : pick<QString>({".", ",", "\u066b", "\u00b7", ".."});
        text += digitRun(locale);
        if (below(2)) {
            text += below(3) ? locale.exponential() : pick<QString>({"e", "E", "e+", "x10^"});
            text += sign(locale);
            // Exponents near the edges of the float range, now and then far beyond them.
            text += below(10) ? QString::number(below(50))
                              : digits(below(4) ? 2 + below(3) : below(30), locale);
        }
        text += blanks();
        if (below(20) == 0)
            text += pick<QString>({"MHz", "x", "\u0000", "%", "e", "."});
        return text;
    }

    std::mt19937_64 m_random;
};

// A plain ASCII number with a point: what strtof reads in the C locale, as the reference for
// the locales whose decimal separator is the point.
const QRegularExpression
    PlainNumber(QStringLiteral("^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *$"));

// The syntax TextToFloat reads, as the reference for "is a number" in every locale: a sign
// (the locale's or ASCII), decimal digits of any script with the locale's separator, and an
// exponent; blanks around it.
bool isNumber(const QString &text, const QLocale &locale)
{
    static std::map<QString, QRegularExpression> syntaxes; // by locale, made once
    auto syntax = syntaxes.find(locale.name());
    if (syntax == syntaxes.end()) {
        const auto escaped
            = [](const QString &symbol) { return QRegularExpression::escape(symbol); };
        const QString sign
            = QStringLiteral("(?:%1|-|%2|\\+)?")
                  .arg(escaped(locale.negativeSign()), escaped(locale.positiveSign()));
        const QString point = escaped(locale.decimalPoint());
        const QRegularExpression number(
            QStringLiteral("^%1(?:\\d+(?:%2\\d*)?|%2\\d+)(?:(?:%3|e)%1\\d+)?$")
                .arg(sign, point, escaped(locale.exponential())),
            QRegularExpression::UseUnicodePropertiesOption
                | QRegularExpression::CaseInsensitiveOption);
        syntax = syntaxes.emplace(locale.name(), number).first;
    }
    return syntax->second.match(text.trimmed()).hasMatch();
}

// How many significant digits `width` characters can hold of the value, with a minus of one
// character and the locale's decimal separator: the text of 7 digits cut to the width, where
// it is plain and the cut keeps every digit before the separator, or the value rounded to
// fewer digits as "1.45E6" / "-2.8E-6".
int capacity(double value, int width, const QLocale &locale)
{
    const qsizetype sign = value < 0 ? 1 : 0;
    const qsizetype point = locale.decimalPoint().size() - 1; // beyond the C form's one
    int cutDigits = 0;
    const QString plain = QString::number(std::abs(value), 'g', 7);
    const qsizetype separator = plain.contains(u'.') ? plain.indexOf(u'.') : plain.size();
    if (!plain.contains(u'e') && sign + separator + point <= width) {
        const qsizetype kept = width - sign - point;
        const bool whole = plain.size() <= kept;
        const QString cut = plain.left(kept);
        for (qsizetype i = cut.indexOf(QRegularExpression("[1-9]")); i >= 0 && i < cut.size(); ++i)
            cutDigits += cut[i].isDigit();
        cutDigits = whole ? 7 : cutDigits;
    }
    for (int digits = 7; digits > cutDigits; --digits) {
        QString mantissa = QString::number(std::abs(value), 'e', digits - 1);
        const int exponent = mantissa.mid(mantissa.indexOf(u'e') + 1).toInt();
        mantissa = mantissa.left(mantissa.indexOf(u'e'));
        if (mantissa.contains(u'.')) {
            while (mantissa.endsWith(u'0'))
                mantissa.chop(1);
            if (mantissa.endsWith(u'.'))
                mantissa.chop(1);
        }
        const qsizetype length = sign + mantissa.size() + (mantissa.contains(u'.') ? point : 0) + 1
            + (exponent < 0) + QString::number(std::abs(exponent)).size();
        if (length <= width)
            return digits;
    }
    return cutDigits;
}

} // namespace

class tst_Robustness : public QObject
{
    Q_OBJECT

private slots:
    void randomTexts();

private:
    void checkText(const QString &text, const QLocale &locale);

    Form1 *m_form = nullptr;
    QPushButton *m_inches = nullptr;
    QPushButton *m_cm = nullptr;
    QLineEdit *m_text3 = nullptr;
    CapturedErrors *m_errors = nullptr;
    qulonglong m_index = 0;
    bool m_unitCm = false;
    qulonglong m_reported = 0;
};

void tst_Robustness::randomTexts()
{
    const qulonglong count = environmentNumber("TOLVAR_ROBUSTNESS_TEXTS", 20000);
    const qulonglong seed = environmentNumber("TOLVAR_ROBUSTNESS_SEED", 5);
    qInfo("%llu texts, seed %llu", count, seed);
    CapturedErrors errors;
    Form1 form;
    m_form = &form;
    m_errors = &errors;
    m_inches = control<QPushButton>(&form, "Command1");
    m_cm = control<QPushButton>(&form, "Command2");
    m_text3 = control<QLineEdit>(&form, "Text3");
    TextMaker maker(seed);
    std::mt19937_64 buttons(seed);
    for (m_index = 0; m_index < count; ++m_index) {
        const QLocale locale(QString::fromLatin1(Locales[m_index % std::size(Locales)]));
        QLocale::setDefault(locale);
        m_unitCm = buttons() % 2;
        checkText(maker.next(locale), locale);
        if (QTest::currentTestFailed())
            return;
    }
    QLocale::setDefault(QLocale::c());
    qInfo("%llu reported, %llu computed", m_reported, count - m_reported);
    QVERIFY(m_reported > 0 && m_reported < count);
}

void tst_Robustness::checkText(const QString &text, const QLocale &locale)
{
    const QByteArray where
        = QStringLiteral("text %1 (%2) in %3: \"%4\"")
              .arg(m_index)
              .arg(m_unitCm ? "CM" : "INCHES", locale.name(), text.left(200).toHtmlEscaped())
              .toUtf8();

    bool converts = true;
    float value = 0;
    try {
        value = TextToFloat(text);
    } catch (const Failure &) {
        converts = false;
    }
    QVERIFY2(!converts || std::isfinite(value), where);

    const QRegularExpressionMatch plain = PlainNumber.match(text);
    if (locale.decimalPoint() == "." && plain.hasMatch()) {
        static const locale_t C = newlocale(LC_ALL_MASK, "C", locale_t(0));
        errno = 0;
        const float expected = strtof_l(text.toLatin1().constData(), nullptr, C);
        if (errno == ERANGE && std::isinf(expected))
            QVERIFY2(!converts, where);
        else if (errno == ERANGE) // below the normal range: the nearest subnormal or zero
            QVERIFY2(converts && (value == expected || value == 0), where);
        else
            QVERIFY2(converts && value == expected, where);
    }

    for (const char *box : Boxes)
        SetText(m_form, box, Unwritten);
    m_text3->setText(text);
    const qsizetype reports = m_errors->messages.size();
    (m_unitCm ? m_cm : m_inches)->click();
    QVERIFY2(m_text3->text() == text, where);

    const double factor = m_unitCm ? 100 : 39.37;
    // ele is the largest of the results; near the edge of the range either outcome is right.
    const double largest = converts ? std::abs(300.0f / double(value) * 0.2366 * factor) : 0;
    const bool mustFail = !converts || value == 0 || largest > FLT_MAX * (1 + 1e-5);
    const bool mayFail = mustFail || largest > FLT_MAX * (1 - 1e-5);
    const qsizetype raised = m_errors->messages.size() - reports;

    // A text that is no number is reported as such, not by a later check.
    const bool number = isNumber(text, locale);
    QVERIFY2(converts <= number, where);
    if (!number || !converts) {
        QVERIFY2(raised == 1, where);
        const QString message = m_errors->messages.last();
        QVERIFY2(message.endsWith(number ? " is too large a number." : " is not a number."),
                 where + ": " + message.toUtf8());
    }

    if (raised > 0) {
        QVERIFY2(raised == 1, where);
        ++m_reported;
        QVERIFY2(mayFail, where);
        for (const char *box : Boxes)
            QVERIFY2(GetText(m_form, box) == Unwritten, where);
        return;
    }
    QVERIFY2(!mustFail, where);
    QVERIFY2(m_form->freq() == value, where);
    const double rad = m_form->rad(), spac = m_form->spac(), ele = m_form->ele();
    QVERIFY2(std::abs(rad / (300.0 / value * 0.0881 * factor) - 1) < 1e-6, where);
    QVERIFY2(std::abs(spac / rad - 0.86603 / 0.5) < 1e-6, where);
    QVERIFY2(std::abs(ele / rad - 0.2366 / 0.0881) < 1e-6, where);

    const QString unit = m_unitCm ? QStringLiteral("CM") : QStringLiteral("INCHES");
    for (const char *box : {"Text12", "Text13", "Text14"})
        QVERIFY2(GetText(m_form, box) == unit, where);
    const std::pair<const char *, double> results[]
        = {{"Text5", ele}, {"Text7", rad}, {"Text9", spac}};
    for (const auto &[box, result] : results) {
        const QString shown = GetText(m_form, box);
        const QByteArray boxWhere = where + " " + box + ": " + shown.toUtf8();
        // The whole text fits: the box cuts nothing.
        QVERIFY2(FloatToText(float(result), 6) == shown && shown.size() <= 6, boxWhere);
        float read = 0;
        try {
            read = TextToFloat(shown);
        } catch (const Failure &) {
            QFAIL(boxWhere + " is no number");
        }
        // The sign and as many significant digits as the box can hold.
        const double tolerance = std::pow(10.0, 1 - capacity(result, 6, locale)) * (1 + 1e-6);
        QVERIFY2(std::abs(read / result - 1) <= tolerance, boxWhere);
    }
}

QTEST_MAIN(tst_Robustness)
#include "tst_robustness.moc"
