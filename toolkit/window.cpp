#include "toolkit/window.h"

#include "toolkit/text.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResource>
#include <QTextEdit>
#include <algorithm>
#include <limits>
#include <map>

namespace {

// The pictures are binary PPM files ("P6 width height 255", one blank, then the RGB triples),
// compiled in uncompressed: their pixels are shown where they lie, which spares the start-up
// the search for image format plugins and a decoder. Any other picture goes through QImage.
QImage loadPicture(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage(path);
    const auto *data = reinterpret_cast<const char *>(resource.data());
    const QList<QByteArray> header
        = QByteArray(data, std::min<qint64>(resource.size(), 32)).simplified().split(' ').mid(0, 4);
    const int width = header.value(1).toInt(), height = header.value(2).toInt();
    const qint64 headerSize = header.join(' ').size() + 1;
    if (header.value(0) != "P6" || header.value(3) != "255" || width <= 0 || height <= 0
        || resource.size() != headerSize + 3LL * width * height)
        return QImage(path);
    return QImage(reinterpret_cast<const uchar *>(data + headerSize), width, height, 3 * width,
                  QImage::Format_RGB888);
}

// A framed box that shows its picture unscaled from the top-left corner of its inside, in
// device pixels, and can hold controls.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    PictureBox(const char *picture, QWidget *parent)
        : QFrame(parent)
        , m_picture(QPixmap::fromImage(loadPicture(QString::fromUtf8(picture))))
    {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // 2 pixels wide
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        // One pixel of the picture to a device pixel; set again only when the ratio changes.
        const qreal ratio = devicePixelRatioF();
        if (m_picture.devicePixelRatio() != ratio)
            m_picture.setDevicePixelRatio(ratio);
        // The frame's lines are one device pixel each at every ratio, so the inside begins
        // frameWidth() device pixels in, not at contentsRect(), which is in logical pixels.
        const qreal inside = frameWidth() / ratio;
        QPainter(this).drawPixmap(QPointF(inside, inside), m_picture);
    }

private:
    QPixmap m_picture;
};

// Reports a press and release of the left button over the control as a click. A scroll area
// (a multi-line box) gets its mouse events on its viewport, so that is watched as well.
class ClickFilter : public QObject
{
    Q_OBJECT

public:
    ClickFilter(QWidget *control, std::function<void()> handler)
        : QObject(control)
        , m_control(control)
        , m_handler(std::move(handler))
    {
        control->installEventFilter(this);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
            area->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress
            && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool release = event->type() == QEvent::MouseButtonRelease;
        const QPoint place = m_control->mapFromGlobal(mouse->globalPosition()).toPoint();
        if (release && m_pressed && m_control->rect().contains(place))
            m_handler();
        m_pressed = !release;
        return false;
    }

private:
    QWidget *m_control;
    std::function<void()> m_handler;
    bool m_pressed = false;
};

QPalette::ColorRole systemColourRole(int index)
{
    static const std::map<int, QPalette::ColorRole> roles{
        {4, QPalette::Window},     // menu background
        {5, QPalette::Base},       // window background
        {8, QPalette::Text},       // window text
        {10, QPalette::Midlight},  // active border
        {13, QPalette::Highlight}, // highlight
        {15, QPalette::Button},    // button face
    };
    const auto role = roles.find(index);
    if (role == roles.end())
        throw Failure(QStringLiteral("System colour %1 is unknown.").arg(index));
    return role->second;
}

QFont toQFont(const Font &font)
{
    QFont qfont = defaultWindowFont();
    // "MS Sans Serif" is not on this platform; the default family stands in for it.
    if (qstrcmp(font.face, "MS Sans Serif") != 0)
        qfont.setFamily(QString::fromUtf8(font.face));
    qfont.setPixelSize(qRound(font.points * 96 / 72));
    qfont.setBold(font.style & Font::Bold);
    qfont.setUnderline(font.style & Font::Underline);
    return qfont;
}

void setColours(QWidget *widget, QPalette::ColorRole backRole, QPalette::ColorRole foreRole,
                const Control &row)
{
    QPalette palette = widget->palette();
    if (row.back.type != Colour::Type::Default) {
        palette.setColor(backRole, toQColor(row.back));
        widget->setAutoFillBackground(true);
    }
    if (row.fore.type != Colour::Type::Default)
        palette.setColor(foreRole, toQColor(row.fore));
    widget->setPalette(palette);
}

QWidget *createTextBox(const Control &row, QWidget *parent)
{
    const Qt::Alignment alignment = row.look & Centred ? Qt::AlignHCenter : Qt::AlignLeft;
    if (row.look & MultiLine) {
        auto *box = new QTextEdit(parent);
        box->setAcceptRichText(false);
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QTextEdit::WidgetWidth);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WordWrap); // between words only
        box->document()->setDefaultTextOption(option);
        box->document()->setDocumentMargin(1);
        box->setFrameShape(row.look & NoBorder ? QFrame::NoFrame : QFrame::StyledPanel);
        setColours(box, QPalette::Base, QPalette::Text, row);
        return box;
    }
    auto *box = new QLineEdit(parent);
    box->setAlignment(alignment | Qt::AlignTop);
    box->setFrame(!(row.look & NoBorder));
    // Without a maximum length of its own a box takes any text, not Qt's 32767 characters.
    box->setMaxLength(row.maxLength > 0 ? row.maxLength : std::numeric_limits<int>::max());
    setColours(box, QPalette::Base, QPalette::Text, row);
    return box;
}

QWidget *createControl(const Control &row, QWidget *parent)
{
    switch (row.kind) {
    case Kind::TextBox:
        return createTextBox(row, parent);
    case Kind::Button: {
        auto *button = new QPushButton(QString::fromUtf8(row.text), parent);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        setColours(button, QPalette::Button, QPalette::ButtonText, row);
        return button;
    }
    case Kind::Label: {
        auto *label = new QLabel(QString::fromUtf8(row.text), parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment((row.look & Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        setColours(label, QPalette::Window, QPalette::WindowText, row);
        if (row.pointer.image)
            label->setCursor(QCursor(QPixmap(QString::fromUtf8(row.pointer.image)),
                                     row.pointer.hotX, row.pointer.hotY));
        return label;
    }
    case Kind::PictureBox: {
        auto *box = new PictureBox(row.text, parent);
        setColours(box, QPalette::Window, QPalette::WindowText, row);
        return box;
    }
    }
    Q_UNREACHABLE();
}

// Places count from the top-left corner of the parent's inner area.
QPoint innerOrigin(const QWidget *parent)
{
    const auto *frame = qobject_cast<const QFrame *>(parent);
    return frame ? frame->contentsRect().topLeft() : QPoint();
}

} // namespace

QColor toQColor(const Colour &colour)
{
    if (colour.type == Colour::Type::Rgb)
        return QColor(colour.rgb);
    return QApplication::palette().color(systemColourRole(colour.index));
}

QFont defaultWindowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10); // 7.5 points at 96 DPI
    return font;
}

void buildWindow(const Window &description, QWidget *window)
{
    window->setObjectName(QString::fromUtf8(description.name));
    window->setWindowTitle(QString::fromUtf8(description.caption));
    window->setFont(defaultWindowFont());
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window,
                     toQColor(description.back.type == Colour::Type::Default ? SystemColour(15)
                                                                             : description.back));
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    const QSize size(toPixels(description.width), toPixels(description.height));
    if (description.border == Window::Border::FixedSingle) {
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint);
        window->setFixedSize(size);
    }
    if (description.place)
        window->setGeometry(QRect(
            QPoint(toPixels(description.place->left), toPixels(description.place->top)), size));
    else
        window->resize(size);

    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const Control &row : description.controls) {
        QWidget *parent = row.parent ? control(window, row.parent) : window;
        QWidget *widget = createControl(row, parent);
        widget->setObjectName(QString::fromUtf8(row.name));
        if (row.font.points > 0)
            widget->setFont(toQFont(row.font));
        widget->setGeometry(
            QRect(innerOrigin(parent) + QPoint(toPixels(row.left), toPixels(row.top)),
                  QSize(toPixels(row.width), toPixels(row.height))));
        if (row.kind == Kind::TextBox) // after font and size, so the text is laid out once
            SetText(window, row.name, QString::fromUtf8(row.text));
        if (widget->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(row.tab, widget);
    }
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    if (!tabOrder.empty())
        tabOrder.front().second->setFocus();
}

void onClick(QWidget *control, std::function<void()> handler)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QObject::connect(button, &QAbstractButton::clicked, control, std::move(handler));
    else
        new ClickFilter(control, std::move(handler));
}

#include "window.moc"
