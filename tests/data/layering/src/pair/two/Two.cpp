#include "pair/one/One.h"
