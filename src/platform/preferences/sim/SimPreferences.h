#pragma once

#include "platform/preferences/Preferences.h"

// Preferences held in memory only: the test form.
class SimPreferences final : public Preferences {};
