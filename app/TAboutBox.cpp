#include "app/TAboutBox.h"
#include "app/startup.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

QPixmap programPicture(int size)
{
    // An anode standing in soil with current lines spreading from it.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0xa9, 0x6e));
    p.drawRoundedRect(QRectF(2, 30, 60, 32), 4, 4);
    p.setPen(QPen(QColor(0x1e, 0x5a, 0xc8), 2));
    p.setBrush(Qt::NoBrush);
    for (int r = 10; r <= 26; r += 8)
        p.drawArc(QRectF(32 - r, 46 - r, 2 * r, 2 * r), 200 * 16, 140 * 16);
    QLinearGradient steel(26, 0, 38, 0);
    steel.setColorAt(0, QColor(0x55, 0x5b, 0x66));
    steel.setColorAt(0.5, QColor(0xc9, 0xcf, 0xd8));
    steel.setColorAt(1, QColor(0x55, 0x5b, 0x66));
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(26, 18, 12, 38), 3, 3);
    p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 2));
    p.drawLine(QPointF(32, 18), QPointF(32, 4));
    p.drawLine(QPointF(32, 4), QPointF(50, 4));
    return pixmap;
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(356, 310);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    auto* layout = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto* inner = new QVBoxLayout(panel);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(programPicture(64));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setCursor(Qt::PointingHandCursor);
    ProgramIcon->installEventFilter(this);
    inner->addWidget(ProgramIcon);

    ProductName = new QLabel(panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setText(QStringLiteral("\nПрограмма ориентировочного расчёта сопротивления\n"
                                        "растеканию тока с анодного заземления,\n"
                                        "выполненного на базе анодных заземлителей\n"
                                        "\"Ладарит\""));
    QFont bold = ProductName->font();
    bold.setBold(true);
    ProductName->setFont(bold);
    ProductName->setAlignment(Qt::AlignCenter);
    ProductName->setWordWrap(true);
    inner->addWidget(ProductName);

    Version = new QLabel(QStringLiteral("Версия ") + programVersion(), panel);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setAlignment(Qt::AlignCenter);
    inner->addWidget(Version);
    inner->addStretch();

    Copyright = new QLabel(QStringLiteral("Разработчик: %1").arg(QStringLiteral("команда «Ладарит»")), panel);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->setAlignment(Qt::AlignCenter);
    inner->addWidget(Copyright);
    layout->addWidget(panel, 1);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
}

QString TAboutBox::makerSite() { return QStringLiteral("https://ladarit.example/"); }

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ProgramIcon && event->type() == QEvent::MouseButtonRelease) {
        QDesktopServices::openUrl(QUrl(makerSite()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
