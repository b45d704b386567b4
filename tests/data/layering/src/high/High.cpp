#include "mid/Mid.h"
#include "low/Low.h"
#include "side/Side.h"
#include "stray/Stray.h"
#include <vector>
#include "NotUnderTheRoot.h"
