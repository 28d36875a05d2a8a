#include "app/TProjectDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Long enough for an object's full name; the title block cuts what does not fit.
constexpr int kMaxChars = 200;

QLineEdit* newField(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(kMaxChars);
    edit->setMinimumWidth(360);
    return edit;
}
}  // namespace

TProjectDialog::TProjectDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProjectDialog"));
    setWindowTitle(QStringLiteral("Сведения о проекте"));
    auto* form = new QFormLayout(this);
    EditObject = newField("EditObject", this);
    EditOrganisation = newField("EditOrganisation", this);
    EditAuthor = newField("EditAuthor", this);
    form->addRow(QStringLiteral("Объект:"), EditObject);
    form->addRow(QStringLiteral("Организация:"), EditOrganisation);
    form->addRow(QStringLiteral("Составил:"), EditAuthor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}
