#include "pages/deep/TFrameQFCD.h"

TFrameQFCD::TFrameQFCD(QWidget* parent) : TWellFieldFrame(rules::wellfield::kQFCD, parent) {}
TFrameQNCD::TFrameQNCD(QWidget* parent) : TWellFieldFrame(rules::wellfield::kQNCD, parent) {}
TFrameQLCD::TFrameQLCD(QWidget* parent) : TWellFieldFrame(rules::wellfield::kQLCD, parent) {}
