// An application that reports, on standard error, when each top-level window has been painted
// for the first time after it was shown, with the time of the last mouse release before it:
// "painted<TAB>title<TAB>microseconds<TAB>release microseconds" (CLOCK_REALTIME).
// Used only by the benchmark programs.
#pragma once

#include <QApplication>
#include <QSet>

class PaintClock : public QApplication
{
public:
    PaintClock(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    int m_depth = 0;
    qint64 m_release = 0;
    QSet<QObject *> m_shown;   // top-level windows shown and not yet painted
    QSet<QObject *> m_painted; // of those, the ones painted within the current event
};
