#include "text/numtext.h"
