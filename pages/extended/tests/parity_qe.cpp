// Parity rows of the QE page (see pages/tests/tst_parity.cpp).
#include "pages/tests/parity.h"

void addExtendedParityRows() {}
