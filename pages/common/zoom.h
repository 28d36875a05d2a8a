#pragma once
// The zoom choices of the report previews, shared by the main window's zoom
// selector and the print dialog's.

#include <QSize>
#include <QStringList>

// The least size of the main window and of the print dialog, px.
inline constexpr QSize kMinimumWindowSize{1000, 660};

class QComboBox;
class QPrintPreviewWidget;

// "500%" … "10%", "По ширине страницы", "Страница целиком" (indices 0 … 9).
QStringList zoomChoices();
inline constexpr int kZoomPageWidth = 8;
inline constexpr int kZoomWholePage = 9;

// Applies the choice shown in `choices` to `preview`: a percentage (items
// 0 … 7), the page width (8) or the whole page (9); no choice changes nothing.
void applyZoomChoice(QPrintPreviewWidget* preview, const QComboBox* choices);

// Sets `preview`'s scroll bars for its zoom mode so that fitting the pages
// never changes the room it fits them into: the vertical bar always shown,
// the horizontal one hidden while the zoom follows the width or the whole
// page. With bars that come and go, a fit can take the room a bar needs,
// lose the bar, fit again wider and need it again, without end.
void keepPreviewSteady(QPrintPreviewWidget* preview);
