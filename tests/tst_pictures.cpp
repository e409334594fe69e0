// The two drawings and the hand cursor: what the compiled-in pictures show, and how the picture
// boxes and the link label show them. Also run with QT_SCALE_FACTOR 1.25 and 2.
#include "calculator/form1.h"
#include "reference/form2.h"
#include "reference/web.h"
#include "toolkit/instance.h"
#include "toolkit/window.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr QRgb Green = qRgb(186, 255, 178), Yellow = qRgb(252, 255, 204);
constexpr QRgb UpperFace = qRgb(254, 255, 177), SideFace = qRgb(204, 253, 255);
constexpr QRgb Rod = qRgb(150, 130, 120), Olive = qRgb(120, 120, 70);
constexpr QRgb Orange = qRgb(255, 166, 102), ArmGreen = qRgb(186, 255, 178);

int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QImage picture(const char *resource)
{
    const QImage image(QString::fromUtf8(resource));
    if (image.isNull())
        qFatal("%s is not among the resources", resource);
    return image;
}

// The box as the screen shows it, in device pixels, without its child controls.
QImage shown(QWidget *box)
{
    QPixmap pixmap(box->size() * box->devicePixelRatioF());
    pixmap.setDevicePixelRatio(box->devicePixelRatioF());
    box->render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The inside of the border in what the box shows: from the middle of each side, the pixels in
// the frame's shades are walked over, the dark ones at the top and left, the light ones at the
// bottom and right.
QRect insideBorder(const QImage &image, const QPalette &palette)
{
    const QList<QRgb> upperLeft{palette.color(QPalette::Dark).rgb(),
                                palette.color(QPalette::Shadow).rgb()};
    const QList<QRgb> lowerRight{palette.color(QPalette::Light).rgb(),
                                 palette.color(QPalette::Midlight).rgb()};
    const int middleX = image.width() / 2, middleY = image.height() / 2;
    int left = 0, top = 0, right = image.width() - 1, bottom = image.height() - 1;
    while (left < right && upperLeft.contains(image.pixel(left, middleY)))
        ++left;
    while (top < bottom && upperLeft.contains(image.pixel(middleX, top)))
        ++top;
    while (right > left && lowerRight.contains(image.pixel(right, middleY)))
        --right;
    while (bottom > top && lowerRight.contains(image.pixel(middleX, bottom)))
        --bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The device pixels of `size` from the first device pixel inside the box's border.
QImage drawn(QWidget *box, QSize size)
{
    const QImage image = shown(box);
    QImage inside = image.copy(QRect(insideBorder(image, box->palette()).topLeft(), size));
    inside.setDevicePixelRatio(1);
    return inside;
}

// Pixels of `image` inside `area` that differ from `colour`.
int stray(const QImage &image, QRect area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != colour;
    return count;
}

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { qDeleteAll(QApplication::topLevelWidgets()); }
    void scaleTakesEffect();
    void picturesAre24BitOfTheirSize_data();
    void picturesAre24BitOfTheirSize();
    void drawingPixels_data();
    void drawingPixels();
    void backElementIsDarker();
    void nothingUnderMatchingNotes();
    void letteringIsThinGrey_data();
    void letteringIsThinGrey();
    void handCursorImage();
    void pictureBoxes_data();
    void pictureBoxes();
    void notesButtonOverPlainBackground();
    void reopenedNotesWindowShowsTheSamePicture();
    void onlyTheLinkHasTheHand();
};

void tst_Pictures::scaleTakesEffect()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const double expected = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(form.devicePixelRatioF(), expected);
}

void tst_Pictures::picturesAre24BitOfTheirSize_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("background");
    // clang-format off
    QTest::newRow("antenna") << ":/antenna.ppm" << QSize(246, 351) << Green;
    QTest::newRow("top view") << ":/topview.ppm" << QSize(401, 285) << Yellow;
    // clang-format on
}

// Flat background to all four edges: no frame.
void tst_Pictures::picturesAre24BitOfTheirSize()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(QRgb, background);
    const QImage image(resource);
    QCOMPARE(image.size(), size);
    QVERIFY(!image.hasAlphaChannel());
    QCOMPARE(image.format(), QImage::Format_RGB32); // how Qt loads a 24-bit picture
    const QRect r = image.rect();
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        QCOMPARE(image.pixel(corner), background);
    QCOMPARE(stray(image, QRect(0, 0, size.width(), 4), background), 0);
    QCOMPARE(stray(image, QRect(0, 0, 4, size.height()), background), 0);
    QCOMPARE(stray(image, QRect(size.width() - 4, 0, 4, size.height()), background), 0);
}

void tst_Pictures::drawingPixels_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("tolerance");
    // clang-format off
    QTest::newRow("antenna: left of the mast") << ":/antenna.ppm" << QPoint(105, 250) << Green << 0;
    QTest::newRow("antenna: below the mast") << ":/antenna.ppm" << QPoint(129, 335) << Green << 0;
    QTest::newRow("antenna: between the elements") << ":/antenna.ppm" << QPoint(100, 60) << Green << 0;
    QTest::newRow("antenna: mast") << ":/antenna.ppm" << QPoint(129, 250) << qRgb(255, 255, 255) << 0;
    QTest::newRow("antenna: mast's cut face") << ":/antenna.ppm" << QPoint(129, 327) << qRgb(255, 255, 255) << 0;
    QTest::newRow("antenna: hub") << ":/antenna.ppm" << QPoint(130, 147) << qRgb(255, 255, 255) << 0;
    QTest::newRow("antenna: left arm, upper face") << ":/antenna.ppm" << QPoint(90, 157) << UpperFace << 0;
    QTest::newRow("antenna: left arm, side face") << ":/antenna.ppm" << QPoint(90, 167) << SideFace << 0;
    QTest::newRow("antenna: back arm, upper face") << ":/antenna.ppm" << QPoint(150, 128) << UpperFace << 0;
    QTest::newRow("antenna: back arm, side face") << ":/antenna.ppm" << QPoint(150, 145) << SideFace << 0;
    QTest::newRow("antenna: front arm, upper face") << ":/antenna.ppm" << QPoint(150, 169) << UpperFace << 0;
    QTest::newRow("antenna: front arm, side face") << ":/antenna.ppm" << QPoint(149, 181) << SideFace << 0;
    QTest::newRow("antenna: left element") << ":/antenna.ppm" << QPoint(38, 100) << Rod << 35;
    QTest::newRow("antenna: front element") << ":/antenna.ppm" << QPoint(182, 260) << Rod << 35;
    QTest::newRow("antenna: back element") << ":/antenna.ppm" << QPoint(163, 50) << Rod << 45;
    QTest::newRow("antenna: back element below the front arm") << ":/antenna.ppm" << QPoint(163, 208) << Rod << 45;
    QTest::newRow("antenna: left of the left element") << ":/antenna.ppm" << QPoint(28, 100) << Green << 0;
    QTest::newRow("antenna: left collar") << ":/antenna.ppm" << QPoint(32, 168) << Olive << 35;
    QTest::newRow("antenna: back collar") << ":/antenna.ppm" << QPoint(157, 100) << Olive << 35;
    QTest::newRow("antenna: front collar") << ":/antenna.ppm" << QPoint(176, 215) << Olive << 35;
    QTest::newRow("antenna: left rod through its collar") << ":/antenna.ppm" << QPoint(39, 160) << qRgb(80, 78, 50) << 25;
    QTest::newRow("antenna: front rod through its collar") << ":/antenna.ppm" << QPoint(183, 215) << qRgb(80, 78, 50) << 25;
    QTest::newRow("top view: mast's inside") << ":/topview.ppm" << QPoint(170, 139) << qRgb(240, 240, 240) << 0;
    QTest::newRow("top view: lines meet at the mast centre") << ":/topview.ppm" << QPoint(170, 146) << qRgb(150, 150, 140) << 30;
    QTest::newRow("top view: upper element") << ":/topview.ppm" << QPoint(169, 53) << Orange << 0;
    QTest::newRow("top view: lower right element") << ":/topview.ppm" << QPoint(252, 191) << Orange << 0;
    QTest::newRow("top view: lower left element") << ":/topview.ppm" << QPoint(91, 195) << Orange << 0;
    QTest::newRow("top view: upper arm") << ":/topview.ppm" << QPoint(160, 102) << ArmGreen << 0;
    QTest::newRow("top view: lower right arm") << ":/topview.ppm" << QPoint(213, 159) << ArmGreen << 0;
    QTest::newRow("top view: lower left arm") << ":/topview.ppm" << QPoint(137, 176) << ArmGreen << 0;
    QTest::newRow("top view: between mast and upper element") << ":/topview.ppm" << QPoint(185, 100) << Yellow << 0;
    QTest::newRow("top view: inside the 120 arc") << ":/topview.ppm" << QPoint(170, 230) << Yellow << 0;
    QTest::newRow("top view: left of the diagram") << ":/topview.ppm" << QPoint(5, 120) << Yellow << 0;
    // clang-format on
}

void tst_Pictures::drawingPixels()
{
    QFETCH(QString, resource);
    QFETCH(QPoint, place);
    QFETCH(QRgb, colour);
    QFETCH(int, tolerance);
    const QRgb pixel = picture(qPrintable(resource)).pixel(place);
    QVERIFY2(difference(pixel, colour) <= tolerance,
             qPrintable(QColor(pixel).name() + " is not " + QColor(colour).name()));
}

void tst_Pictures::backElementIsDarker()
{
    const QImage image = picture(":/antenna.ppm");
    const int back = qGray(image.pixel(163, 50));
    QVERIFY(back + 20 < qGray(image.pixel(38, 100)));
    QVERIFY(back + 20 < qGray(image.pixel(182, 260)));
}

// The "MATCHING NOTES" button lies over the upper right of the diagram.
void tst_Pictures::nothingUnderMatchingNotes()
{
    QCOMPARE(stray(picture(":/topview.ppm"), QRect(QPoint(261, 0), QPoint(400, 119)), Yellow), 0);
}

void tst_Pictures::letteringIsThinGrey_data()
{
    QTest::addColumn<QRect>("area");
    // clang-format off
    QTest::newRow("SPACING") << QRect(QPoint(14, 81), QPoint(130, 101));
    QTest::newRow("RADIUS") << QRect(QPoint(291, 145), QPoint(388, 165));
    QTest::newRow("120 degrees") << QRect(QPoint(145, 255), QPoint(197, 275));
    // clang-format on
}

// Strokes in the lettering's grey, no heavier than it, fill a small part of each word's area.
void tst_Pictures::letteringIsThinGrey()
{
    QFETCH(QRect, area);
    const QImage image = picture(":/topview.ppm");
    const int strokes = stray(image, area, Yellow);
    QVERIFY2(strokes > area.width() && strokes < area.width() * area.height() / 3,
             qPrintable(QString::number(strokes)));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            QVERIFY(qGray(image.pixel(x, y)) >= 140);
    // Nothing is written just outside the area.
    QCOMPARE(stray(image, QRect(area.left() - 3, area.top() - 4, area.width() + 6, 3), Yellow), 0);
    QCOMPARE(stray(image, QRect(area.left() - 3, area.bottom() + 2, area.width() + 6, 3), Yellow),
             0);
}

void tst_Pictures::handCursorImage()
{
    const QImage hand = picture(":/hand.xpm").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(hand.size(), QSize(32, 32));
    const QRect figure(QPoint(8, 9), QPoint(23, 26));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = hand.pixel(x, y);
            if (!figure.contains(x, y))
                QCOMPARE(qAlpha(pixel), 0);
            else if (qAlpha(pixel) != 0) // no grey, no partial or inverting pixel
                QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
        }
    }
    // The fingertip at the hot spot: two black pixels between transparent ones, white below.
    QCOMPARE(hand.pixel(12, 9), qRgb(0, 0, 0));
    QCOMPARE(hand.pixel(13, 9), qRgb(0, 0, 0));
    QCOMPARE(qAlpha(hand.pixel(11, 9)), 0);
    QCOMPARE(qAlpha(hand.pixel(14, 9)), 0);
    QCOMPARE(qAlpha(hand.pixel(13, 8)), 0);
    QCOMPARE(hand.pixel(12, 10), qRgb(255, 255, 255));
    QCOMPARE(hand.pixel(13, 10), qRgb(255, 255, 255));
    // Folded fingers topped at row 14 reaching column 23, the thumb at row 16 reaching 8.
    QCOMPARE(qAlpha(hand.pixel(16, 13)), 0);
    QCOMPARE(hand.pixel(16, 14), qRgb(0, 0, 0));
    QCOMPARE(hand.pixel(23, 16), qRgb(0, 0, 0));
    QCOMPARE(qAlpha(hand.pixel(10, 15)), 0);
    QCOMPARE(hand.pixel(10, 16), qRgb(0, 0, 0));
    QCOMPARE(hand.pixel(8, 18), qRgb(0, 0, 0));
    QCOMPARE(hand.pixel(16, 21), qRgb(255, 255, 255)); // palm
    // The solid cuff, columns 10 to 22, rows 24 to 26, with nothing beside or below it.
    for (int y = 24; y <= 26; ++y) {
        for (int x = 10; x <= 22; ++x)
            QCOMPARE(hand.pixel(x, y), qRgb(0, 0, 0));
        QCOMPARE(qAlpha(hand.pixel(9, y)), 0);
        QCOMPARE(qAlpha(hand.pixel(23, y)), 0);
    }
    QCOMPARE(qAlpha(hand.pixel(16, 27)), 0);
}

void tst_Pictures::pictureBoxes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("drawing");
    QTest::addColumn<QRgb>("background"); // of the drawing
    QTest::addColumn<QSize>("strips");    // of the box's background, right and below, at 96 DPI
    // clang-format off
    QTest::newRow("main window") << "Form1" << QSize(257, 369) << ":/antenna.ppm" << QSize(246, 351) << Green  << QSize(7, 14);
    // the diagram fills the inner height
    QTest::newRow("notes")       << "Form2" << QSize(417, 289) << ":/topview.ppm" << QSize(401, 285) << Yellow << QSize(12, 0);
    // clang-format on
}

// The drawing unscaled from the first device pixel inside the border, with no strip of the
// box's background above or left of it; that background in a strip at the right and at the
// bottom; the box keeps its size in twips.
void tst_Pictures::pictureBoxes()
{
    QFETCH(QString, window);
    QFETCH(QSize, box);
    QFETCH(QString, resource);
    QFETCH(QSize, drawing);
    QFETCH(QRgb, background);
    QFETCH(QSize, strips);
    const std::unique_ptr<QWidget> form(window == "Form1" ? static_cast<QWidget *>(new Form1)
                                                          : new Form2);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QWidget *picture1 = control(form.get(), "Picture1");
    const QImage image = shown(picture1);
    const qreal ratio = picture1->devicePixelRatioF();
    QCOMPARE(image.size(), box * ratio);
    const QRect inside = insideBorder(image, picture1->palette());
    QVERIFY2(inside.left() >= 2 && inside.top() >= 2, "no border at the top and left");
    QCOMPARE(stray(image, QRect(inside.topLeft(), QSize(drawing.width(), 1)), background), 0);
    QCOMPARE(stray(image, QRect(inside.topLeft(), QSize(1, drawing.height())), background), 0);
    QCOMPARE(drawn(picture1, drawing), picture(qPrintable(resource)));

    const QRgb face = picture1->palette().color(QPalette::Window).rgb();
    QVERIFY(face != background);
    const QPoint right(drawing.width(), 0), below(0, drawing.height());
    QCOMPARE(stray(image, QRect(inside.topLeft() + right, inside.bottomRight()), face), 0);
    QCOMPARE(stray(image, QRect(inside.topLeft() + below, inside.bottomRight()), face), 0);
    if (ratio == 1)
        QCOMPARE(inside.size() - drawing, strips);
}

// The "MATCHING NOTES" button stands over plain background of the diagram.
void tst_Pictures::notesButtonOverPlainBackground()
{
    QWidget *form = ShowModeless(SingleInstance<Form2>());
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QWidget *box = control(form, "Picture1");
    const QRect button = control(form, "Command1")->geometry();
    QCOMPARE(button.topLeft() - box->contentsRect().topLeft(), QPoint(288, 8));
    QCOMPARE(
        stray(picture(":/topview.ppm"), button.translated(-box->contentsRect().topLeft()), Yellow),
        0);
}

void tst_Pictures::reopenedNotesWindowShowsTheSamePicture()
{
    QWidget *form = ShowModeless(SingleInstance<Form2>());
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QImage first = drawn(control(form, "Picture1"), QSize(401, 285));
    QVERIFY(form->close());
    QTRY_VERIFY(!SingleInstance<Form2>().window());

    form = ShowModeless(SingleInstance<Form2>());
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QImage again = drawn(control(form, "Picture1"), QSize(401, 285));
    QCOMPARE(again, first);
    QCOMPARE(again, picture(":/topview.ppm"));
}

// The hand over the link, with its hot spot and in device pixels unscaled; the default pointer
// on the rest of the window, also after the window was closed and opened again.
void tst_Pictures::onlyTheLinkHasTheHand()
{
    for (int opening = 0; opening < 2; ++opening) {
        QWidget *form = ShowModeless(SingleInstance<web>());
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto *link = control<QLabel>(form, "lblWebPage");
        const QCursor cursor = link->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(13, 9));
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor.pixmap().devicePixelRatio(), 1.0);
        QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 picture(":/hand.xpm").convertToFormat(QImage::Format_ARGB32));

        QVERIFY(!form->testAttribute(Qt::WA_SetCursor));
        for (const QWidget *child : form->findChildren<QWidget *>())
            QVERIFY2(child == link || !child->testAttribute(Qt::WA_SetCursor),
                     qPrintable(child->objectName()));
        QVERIFY(form->close());
        QTRY_VERIFY(!SingleInstance<web>().window());
    }
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
