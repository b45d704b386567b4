#include "editors/Binding.h"
