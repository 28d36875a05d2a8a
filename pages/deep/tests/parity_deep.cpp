// Parity rows of the deep pages (see pages/tests/tst_parity.cpp).
#include "pages/tests/parity.h"

void addDeepParityRows() {}
