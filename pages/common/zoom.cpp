#include "pages/common/zoom.h"

#include <QComboBox>
#include <QPrintPreviewWidget>

QStringList zoomChoices()
{
    return {QStringLiteral("500%"),
            QStringLiteral("200%"),
            QStringLiteral("150%"),
            QStringLiteral("100%"),
            QStringLiteral("75%"),
            QStringLiteral("50%"),
            QStringLiteral("25%"),
            QStringLiteral("10%"),
            QStringLiteral("По ширине страницы"),
            QStringLiteral("Страница целиком")};
}

void applyZoomChoice(QPrintPreviewWidget* preview, const QComboBox* choices)
{
    if (!preview)
        return;
    const int choice = choices->currentIndex();
    if (choice >= 0 && choice < kZoomPageWidth) {
        QString percent = choices->itemText(choice);
        percent.remove(QLatin1Char('%'));
        preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview->setZoomFactor(percent.toInt() / 100.0);
    } else if (choice == kZoomPageWidth) {
        preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    } else if (choice == kZoomWholePage) {
        preview->setZoomMode(QPrintPreviewWidget::FitInView);
    }
}
