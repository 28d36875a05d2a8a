#include "pages/deep/TFrameQFD.h"

TFrameQFD::TFrameQFD(QWidget* parent) : TWellFieldFrame(rules::wellfield::kQFD, parent) {}
TFrameQFDB::TFrameQFDB(QWidget* parent) : TWellFieldFrame(rules::wellfield::kQFDB, parent) {}
