#pragma once
// "Сведения о проекте": the object, the organisation and the author that the
// title block prints on every page of a report.

#include <QDialog>

class QLineEdit;

class TProjectDialog : public QDialog {
    Q_OBJECT
public:
    explicit TProjectDialog(QWidget* parent = nullptr);

    QLineEdit* EditObject;        // the object of the project
    QLineEdit* EditOrganisation;  // the designer's organisation
    QLineEdit* EditAuthor;        // who made the calculation
};
