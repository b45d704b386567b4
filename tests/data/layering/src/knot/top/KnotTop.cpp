#include "tie/TieMid.h"
