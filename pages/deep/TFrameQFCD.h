#pragma once
// Calculation pages of the complete (pre-packed) deep grounders:
// «Ладарит»-QFCD (ferrosilicon), QNCD (magnetite) and QLCD (low-soluble).
// Always bedded in local soil; one report each.

#include "pages/deep/TWellFieldFrame.h"

class TFrameQFCD : public TWellFieldFrame {
    Q_OBJECT
public:
    explicit TFrameQFCD(QWidget* parent = nullptr);
    void QFCDGroundRTF(const QString& FileName) { reportFromTemplate(FileName); }

protected:
    void buildReport(const QString& templateName) override { QFCDGroundRTF(templatePath(templateName)); }
};

class TFrameQNCD : public TWellFieldFrame {
    Q_OBJECT
public:
    explicit TFrameQNCD(QWidget* parent = nullptr);
    void QNCDGroundRTF(const QString& FileName) { reportFromTemplate(FileName); }

protected:
    void buildReport(const QString& templateName) override { QNCDGroundRTF(templatePath(templateName)); }
};

class TFrameQLCD : public TWellFieldFrame {
    Q_OBJECT
public:
    explicit TFrameQLCD(QWidget* parent = nullptr);
    // The QLCD report function carries the QNCD page's name; it fills the
    // QLCD template.
    void QNCDGroundRTF(const QString& FileName) { reportFromTemplate(FileName); }

protected:
    void buildReport(const QString& templateName) override { QNCDGroundRTF(templatePath(templateName)); }
};
