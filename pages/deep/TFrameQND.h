#pragma once
// Calculation pages of the chains in wells: the magnetite grounder
// «Ладарит»-QN used as a deep chain (QND) and the low-soluble deep grounder
// «Ладарит»-QLD.

#include "pages/deep/TChainFrame.h"

class TFrameQND : public TChainFrame {
    Q_OBJECT
public:
    explicit TFrameQND(QWidget* parent = nullptr);
    QPushButton* ButtonQND;  // "Расчет"
    void ButtonQNDClick() { Calculate(); }
    // The reports: the last calculation's values put into the template `FileName`.
    void QNDCloseRTF(const QString& FileName) { reportFromTemplate(FileName); }  // closed well
    void QNDOpenRTF(const QString& FileName) { reportFromTemplate(FileName); }   // open well

protected:
    void buildReport(const QString& templateName) override;
};

class TFrameQLD : public TChainFrame {
    Q_OBJECT
public:
    explicit TFrameQLD(QWidget* parent = nullptr);
    QPushButton* ButtonQLD;  // "Расчет"
    void ButtonQLDClick() { Calculate(); }
    void QLDCloseRTF(const QString& FileName) { reportFromTemplate(FileName); }  // closed well
    void QLDOpenRTF(const QString& FileName) { reportFromTemplate(FileName); }   // open well

protected:
    void buildReport(const QString& templateName) override;
};
