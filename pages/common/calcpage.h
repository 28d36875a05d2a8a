#pragma once
// The base of every calculation page: the shared layout (title, input and
// option groups, the "Расчет" button, the print panel, the report preview),
// the error box, the load-current check, and the "Расчет" sequence. A page
// supplies its controls, its inputs and formula call, and its report.

#include <QWidget>

#include "formulas/fpguard.h"
#include "rules/current.h"
#include "rules/messages.h"

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QTextDocument;
class QTextEdit;

class TCalcPage : public QWidget {
    Q_OBJECT
public:
    // `code` is the model code ("QFC"), `title` the model's display name.
    TCalcPage(const QString& code, const QString& title, QWidget* parent = nullptr);
    ~TCalcPage() override;

    // Layout roles shared by all pages.
    QLabel* sLabel8;               // title
    QGroupBox* QFCGroupBox1;       // "Исходные данные"
    QGroupBox* QFCGroupBox2;       // "Настройка параметров"
    QPushButton* calcButton;       // "Расчет", named after the model (ButtonQFC …)
    QWidget* PanelPrint;           // print panel, visible with the preview
    QPushButton* ButtonPrint;      // "Печать"
    QPrintPreviewWidget* RVPrintPreview1;  // report preview

    // Results of the last calculation that passed the checks.
    double outOm = 0;    // resistance to current spreading, ohm
    double outYear = 0;  // service life, years

    // Data folder (ends with "/"), where the report templates are found.
    void setDataPath(const QString& path) { m_dataPath = path; }
    QString dataPath() const { return m_dataPath; }

    // Model code of the page ("QFC" …).
    QString code() const { return m_code; }

    // The page's editor on the hidden report form, which holds its last report.
    void setEditor(QTextEdit* editor) { m_editor = editor; }
    QTextEdit* editor() const { return m_editor; }

    // The print layout of the page (A4, 20 mm margins) and the report it shows.
    QPrinter* printLayout() const { return m_printer; }
    void setReportDocument(QTextDocument* document);
    QTextDocument* reportDocument() const { return m_report; }

    // Loads the template into the editor, replaces the placeholders, lays the
    // document out into pages and shows them in the preview.
    void OutResult(QTextEdit* editor, const QString& FileName, const QStringList& Names,
                   const QStringList& Values);
    // The report function's last step: the template `FileName` (full path) if
    // it exists, else the missing-file message.
    void reportFromTemplate(const QString& FileName, const QStringList& Names, const QStringList& Values);
    // Full path of a template of the data folder.
    QString templatePath(const QString& name) const;

    // Shows `Text` in the error box of this page.
    void ErrorMessage(const QString& Text);
    void showError(const rules::PageError& error);

    // True while the page shows its report (preview and print panel).
    bool reportShown() const;
    void setReportShown(bool shown);

    // Fills the page's lists at start-up and brings its dependent fields up
    // to date (the main window calls it for every page in page order).
    virtual void fillStartupLists() = 0;

    // The "Расчет" sequence: number check, load-current check, guarded
    // calculation, plausibility test, report.
    void Calculate();

    // The load-current check of the page's current field; false (after its
    // message) when the current is refused. A text that is not a number yet
    // passes: the user is still typing.
    bool checkLoadCurrent();

signals:
    // "Печать" on the print panel (sender: the button).
    void printRequested(QObject* sender);
    // A new report was laid out into the preview (the zoom shown applies).
    void reportBuilt(TCalcPage* page);

protected:
    // Adds a row "label | control" to the input group; returns the label.
    QLabel* addInputRow(const QString& labelName, const QString& text, QWidget* control);
    // Adds an option group to the option group box.
    void addOptionGroup(QWidget* group);

    // The controls whose texts must parse as numbers on "Расчет".
    virtual QList<QWidget*> numericInputs() const = 0;
    // The current field, its count N and the page's factors.
    struct CurrentRule {
        QLineEdit* edit;
        QWidget* countControl;
        rules::CurrentFactors factors;
    };
    virtual CurrentRule currentRule() const = 0;
    // Parses the inputs and runs the formula, writing the results.
    virtual formulas::CalcStatus compute() = 0;
    // Builds the report into the preview.
    virtual void buildReport() = 0;

    static QString controlText(const QWidget* control);
    // Parses a control's text; false when it is not a number.
    static bool numberOf(const QWidget* control, double& value);

private:
    void paintReport(QPrinter* printer);

    QString m_code;
    QString m_dataPath;
    QTextEdit* m_editor = nullptr;
    QPrinter* m_printer;
    QTextDocument* m_report = nullptr;
    QGridLayout* m_inputs;
    QHBoxLayout* m_options;
};
