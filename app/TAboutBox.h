#pragma once
// The "О программе" box: program picture, product text, version, maker line.

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QPushButton* OKButton;

    // Address opened by a click on the program picture.
    static QString makerSite();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The program's picture (also the window icon), drawn at `size` pixels.
QPixmap programPicture(int size);
