#pragma once
#include "knot/base/KnotBase.h"
