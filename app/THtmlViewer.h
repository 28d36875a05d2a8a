#pragma once
// The reference page viewer: a text browser that lays its page out once, at
// the width it is shown with.
//
// While the main window comes up, the tab widget hands its pages a provisional
// size first and their real size only when it is shown itself; a text browser
// lays out its whole page again on every change of width, so the reference page
// was laid out two or three times before the first paint. Here a width change
// that arrives while the viewer is not on screen is only noted, and the page
// is laid out once the viewer is on screen at its real width: a resize then,
// its show in a window already on screen (a tab chosen), or at the latest its
// first paint.

#include <QTextBrowser>

class THtmlViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit THtmlViewer(QWidget* parent = nullptr);

    // Lays the page out for the current width if a width change was put off.
    void settleLayout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_layoutPending = false;
};
