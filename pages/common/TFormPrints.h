#pragma once
// The print dialog: a preview of the active tab's report with its own page
// layout, and printing with a chosen printer, orientation, margins, copies
// and collation. Created once and reused, so its settings persist between
// openings.

#include <QDialog>

#include "report/titleblock.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTextEdit;
class TFormHtmlResult;
class TRadioGroup;

class TFormPrints : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrints(QWidget* parent = nullptr);
    ~TFormPrints() override;

    QPushButton* ButtonPrint;              // "Печать": prints the document laid out
    QSpinBox* sSpinEditCopy;               // copies, 1 … (0 while typing)
    QCheckBox* cbCopyes;                   // "Разобрать по копиям": collated copies
    QComboBox* cbListPrinters;             // the installed printers, the current one chosen
    QLabel* LabelNoPrinter;                // says that no printer is installed
    QLabel* sLabel4;                       // "Свойства принтера": a link to the printer set-up
    TRadioGroup* rbPaperOrient;            // "Ориентация": "Книжная" / "Альбомная"
    QSpinBox* SpinLeft;                    // left margin, cm
    QSpinBox* SpinTop;                     // top margin, cm
    QSpinBox* SpinRight;                   // right margin, cm
    QSpinBox* SpinBottom;                  // bottom margin, cm
    QPushButton* sSpeedButton1;            // "Сбросить поля": the four margins back to their default
    QPrintPreviewWidget* RVPrintPreview1;  // the preview of the document laid out
    QPushButton* ButtonPrev;               // "<": the page before
    QPushButton* ButtonNext;               // ">": the page after
    QLineEdit* EditPage;                   // the page shown, typed as a whole number
    QLabel* LabelPage;                     // "из N": the page count
    QComboBox* sComboBoxScale;             // the preview's zoom choice

    // What LabelNoPrinter says (also the tooltip of a page's "Печать").
    static QString noPrinterText();

    QTextEdit* PrintSource = nullptr;  // editor whose document is laid out
    int LastSourceIndex = -1;          // tab whose pages were last reset

    // The editors of the report form, by tab index.
    void setReportForm(TFormHtmlResult* form) { m_reports = form; }
    // The project's title block on each page of a calculation's report.
    void setTitleBlock(const report::TitleBlock& block) { m_titleBlock = block; }

    // Chooses the document of tab `PageIndex` (0 … 14) and lays it out; a
    // change of tab, or isChange, starts again at page 1.
    void SetSource(int PageIndex, bool isChange);
    // True when the source document holds no text.
    bool isEmpty() const;
    void ResultZoomMode(int ZoomValue);
    void SetNamePrinters();
    // Lists `names` (sorted) with the current printer selected; with none,
    // says so.
    void showPrinters(QStringList names);
    // After the printer set-up: the printer choice, the orientation and the
    // preview follow it; the margins stay those of the fields.
    void printerSetupChosen();

    // The print layout (paper, orientation, margins) and its page count.
    QPrinter* printLayout() const { return RVPrint1; }
    int pageCount() const;

    // Handlers.
    void ButtonPrintClick();
    void cbListPrintersClick();
    void sLabel4Click();
    void rbPaperOrientClick();
    void SpinLeftChange(QSpinBox* sender);
    void sSpeedButton1Click();
    void sSpinEditCopyExit();
    void ButtonPrevClick(QPushButton* sender);
    void EditPageChange();
    void sComboBoxScaleChange() { ResultZoomMode(0); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void buildLeftPanel(class QVBoxLayout* panel);
    void relayout();
    void showPageState();
    void paintSource(QPrinter* printer);

    const report::TitleBlock* sourceTitleBlock() const;

    QPrinter* RVPrint1;  // the print layout: paper, orientation and margins of the preview and the print
    TFormHtmlResult* m_reports = nullptr;
    report::TitleBlock m_titleBlock;
    bool m_sourceIsReport = false;
};
