/*
 * Passes events on to QApplication and times the first painting of top-level windows after they
 * are shown. Show puts a window into m_shown, Paint copies it from there to m_painted, and once
 * the outermost notify has delivered its event, a line per window goes to standard error and the
 * window leaves both sets.
 */
#include "bench/paintclock.h"

#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

qint64 now()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

bool isTopLevel(QObject *object)
{
    return object->isWidgetType() && static_cast<QWidget *>(object)->isWindow();
}

} // namespace

PaintClock::PaintClock(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool PaintClock::notify(QObject *receiver, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        m_release = now();
        break;
    case QEvent::Show:
        if (isTopLevel(receiver))
            m_shown.insert(receiver);
        break;
    case QEvent::Paint:
        if (m_shown.contains(receiver))
            m_painted.insert(receiver);
        break;
    default:
        break;
    }
    // A handler may send further events, which re-enter notify; the depth tells those nested calls
    // from the outermost one.
    ++m_depth;
    const bool result = QApplication::notify(receiver, event);
    --m_depth;
    // The outermost event that painted a window has also flushed it to the screen.
    if (m_depth == 0 && !m_painted.isEmpty()) {
        const qint64 painted = now();
        for (QObject *window : std::as_const(m_painted)) {
            std::fprintf(stderr, "painted\t%s\t%lld\t%lld\n",
                         qPrintable(static_cast<QWidget *>(window)->windowTitle()),
                         static_cast<long long>(painted), static_cast<long long>(m_release));
            m_shown.remove(window);
        }
        std::fflush(stderr);
        m_painted.clear();
    }
    return result;
}
