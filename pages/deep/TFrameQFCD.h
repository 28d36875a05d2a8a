#pragma once
// Calculation pages of the complete (pre-packed) deep grounders:
// «Ладарит»-QFCD (ferrosilicon), QNCD (magnetite) and QLCD (low-soluble).
// Always bedded in local soil; one report each.

#include "pages/deep/TWellFieldFrame.h"

class TFrameQFCD : public TWellFieldFrame {
    Q_OBJECT
public:
    explicit TFrameQFCD(QWidget* parent = nullptr);
};

class TFrameQNCD : public TWellFieldFrame {
    Q_OBJECT
public:
    explicit TFrameQNCD(QWidget* parent = nullptr);
};

class TFrameQLCD : public TWellFieldFrame {
    Q_OBJECT
public:
    explicit TFrameQLCD(QWidget* parent = nullptr);
};
