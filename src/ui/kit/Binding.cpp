#include "ui/kit/Binding.h"
