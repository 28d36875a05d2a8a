#include "app/THtmlViewer.h"

#include <QResizeEvent>
#include <QWindow>

namespace {
// Whether the viewer is on screen: visible in a window that is exposed.
bool onScreen(const QWidget& w)
{
    const QWindow* handle = w.window()->windowHandle();
    return w.isVisible() && handle && handle->isExposed();
}
}  // namespace

THtmlViewer::THtmlViewer(QWidget* parent) : QTextBrowser(parent)
{
    // Reference pages are longer than the viewer: a scroll bar that came and
    // went with the layout would change the width and lay the page out again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void THtmlViewer::settleLayout()
{
    if (!m_layoutPending || !onScreen(*this))
        return;
    m_layoutPending = false;
    // An old size of no width makes the browser take the current width as new.
    QResizeEvent event(viewport()->size(), QSize(-1, -1));
    QTextBrowser::resizeEvent(&event);
}

void THtmlViewer::resizeEvent(QResizeEvent* event)
{
    if (!onScreen(*this)) {
        m_layoutPending = true;
        return;
    }
    m_layoutPending = false;
    QTextBrowser::resizeEvent(event);
}

void THtmlViewer::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    // Shown in a window already on screen (a tab chosen), the viewer has its
    // real size now; while the window itself comes up, its first paint
    // settles the layout.
    settleLayout();
}

void THtmlViewer::paintEvent(QPaintEvent* event)
{
    settleLayout();
    QTextBrowser::paintEvent(event);
}
