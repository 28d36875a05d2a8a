#include "pages/common/zoom.h"

#include <QComboBox>
#include <QGraphicsView>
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
    keepPreviewSteady(preview);
}

void keepPreviewSteady(QPrintPreviewWidget* preview)
{
    // The preview shows its pages in a graphics view of its own.
    auto* view = preview->findChild<QGraphicsView*>();
    if (!view)
        return;
    const bool fits = preview->zoomMode() != QPrintPreviewWidget::CustomZoom;
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}
