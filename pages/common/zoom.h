#pragma once
// The zoom choices of the report previews, shared by the main window's zoom
// selector and the print dialog's.

#include <QStringList>

class QComboBox;
class QPrintPreviewWidget;

// "500%" … "10%", "По ширине страницы", "Страница целиком" (indices 0 … 9).
QStringList zoomChoices();
inline constexpr int kZoomPageWidth = 8;
inline constexpr int kZoomWholePage = 9;

// Applies the choice shown in `choices` to `preview`: a percentage (items
// 0 … 7), the page width (8) or the whole page (9); no choice changes nothing.
void applyZoomChoice(QPrintPreviewWidget* preview, const QComboBox* choices);
