#include "pair/two/Two.h"
